// The new character window.
#include "frontend/frm_new_char.h"

#include <QPainter>
#include <QString>
#include <array>
#include <utility>

#include "core/content.h"
#include "frontend/account_fields.h"
#include "frontend/frm_chars.h"
#include "frontend/front_window.h"
#include "frontend/menu_request.h"
#include "platform/form_picture.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "windows/frm_chat.h"

namespace {

// Width and height of one sprite in the sheet. A row number times this gives the row's top edge,
// so row 3 starts at 96.
constexpr int kSpriteCell = 32;
// The standing frame of a sprite row, by its left edge in the sheet.
constexpr int kPreviewFrameX = 128;
// Added to the class's first sprite row. The scroll bar adds 0 to 2, so a class whose sprite is 10
// shows rows 10 to 12 for male and 13 to 15 for female. The female offset must stay above the
// scroll bar's maximum, or the two ranges would overlap.
constexpr std::uint8_t kMaleOffset = 0;
constexpr std::uint8_t kFemaleOffset = 3;

// Pairs of race name and text, searched by RaceDescription. The size has to follow the entries:
// one too many does not compile, while a size left too large adds pairs of null pointers, which
// the comparison with a std::string must not meet. The names have to match the class names in the
// list letter for letter.
constexpr std::array<std::pair<const char*, const char*>, 12> kRaceDescriptions = {{
    {"Human",
     "Humans are the most adaptable, flexible and ambitious people among the races. They are "
     "short-lived compared to elves and dwarves, and perhaps for that reason they hurry to build, "
     "trade, explore and conquer. A human may become a knight, a thief, a scholar or a wizard with "
     "equal ease, and no path is closed to them. Most humans of Ostrelm were born in the walled "
     "town of Harrowmere, whose markets draw merchants from every corner of the land and whose "
     "militia keeps the roads safe for travellers."},
    {"Elf",
     "Elves are well known for their poetry, dance, song, lore and magical arts. They live for "
     "many centuries and think in seasons where others think in days, which makes them patient "
     "friends and unforgiving enemies. Slender and fair, with keen eyes and quiet feet, elves "
     "favour the bow and the spell over heavy armour. Their home is Silverleaf, a town built "
     "among the branches of the great forest west of the river, where lanterns hang from the "
     "boughs and strangers are watched long before they are welcomed."},
    {"Dwarf",
     "Dwarves are known for their skill in warfare, their ability to withstand physical and "
     "magical punishment, and of course their ability to drink anyone under the table! Short, "
     "broad and bearded, dwarves are tireless miners and smiths who value gold, good craft and old "
     "grudges in roughly equal measure. They are slow to trust, but once a dwarf calls you friend "
     "he will stand beside you to the end. Few of them take to the arcane arts. They hail from "
     "Deepforge, a town carved into the roots of the northern mountains, where the hammers ring "
     "day and night."},
    {"Halfling",
     "Halflings are a clever, capable opportunists. Barely half the height of a human, they are "
     "quick of hand and quicker of wit, and they are rarely noticed until they want to be. "
     "Halflings love comfort, good food and a full purse, and they see no shame in earning it by "
     "cunning rather than by force. They make fine scouts, traders and thieves, and their luck is "
     "the stuff of tavern tales. Most of them come from Brambleford, a cosy village of round doors "
     "and green hills on the southern plains."},
    {"Faerie",
     "Faeries are a species of angels, their evolution came about by the arrival of the dark "
     "angels. When the fallen ones descended upon Ostrelm, the light that fled from them settled "
     "in the flowers and the streams, and from it the faeries were born. They are small, swift "
     "and bright-winged, playful by nature but fierce when the wild places they guard are "
     "threatened. Faeries have a natural gift for healing and illusion. They gather in "
     "Glimmerdell, a hidden glade deep in the forest that only the kind-hearted can find."},
    {"Undead",
     "The Undead is the species of Ostrelm that has passed into the plain of death. Bound to their "
     "old bodies by will, curse or dark ritual, they walk again without warmth or breath. The "
     "undead feel little pain and fear nothing, and many of them have forgotten the lives they "
     "once led. Others cling to those memories and seek a way to atone or to take revenge. Shunned "
     "by the living, they gather in Gravenhollow, a crumbling town of crypts and mist on the edge "
     "of the eastern marshes."},
    {"Orc",
     "Orcs are a tribal race, they could be considered on par with human barbarians. Tall, "
     "green-skinned and heavily muscled, they prize strength, courage and loyalty to the clan "
     "above all else. Orcs settle quarrels with their fists and feasts with their songs, and an "
     "orc who has given his word will keep it. Their warriors are among the most feared in "
     "Ostrelm, and their shamans speak with the spirits of the land. The clans meet at Skullrock, "
     "a fortified camp in the red hills of the badlands."},
    {"Troll",
     "The trolls of Ostrelm are an unusual mix of human and orc. Larger than either of their "
     "ancestors, they have thick grey hides, long arms and a remarkable power to heal their "
     "wounds. Trolls are often thought slow and brutish, but many of them are shrewd hunters with "
     "a dry sense of humour. They are wary of fire and of towns, preferring caves, bridges and the "
     "lonely places between. Most trolls live in Mossgate, a village of stone huts hidden beneath "
     "the cliffs of the northern forest."},
    {"Vampire",
     "The vampire is the race of the darkness. Once human, vampires were transformed by the blood "
     "of an ancient master and now live on, ageless and pale, through the blood of others. They "
     "are graceful, charming and cold, and their strength grows with the night. Sunlight weakens "
     "them and holy places turn them away, so they move through the world with care. Vampires keep "
     "their courts in Nightspire, a black-towered city on the cliffs of the western coast, where "
     "every feast begins at midnight."},
    {"Ogre",
     "The Ogre is evoluted from the Orc and Human, an enchanted race that can rival the magic of "
     "elves. Huge and heavy-browed, ogres are often mistaken for simple brutes, yet a strange "
     "spark of sorcery runs in their blood. An ogre may crush a door with one blow and then mend "
     "it with a word. They are proud, hungry and easily bored, but they are generous hosts to "
     "those who earn their respect. Ogres dwell in Stonemaw, a town of great halls built into the "
     "mouth of an old volcano."},
    {"Angel",
     "Angels are the divine race of Ostrelm, born with wings and a natural magical ability. They "
     "are tall and radiant, and their voices carry a warmth that calms the frightened and shames "
     "the wicked. Angels hold themselves to a strict code of honour and rarely forgive those who "
     "break it. Their spells of light and protection are the strongest in the land. They descend "
     "to the world from Highhaven, a shining city on the clouds above the central peaks, reached "
     "only by those who can fly."},
    {"Shapeshifter",
     "The shapeshifter is the most unusual race in Ostrelm. No one is sure of their true form, "
     "and some say they have none at all, only the shapes they borrow from the creatures around "
     "them. A shapeshifter may walk into town as a traveller, leave as a wolf and return as a "
     "crow. They are curious, restless and hard to read, and other races rarely trust them. "
     "Shapeshifters have no town of their own; they gather at the Shifting Stones, a ring of "
     "standing stones on the moors, whenever the moon is full."},
}};

// Right alignment keeps the last digits of the numbers in a column under each other, whether they
// have one digit or three.
void StyleValue(pf::Label& label) {
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label.SetForeColor(Qt::white);
    label.SetFont("Verdana", 8.25, true);
}

// The value rows: three rows of up to four caption and value pairs.
constexpr int kRowTop = 352;
// The rows start at 352, 374 and 396. With labels 17 high the last one ends at 413, above the
// buttons at 428; a fourth row would run into them.
constexpr int kRowHeight = 22;
// A pair is a caption of 80 and a value of 40, which leaves a gap of 8 before the next pair.
constexpr int kPairWidth = 128;
constexpr int kCaptionWidth = 80;
constexpr int kValueWidth = 40;

// Columns count from 0. Column 3 begins at 12 + 3 * 128 = 396; its value begins at 476 and ends at
// 516, inside the window's width of 537. A fifth column would not fit.
int PairLeft(int column) {
    return 12 + column * kPairWidth;
}

int ValueLeft(int column) {
    return PairLeft(column) + kCaptionWidth;
}

int RowTop(int row) {
    return kRowTop + row * kRowHeight;
}

// Draws the heading in code, as gold letters on black, so it needs no picture file. A new QImage
// holds undefined pixels, so it is filled before anything is painted on it.
QImage TitlePicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    QFont font("Georgia");
    font.setPointSizeF(20);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(220, 180, 60));
    painter.drawText(picture.rect(), Qt::AlignCenter, "Create a Character");
    return picture;
}

}  // namespace

// Puts a blank where a minus sign would stand: 5 becomes " 5" and -3 stays "-3". Zero counts as
// positive and gets the blank too.
std::string ClassValueText(std::int32_t value) {
    return value >= 0 ? " " + std::to_string(value) : std::to_string(value);
}

// Compares the whole name, case included, and goes through the table in order. An unknown name
// gives an empty string, which cmbClass_Click takes as a sign to leave the description alone.
std::string RaceDescription(const std::string& className) {
    for (const auto& [name, text] : kRaceDescriptions) {
        if (className == name) return text;
    }
    return "";
}

// Accepts only printable ASCII, codes 32 to 126, so an accented letter, whose UTF-8 bytes are all
// above 127, is refused. Blanks inside the name are allowed. The loop has nothing to object to in
// an empty name, so the caller must rule that out first.
bool CharacterNameValid(const std::string& trimmedName) {
    if (ReadsAsNumber(trimmedName)) return false;
    for (char c : trimmedName) {
        // Plain char may be signed, which would turn byte 233 into -23; the cast keeps the codes
        // between 0 and 255 for the range test.
        unsigned char code = static_cast<unsigned char>(c);
        if (code < 32 || code > 126) return false;
    }
    return true;
}

namespace forms {

// The value labels take their places from ValueLeft and RowTop, and the captions built in the body
// use PairLeft and RowTop with the same column and row. Moving a value therefore means moving its
// caption in the table below as well. The "0" texts stand until a class is chosen.
frmNewChar::frmNewChar(pf::FormKey)
    : pf::Form("frmNewChar"),
      imgTitle(this, "imgTitle", 0, 8, 537, 48),
      lblNotice(this, "lblNotice", 24, 64, 489, 30,
                "Your name must believeable in a medievil world of magic and combat or you may be "
                "banned without prior notice."),
      txtName(this, "txtName", 176, 104, 240, 21),
      picSprite(this, "picSprite", 176, 136, 32, 32),
      scrlPic(this, "scrlPic", Qt::Vertical, 212, 136, 17, 32),
      optMale(this, "optMale", 256, 136, 80, 17, "Male"),
      optFemale(this, "optFemale", 256, 154, 80, 17, "Female"),
      cmbClass(this, "cmbClass", 176, 180, 240, 21),
      lblSKILL20(this, "lblSKILL20", 256, 212, 60, 17, "0"),
      txtDescript(this, "txtDescript", 24, 236, 489, 108),
      lblDEF(this, "lblDEF", ValueLeft(0), RowTop(0), kValueWidth, 17, "0"),
      lblDEXTERITY(this, "lblDEXTERITY", ValueLeft(1), RowTop(0), kValueWidth, 17, "0"),
      lblINTELLIGENCE(this, "lblINTELLIGENCE", ValueLeft(2), RowTop(0), kValueWidth, 17, "0"),
      lblCHARISMA(this, "lblCHARISMA", ValueLeft(3), RowTop(0), kValueWidth, 17, "0"),
      lblSPEED(this, "lblSPEED", ValueLeft(0), RowTop(1), kValueWidth, 17, "0"),
      lblSTR(this, "lblSTR", ValueLeft(1), RowTop(1), kValueWidth, 17, "0"),
      lblENDURANCE(this, "lblENDURANCE", ValueLeft(2), RowTop(1), kValueWidth, 17, "0"),
      lblMAGI(this, "lblMAGI", ValueLeft(3), RowTop(1), kValueWidth, 17, "0"),
      lblHP(this, "lblHP", ValueLeft(0), RowTop(2), kValueWidth, 17, "0"),
      lblMP(this, "lblMP", ValueLeft(1), RowTop(2), kValueWidth, 17, "0"),
      lblSP(this, "lblSP", ValueLeft(2), RowTop(2), kValueWidth, 17, "0"),
      picAddChar(this, "picAddChar", 120, 428, 140, 48),
      picCancel(this, "picCancel", 277, 428, 140, 48) {
    SetCaption("Brindlewood 2D RPG (New Character)");
    SetClientSize(537, 497);
    SetFixedSingleBorder(*this, false);
    SetBlackBackground(*this);

    // The picture is drawn at the size of the control itself, so a change of the title's size
    // above carries over without another number to adjust.
    imgTitle.SetPicture(TitlePicture(imgTitle.Width(), imgTitle.Height()));
    lblNotice.setAlignment(Qt::AlignCenter);
    lblNotice.SetForeColor(Qt::white);
    lblNotice.SetFont("Verdana", 7, true);
    txtName.SetMaxLength(20);
    picSprite.SetBackColor(QColor(128, 128, 128));
    picSprite.SetOutlineText(" ");
    scrlPic.SetMin(0);
    // Three looks for each sex, 0 to 2. The limit belongs with kFemaleOffset: a maximum of 3 would
    // let the male choice reach the first female row.
    scrlPic.SetMax(2);
    // Done before the Click handlers are attached below, so setting the starting choice runs no
    // handler of this form.
    optMale.setChecked(true);
    for (pf::OptionButton* option : {&optMale, &optFemale})
        option->setStyleSheet("color: white; background: transparent;");
    // The description can be read and scrolled but not edited; its text comes from cmbClass_Click.
    txtDescript.SetLocked(true);
    txtDescript.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // This value stays hidden: it has no caption in the table below, and choosing a class does not
    // fill it.
    lblSP.SetVisible(false);
    for (pf::Label* label : {&lblSKILL20, &lblDEF, &lblDEXTERITY, &lblINTELLIGENCE, &lblCHARISMA,
                             &lblSPEED, &lblSTR, &lblENDURANCE, &lblMAGI, &lblHP, &lblMP})
        StyleValue(*label);

    // One fixed text with its place; the height of 17 is the same for all and is given where the
    // label is made.
    struct Caption {
        const char* text;
        int x;
        int y;
        int width;
    };
    // The first four captions have places of their own, beside the input controls and the
    // alignment value. The others follow the grid: "Charisma" at column 3, row 0 lies left of
    // lblCHARISMA, which uses the same pair of numbers.
    const Caption captions[] = {
        {"Name", 96, 106, 72},
        {"Appearance", 96, 144, 78},
        {"Race", 96, 182, 72},
        {"Alignment", 176, 212, 72},
        {"Defense", PairLeft(0), RowTop(0), kCaptionWidth},
        {"Dexterity", PairLeft(1), RowTop(0), kCaptionWidth},
        {"Intelligence", PairLeft(2), RowTop(0), kCaptionWidth},
        {"Charisma", PairLeft(3), RowTop(0), kCaptionWidth},
        {"Speed", PairLeft(0), RowTop(1), kCaptionWidth},
        {"Strength", PairLeft(1), RowTop(1), kCaptionWidth},
        {"Endurance", PairLeft(2), RowTop(1), kCaptionWidth},
        {"Magic", PairLeft(3), RowTop(1), kCaptionWidth},
        {"Hit Points", PairLeft(0), RowTop(2), kCaptionWidth},
        {"Mana Points", PairLeft(1), RowTop(2), kCaptionWidth},
    };
    int number = 0;
    for (const Caption& caption : captions) {
        // Numbers the captions from lblCaption(0) to lblCaption(13), so each control has a name of
        // its own. The string is a local variable because the label is given a pointer into it,
        // which must still be valid while the label is built.
        std::string name = "lblCaption(" + std::to_string(number++) + ")";
        auto label = std::make_unique<pf::Label>(this, name.c_str(), caption.x, caption.y,
                                                 caption.width, 17, caption.text);
        label->SetForeColor(Qt::white);
        label->SetFont("Verdana", 8.25, true);
        // The form keeps the label from here on. The move comes last because the local pointer is
        // empty afterwards and could no longer be used to set the colour or font.
        captions_.push_back(std::move(label));
    }

    picAddChar.SetOutlineText("Add");
    picCancel.SetOutlineText("Cancel");

    // The class list, the sex options and the scroll bar feed the display, and the two pictures
    // act as buttons. The handlers capture this and are stored in the form's own controls.
    cmbClass.Click = [this] { cmbClass_Click(); };
    optMale.Click = [this] { optMale_Click(); };
    optFemale.Click = [this] { optFemale_Click(); };
    scrlPic.Change = [this] { scrlPic_Change(); };
    picAddChar.Click = [this] { picAddChar_Click(); };
    picCancel.Click = [this] { picCancel_Click(); };
    CentreOnScreen(*this);
}

// Loads the background and the two button pictures only. The sprite preview is drawn later, by the
// options and the scroll bar.
void frmNewChar::Form_Load() {
    pf::LoadFormPicture(*this, "graphics\\bg.jpg");
    picAddChar.LoadPicture("graphics\\NewChar.gif");
    picCancel.LoadPicture("graphics\\Cancel.gif");
}

// The position in the list is used directly as the index into Classes, so the list must be filled
// in the order of Classes, without gaps or sorting. Otherwise the player would see the values of
// one class under the name of another.
void frmNewChar::cmbClass_Click() {
    long k = cmbClass.ListIndex();
    // With no class chosen (the list empty or not yet arrived) there is nothing to show.
    if (!Classes.InRange(k)) return;
    const CharClass& chosen = Classes(k);
    lblDEF.SetCaption(ClassValueText(chosen.Def));
    lblDEXTERITY.SetCaption(ClassValueText(chosen.Dexterity));
    lblINTELLIGENCE.SetCaption(ClassValueText(chosen.Intelligence));
    lblCHARISMA.SetCaption(ClassValueText(chosen.Charisma));
    lblSPEED.SetCaption(ClassValueText(chosen.Speed));
    lblSTR.SetCaption(ClassValueText(chosen.Str));
    lblENDURANCE.SetCaption(ClassValueText(chosen.Endurance));
    lblMAGI.SetCaption(ClassValueText(chosen.Magi));
    lblHP.SetCaption(ClassValueText(chosen.HP));
    lblMP.SetCaption(ClassValueText(chosen.MP));
    // Skill 20 is the number shown beside the "Alignment" caption.
    lblSKILL20.SetCaption(ClassValueText(chosen.Skill(20)));

    // The text is looked up by the name shown in the list, not by the index. For a class missing
    // from the table the previous description stays in the box.
    std::string description = RaceDescription(cmbClass.Text());
    if (!description.empty()) txtDescript.SetText(description);
}

// Shared by both options and the scroll bar, so a change to any of them draws by the same rule.
// While the window is hidden nothing is drawn.
void frmNewChar::RedrawPreview() {
    if (!Visible()) return;
    // Only the male option is asked; whenever it is off, the female rows are used.
    DrawSpritePreview(optMale.Value() ? kMaleOffset : kFemaleOffset);
}

void frmNewChar::optMale_Click() {
    RedrawPreview();
}

void frmNewChar::optFemale_Click() {
    RedrawPreview();
}

void frmNewChar::scrlPic_Change() {
    RedrawPreview();
}

// Adds the class's sprite row, the scroll position and the sex offset, then copies one cell of
// that row. For sprite 10, scroll position 2 and female, the row is 10 + 2 + 3 = 15 and its top
// edge is 480, so the sheet must be at least 512 high. When nothing can be copied, the picture
// drawn before remains.
void frmNewChar::DrawSpritePreview(std::uint8_t SexOffset) {
    long k = cmbClass.ListIndex();
    // Without a class there is no sprite to show.
    if (!Classes.InRange(k)) return;
    // Widened before adding and multiplying, so a very large sprite number from the class data
    // cannot overflow an int and slip through the range test below.
    long long row = static_cast<long long>(Classes(k).Sprite) + scrlPic.Value() + SexOffset;
    long long top = row * kSpriteCell;
    // The sheet belongs to the chat window and is only borrowed here. A QImage without a picture
    // has height 0, so the test below also covers a sheet that has not been loaded.
    const QImage& sheet = ::frmChat().picSprites.Picture();
    // A row outside the sheet has nothing to copy.
    if (top < 0 || top + kSpriteCell > sheet.height()) return;
    // The left edge of 128 is the fifth cell of the row, since 128 / 32 = 4 counted from 0. By now
    // top is below the sheet's height, which is an int, so the cast loses nothing.
    picSprite.BitBlt(0, 0, kSpriteCell, kSpriteCell, sheet, kPreviewFrameX, static_cast<int>(top));
}

// A blank name does nothing at all, without a message. Any other name must pass both tests before
// the request goes out; a refused one is cleared so the player starts afresh, while class, sex and
// look stay as chosen.
void frmNewChar::picAddChar_Click() {
    std::string name = rt::Trim(txtName.Text());
    if (name.empty()) return;
    // The first test takes Qt's QString of the raw box, the second the trimmed std::string; the
    // second runs only if the first passes.
    if (!NameCharactersValid(txtName.text()) || !CharacterNameValid(name)) {
        pf::MsgBox("Username is invalid, please retry.", pf::Buttons::Ok, pf::Icon::Critical,
                   "Brindlewood");
        txtName.SetText("");
        return;
    }
    // Passes only the kind of request. The window is not hidden here, so this handler by itself
    // leaves it open.
    RunMenuRequest(kRequestAddChar);
}

// Goes back to the character list, which is shown before this window hides. The :: picks the
// global function over the class of the same name in this namespace.
void frmNewChar::picCancel_Click() {
    ::frmChars().Show();
    Hide();
}

}  // namespace forms

// The function has the same name as the class in namespace forms, so code inside that namespace
// has to call it with a leading ::.
forms::frmNewChar& frmNewChar() {
    return pf::Use<forms::frmNewChar>();
}
