// The credits window.
#include "frontend/frm_credits.h"

#include <algorithm>

#include "engine/chat_output.h"
#include "frontend/frm_main_menu.h"
#include "frontend/front_window.h"

namespace forms {

namespace {

// Fills a text box with a fixed table of credits when the window loads and returns to the main
// menu when the player closes it. Form_Load walks the table from top to bottom, so its order is
// the order on screen. Each entry goes to the append method of its kind; the three differ only in
// font, size and weight, and all end in AppendEntry, which does the writing.
enum class Kind { Title, Line, Footnote };

// Each text brings its own "\r\n", because AppendEntry adds none: an entry without it would run on
// into the next.
struct Entry {
    Kind kind;
    const char* text;
    long colour;
};

// Console colour numbers, not RGB values; AppendEntry has ConsoleColour translate them. Blank
// lines carry one too, where it makes no visible difference.
constexpr long kTitleColour = 14;
constexpr long kLineColour = 10;
constexpr long kSignatureColour = 11;
constexpr long kFootnoteColour = 2;

// Sections of a title, their lines and a blank line; the links carry their address as a
// footnote; the history closes the credits.
constexpr Entry kCredits[] = {
    {Kind::Title, "Brindlewood 2D RPG\r\n", kTitleColour},
    {Kind::Line, "A world of magic and combat, made by a few friends for many.\r\n", kLineColour},
    {Kind::Line, "\r\n", kTitleColour},

    {Kind::Title, "Programming\r\n", kTitleColour},
    {Kind::Line, "Game client - Tomas Verrill\r\n", kLineColour},
    {Kind::Line, "Game server - Ada Penhallow\r\n", kLineColour},
    {Kind::Line, "World editors - Rui Castellan\r\n", kLineColour},
    {Kind::Line, "\r\n", kTitleColour},

    {Kind::Title, "Artwork\r\n", kTitleColour},
    {Kind::Line, "Tiles and sprites - Mira Oakes\r\n", kLineColour},
    {Kind::Line, "Portraits and windows - Jun Halvard\r\n", kLineColour},
    {Kind::Line, "Items and spells - Petra Lindqvist\r\n", kLineColour},
    {Kind::Line, "\r\n", kTitleColour},

    {Kind::Title, "Music and Sound\r\n", kTitleColour},
    {Kind::Line, "Music - Elsie Marrow\r\n", kLineColour},
    {Kind::Line, "Sound effects - The Quiet Forge Collective\r\n", kLineColour},
    {Kind::Line, "\r\n", kTitleColour},

    {Kind::Title, "World and Stories\r\n", kTitleColour},
    {Kind::Line, "Maps of Ostrelm - Hugo Brannagh\r\n", kLineColour},
    {Kind::Line, "Quests and races - Nell Farrow\r\n", kLineColour},
    {Kind::Line, "\r\n", kTitleColour},

    {Kind::Title, "Friends on the Web\r\n", kTitleColour},
    {Kind::Line, "The game's home, news and guide\r\n", kLineColour},
    {Kind::Footnote, "http://www.brindlewood.example\r\n", kFootnoteColour},
    {Kind::Line, "The players' message boards\r\n", kLineColour},
    {Kind::Footnote, "http://forums.brindlewood.example\r\n", kFootnoteColour},
    {Kind::Line, "Open tile art shared by its makers\r\n", kLineColour},
    {Kind::Footnote, "http://tiles.example.org\r\n", kFootnoteColour},
    {Kind::Line, "\r\n", kTitleColour},

    {Kind::Title, "Special Thanks\r\n", kTitleColour},
    {Kind::Line, "Our game masters and moderators\r\n", kLineColour},
    {Kind::Line, "Every tester who walked into a wall so you would not\r\n", kLineColour},
    {Kind::Line, "And you, for playing\r\n", kLineColour},
    {Kind::Line, "\r\n", kTitleColour},

    {Kind::Title, "A Short History\r\n", kTitleColour},
    {Kind::Line, "Brindlewood began as one map, one sword and one very lonely orc.\r\n",
     kLineColour},
    {Kind::Line, "Players came, asked for a second map, and then for a hundred more.\r\n",
     kLineColour},
    {Kind::Line, "Guilds, shops, quests and mini-games followed, most of them their ideas.\r\n",
     kLineColour},
    {Kind::Line, "Today Ostrelm is home to twelve races and more stories than we can count.\r\n",
     kLineColour},
    {Kind::Line, "\r\n", kLineColour},
    {Kind::Line, "\r\n", kLineColour},
    {Kind::Line, "\r\n", kLineColour},
    {Kind::Line, "Thank you for being part of it. See you in Ostrelm!\r\n", kLineColour},
    {Kind::Line, "- The Brindlewood Team\r\n", kSignatureColour},
    {Kind::Line, "\r\n", kLineColour},
};

}  // namespace

// Builds and styles the window only; the text box stays empty until Form_Load.
frmCredits::frmCredits(pf::FormKey)
    : pf::Form("frmCredits"),
      imgGarg(this, "imgGarg", 104, 8, 185, 174),
      txtCredits(this, "txtCredits", 16, 190, 361, 288),
      picCancel(this, "picCancel", 0, 484, 393, 22, "..: close :..") {
    SetCaption("Brindlewood 2D RPG (Credits)");
    SetClientSize(393, 512);
    SetFixedSingleBorder(*this, false);
    SetBlackBackground(*this);

    QFont base("Verdana");
    base.setPointSizeF(9);
    txtCredits.setFont(base);
    // Stops the player's typing, not the program's own AppendText calls, which come later.
    txtCredits.setReadOnly(true);
    imgGarg.SetOutlineText(" ");
    picCancel.setAlignment(Qt::AlignCenter);
    picCancel.SetForeColor(Qt::white);
    picCancel.SetFont("Arial", 11.25, true);
    picCancel.setCursor(Qt::PointingHandCursor);

    picCancel.Click = [this] { picCancel_Click(); };
    // Comes after SetClientSize, because the centred position depends on the final size.
    CentreOnScreen(*this);
}

void frmCredits::Form_Load() {
    for (const Entry& entry : kCredits) {
        // There is no default case: a new Kind needs a case here, or its entries are skipped
        // without a word.
        switch (entry.kind) {
            case Kind::Title:
                CreditTitleScroll(entry.text, entry.colour);
                break;
            case Kind::Line:
                CreditScroll(entry.text, entry.colour);
                break;
            case Kind::Footnote:
                CreditFootnoteScroll(entry.text, entry.colour);
                break;
        }
    }
    imgGarg.LoadPicture("graphics\\garg.jpg");
    // Each append leaves the caret near the end of the text, so it goes back to the start for
    // reading to begin at the first title.
    txtCredits.SetSelStart(0);
}

void frmCredits::AppendEntry(std::string_view text, long colour, bool bold, const char* fontName,
                             int fontSize) {
    // Translated before the box is touched, so a colour outside the valid range can't leave half
    // an entry behind.
    QColor screenColour = ConsoleColour(colour);
    // The caret may stand elsewhere, as the previous call left it one place short of the end;
    // without this step the new text could land before the last character.
    txtCredits.SetSelStart(txtCredits.TextLength());
    txtCredits.AppendText(text, pf::TextFormat{.color = screenColour,
                                               .bold = bold,
                                               .italic = false,
                                               .fontName = fontName,
                                               .fontSize = fontSize});
    // Steps back one place from the end: after 30 characters the caret stands at 29. The lower
    // bound matters when the box is still empty, where 0 - 1 would give -1.
    txtCredits.SetSelStart(std::max(0L, txtCredits.TextLength() - 1));
}

void frmCredits::CreditTitleScroll(std::string_view Text, std::int32_t Colour) {
    AppendEntry(Text, Colour, true, "Arial", 13);
}

void frmCredits::CreditScroll(std::string_view Text, std::int32_t Colour) {
    AppendEntry(Text, Colour, false, "Verdana", 8);
}

// One point smaller than a line's 8 and in another typeface, which sets an address apart from the
// line above it.
void frmCredits::CreditFootnoteScroll(std::string_view Text, std::int32_t Colour) {
    AppendEntry(Text, Colour, false, "Arial", 7);
}

void frmCredits::picCancel_Click() {
    ::frmMainMenu().Show();
    // Runs after the menu is shown, so there is no moment with neither window on screen.
    Hide();
}

}  // namespace forms

// Shares its name with the class in forms, so code inside that namespace must write ::frmCredits()
// to reach this function and not the class.
forms::frmCredits& frmCredits() {
    return pf::Use<forms::frmCredits>();
}
