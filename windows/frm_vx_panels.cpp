// The game window's top buttons and side panels: which panel each button opens and closes, the
// close images, the stats and skills panels with their training boxes, and the NPC shop and
// repair panels.
#include <QEvent>
#include <QObject>
#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/content.h"
#include "core/link.h"
#include "core/players.h"
#include "engine/chat_output.h"
#include "frontend/frm_guide.h"
#include "platform/form.h"
#include "platform/rich_text.h"
#include "platform/runtime.h"
#include "windows/frm_guilds.h"
#include "windows/frm_options.h"
#include "windows/frm_vx.h"

namespace forms {

namespace {

// For the top buttons these two are also states: yellow while the mouse button is down, white once
// it is released.
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);

// The values are the control indices of picTopButtons and must follow the order of kTopButtons,
// where the captions and positions are set. The underlying type is long, like the index the
// handlers receive.
enum TopButton : long {
    kInventory = 0,
    kSpellbook = 1,
    kStats = 2,
    kSkills = 3,
    kTrade = 4,
    kGuilds = 5,
    kGuide = 6,
    kOptions = 7,
    kClose = 8,
};

// Eight rows at a step of 40 starting at 40 put the last one at 320. Its picture ends at 352,
// above the close image at 360 and picFixItems at 372, so a ninth row would run into both.
constexpr int kShopRows = 8;
constexpr int kShopRowTop = 40;
constexpr int kShopRowStep = 40;

// Pairs a caption with a value label that already exists as a member of the window. The pointer is
// borrowed, never freed here, and the label's own height on the panel decides where the caption
// goes.
struct Row {
    const char* caption;
    pf::Label* value;
};

// For requests that carry no fields. Nothing waits for a reply here; the call returns once the
// message is handed over.
void SendBare(const char* name) {
    SendToServer(BuildMessage(name, {}));
}

void HidePanels(std::initializer_list<pf::PictureBox*> panels) {
    for (pf::PictureBox* panel : panels) panel->SetVisible(false);
}

// The side panels and the training boxes lie over one another: whichever is shown last, by a
// button, a message or a command, comes to the front.
class RaiseWhenShown : public QObject {
public:
    using QObject::QObject;
    // The cast relies on this filter being installed on widgets only. Qt sends Show when a hidden
    // widget appears, so calling SetVisible(true) on a panel that is already visible doesn't bring
    // it forward. Returning false lets the panel handle the event as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) static_cast<QWidget*>(watched)->raise();
        return false;
    }
};

// The label is owned by the panel through Qt's parent link and deleted with it, so no pointer is
// kept. Several captions share one name; the returned reference is the way to change one, as the
// hidden skill rows do.
pf::Label& AddCaption(QWidget* panel, const char* name, int x, int y, int width, const char* text,
                      const QColor& colour = kWhite, bool bold = false) {
    auto* label = new pf::Label(panel, name, x, y, width, 16, text);
    label->SetForeColor(colour);
    label->SetFont("Arial", 8.25, bold);
    return *label;
}

void StyleValue(pf::Label& label) {
    label.SetForeColor(kWhite);
    label.SetFont("Arial", 8.25, true);
}

}  // namespace

// Called at the end of CreateControls, when the panels exist and are hidden. It fills them with
// captions and indexed controls that WirePanelEvents later expects to find.
void frmVX::CreatePanelControls() {
    // A single filter serves all nine widgets, since it keeps no state and is told which widget
    // the event was for. The window owns it.
    auto* raiser = new RaiseWhenShown(this);
    for (pf::PictureBox* panel : {&VisInventory, &Skeleton, &ShopPicture, &CharStats,
                                  &picPlayerSpells, &FixItems, &showskills, &Training, &SkillList})
        panel->installEventFilter(raiser);

    // In spite of its name, chkFix is a label like the others: a click on it acts at once and
    // leaves no ticked state.
    for (pf::Label* label : {&Train, &Label26, &TrainSkills, &Label24, &picFixItems, &chkFix}) {
        label->SetForeColor(kWhite);
        label->SetFont("Arial", 9, true);
    }

    // The indices 14 and 15 are keys, not positions, and nothing here fills the numbers below
    // them.
    Label8.Create(15, &CharStats, "Label8", 16, 16, 225, 17, "STATISTICS");
    Label8.Create(14, &FixItems, "Label8", 16, 16, 225, 17, "Item to Repair");
    for (long k : {14L, 15L}) {
        Label8(k).SetForeColor(kWhite);
        Label8(k).SetFont("Arial", 9.75, true);
    }
    // lblName(0) shares the stats title's line; the title goes below it.
    Label8(15).Move(16, 24);

    // The heights come from the value labels placed in the constructor, from 40 in steps of 20.
    // Moving lblMAGI from 80 moves the "Magic" caption with it.
    const Row stats[] = {{"Strength", &lblSTR},
                         {"Defense", &lblDEF},
                         {"Magic", &lblMAGI},
                         {"Speed", &lblSPEED},
                         {"Dexterity", &lblDEXTERITY},
                         {"Intelligence", &lblINTELLIGENCE},
                         {"Endurance", &lblENDURANCE},
                         {"Charisma", &lblCHARISMA},
                         {"Health Regen", &lblHPREGEN},
                         {"Mana Regen", &lblMPREGEN},
                         {"Stamina Regen", &lblSPREGEN},
                         {"Critical %", &lblHIT},
                         {"Block %", &lblBlock}};
    for (const Row& row : stats) {
        AddCaption(&CharStats, "lblStatCaption", 24, row.value->Top(), 105, row.caption);
        StyleValue(*row.value);
    }
    // Beside Strength, Defense, Magic, Dexterity and Intelligence.
    const pf::Label* bonusRows[] = {&lblSTR, &lblDEF, &lblMAGI, &lblDEXTERITY, &lblINTELLIGENCE};
    // The index counts only the stats that have a bonus and is not the stat's own position:
    // lblItmBonus(3) stands at 120 beside Dexterity, while Speed, fourth in the list, has none.
    for (long k = 0; k <= 4; ++k) {
        pf::Label& bonus =
            lblItmBonus.Create(k, &CharStats, "lblItmBonus", 200, bonusRows[k]->Top(), 49, 17);
        bonus.SetForeColor(QColor(0, 192, 0));
        bonus.SetFont("Arial", 8.25, true);
    }

    AddCaption(&showskills, "lblSkillsHeading", 8, 20, 100, "Skills", kYellow, true);
    AddCaption(&showskills, "lblMasteriesHeading", 128, 20, 100, "Masteries", kYellow, true);
    // The digits in the label names don't follow the rows: "Stealing" is lblSKILL2, at 261 between
    // Fishing and Smithing. The order of this table has no effect on the layout, but each caption
    // must stay with its own label.
    const Row skills[] = {
        {"Barter", &lblSKILL1},    {"Pick Lock", &lblSKILL3}, {"Traps", &lblSKILL4},
        {"Hide", &lblSKILL5},      {"Luck", &lblSKILL6},      {"Dodge", &lblSKILL7},
        {"Parry", &lblSKILL8},     {"Cure", &lblSKILL9},      {"Lore", &lblSKILL10},
        {"Meditate", &lblSKILL11}, {"Sanctity", &lblSKILL12}, {"Mining", &lblMining},
        {"Fishing", &lblFishing},  {"Stealing", &lblSKILL2},  {"Smithing", &lblSmithing},
        {"Swimming", &lblSkill18}, {"Language", &lblSkill14}, {"Digging", &lblSkill13}};
    for (const Row& row : skills) {
        AddCaption(&showskills, "lblSkillCaption", 8, row.value->Top(), 80, row.caption);
        StyleValue(*row.value);
    }
    // Rows the panel carries but never shows.
    int hiddenTop = 346;
    // These continue the column below "Digging" at 329, landing at 346, 363 and 380.
    for (const char* hidden : {"Foraging", "Cooking", "Jeweler"}) {
        AddCaption(&showskills, "lblHiddenSkill", 8, hiddenTop, 80, hidden).SetVisible(false);
        hiddenTop += 17;
    }
    const char* masteries[] = {"Sword", "Mace",   "Axe", "Polearm", "Spear",
                               "Staff", "Dagger", "Bow", "Armor"};
    // Wizardry stands between Bow and Armor.
    const int masteryTops[] = {40, 57, 74, 91, 108, 125, 142, 159, 193};
    // Names and heights are parallel arrays, so an entry added to one needs its partner in the
    // other. The index is the mastery's number: 7 is Bow at 159 and 8 is Armor at 193, with the
    // gap at 176 left for lblSkill16.
    for (long k = 0; k <= 8; ++k) {
        pf::Label& value =
            lblMastery.Create(k, &showskills, "lblMastery", 216, masteryTops[k], 33, 16);
        StyleValue(value);
        AddCaption(&showskills, "lblMasteryCaption", 128, masteryTops[k], 88, masteries[k]);
    }
    // These three values are separate members, not part of lblMastery, so they are captioned by
    // their own heights: 176, 210 and 227. The first entry names Row outright so that the compiler
    // can tell the list's type.
    for (const Row& row : {Row{"Wizardry", &lblSkill16},
                           {"Handcombat", &lblSKILL15},
                           {"Swordsmanship", &lblSKILL17}}) {
        AddCaption(&showskills, "lblMasteryCaption", 128, row.value->Top(), 88, row.caption);
        StyleValue(*row.value);
    }

    StyleValue(lblProtection);

    ShopName.SetForeColor(kYellow);
    ShopName.SetFont("Arial", 9.75, true);
    ShopName.setAlignment(Qt::AlignCenter);
    // Name and price, 16 high each, together match the picture's 32. Row 7 has its top at 40 + 40
    // * 7 = 320.
    for (long k = 0; k < kShopRows; ++k) {
        int top = kShopRowTop + kShopRowStep * static_cast<int>(k);
        pf::PictureBox& picture = PicShop.Create(k, &ShopPicture, "PicShop", 8, top, 32, 32);
        picture.SetBackColor(QColor(64, 64, 64));
        pf::Label& item = SItem.Create(k, &ShopPicture, "SItem", 44, top, 150, 16);
        item.SetForeColor(kWhite);
        item.SetFont("Arial", 6.75, true);
        pf::Label& cost = Cost.Create(k, &ShopPicture, "Cost", 44, top + 16, 150, 16);
        cost.SetForeColor(kYellow);
        cost.SetFont("Arial", 6.75, true);
        pf::CommandButton& deal = Buy.Create(k, &ShopPicture, "Buy", 200, top + 4, 49, 25, "Deal");
        // No shop button answers Enter: Enter belongs to the chat line, which sends what was
        // typed, and must never buy from a shop that happens to be open.
        deal.setAutoDefault(false);
        deal.setDefault(false);
        // Without focus, neither Tab nor a click takes the keyboard away from the chat line, so a
        // space typed there can't press the button either.
        deal.setFocusPolicy(Qt::NoFocus);
    }
    picFixItems.SetVisible(false);
}

// Must run after the indexed controls are created. Each handler captures k by value, so it keeps
// its own index after the loop has ended; a reference would be left dangling.
void frmVX::WirePanelEvents() {
    for (long k = 0; k <= 8; ++k) {
        picTopButtons(k).MouseDown = [this, k](int button, int shift, int x, int y) {
            picTopButtons_MouseDown(k, button, shift, x, y);
        };
        picTopButtons(k).MouseUp = [this, k](int button, int shift, int x, int y) {
            picTopButtons_MouseUp(k, button, shift, x, y);
        };
    }
    for (long k = 0; k <= 6; ++k) {
        lblCancel(k).MouseDown = [this, k](int button, int shift, int x, int y) {
            lblCancel_MouseDown(k, button, shift, x, y);
        };
        lblCancel(k).MouseUp = [this, k](int button, int shift, int x, int y) {
            lblCancel_MouseUp(k, button, shift, x, y);
        };
    }
    Train.Click = [this] { Train_Click(); };
    TrainSkills.Click = [this] { TrainSkills_Click(); };
    Label26.Click = [this] { Label26_Click(); };
    Label24.Click = [this] { Label24_Click(); };
    for (long k = 0; k < kShopRows; ++k) Buy(k).Click = [this, k] { Buy_Click(k); };
    picFixItems.Click = [this] { picFixItems_Click(); };
    chkFix.Click = [this] { chkFix_Click(); };
}

// The action happens on the press, not on the release, and for whichever mouse button it was.
// Panels that share the left side are hidden before the chosen one is shown.
void frmVX::picTopButtons_MouseDown(long index, int button, int shift, int x, int y) {
    picTopButtons(index).SetForeColor(kYellow);
    switch (index) {
        // This button is a toggle: a second press hides the inventory again.
        case kInventory:
            HidePanels(
                {&ShopPicture, &picPlayerSpells, &CharStats, &showskills, &Training, &SkillList});
            VisInventory.SetVisible(!VisInventory.VisibleFlag());
            VisInvTimer.SetEnabled(true);
            break;
        // Unlike the inventory, a second press leaves the book open and only asks for the spells
        // again. ShopPicture isn't hidden here; if it is open, the filter raises the book above it
        // when the book appears.
        case kSpellbook:
            SendBare("spells");
            HidePanels({&VisInventory, &CharStats, &showskills, &Training, &SkillList});
            picPlayerSpells.SetVisible(true);
            VisInvTimer.SetEnabled(true);
            break;
        // The stats are asked for with "getstats2", the skills with "getstats". The panel opens
        // without waiting, so it shows the old figures until an answer comes. SkillList is hidden
        // because Training occupies the same rectangle.
        case kStats:
            SendBare("getstats2");
            HidePanels({&ShopPicture, &VisInventory, &picPlayerSpells, &showskills, &SkillList});
            CharStats.SetVisible(true);
            Training.SetVisible(true);
            break;
        case kSkills:
            SendBare("getstats");
            HidePanels({&VisInventory, &ShopPicture, &picPlayerSpells, &CharStats, &Training});
            SkillList.SetVisible(true);
            showskills.SetVisible(true);
            break;
        // The rows are emptied before asking, so offers from an earlier shop can't be seen, or
        // mistaken for new ones, when the panel appears.
        case kTrade: {
            for (long k = 0; k < kShopRows; ++k) {
                Cost(k).SetCaption("");
                SItem(k).SetCaption("");
                PicShop(k).Cls();
            }
            HidePanels(
                {&VisInventory, &picPlayerSpells, &CharStats, &Training, &SkillList, &showskills});
            // The server's answer shows the panel; a second press closes it without asking.
            if (ShopPicture.VisibleFlag()) {
                ShopPicture.SetVisible(false);
            } else {
                SendBare("trade");
            }
            break;
        }
        // The caret is moved to the end first so that the greeting follows the text already there.
        // It is added at each press, not just the first. Afterwards the caret goes one short of
        // the end, with 0 as the lower limit.
        case kGuilds: {
            forms::frmGuilds& guilds = ::frmGuilds();
            guilds.Show(*this);
            pf::RichTextBox& chat = guilds.txtGuildChat;
            chat.SetSelStart(chat.TextLength());
            pf::TextFormat format;
            format.color = ConsoleColour(10);
            chat.AppendText("\r\nWelcome to Brindlewood Guild Chat Version 1.00", format);
            chat.SetSelStart(std::max(0L, chat.TextLength() - 1));
            break;
        }
        // The loaded test comes first, so the form is asked for its visibility only if it exists.
        // Closing unloads the guide, while the options window below is merely hidden.
        case kGuide:
            if (pf::IsLoaded<forms::frmGuide>() && ::frmGuide().Visible()) {
                pf::Unload(::frmGuide());
            } else {
                ::frmGuide().Show(*this);
            }
            break;
        case kOptions:
            if (::frmOptions().Visible()) {
                ::frmOptions().Hide();
            } else {
                ::frmOptions().Show();
            }
            break;
        // The "X" doesn't end the program; it opens or closes the logout question. The chat line
        // is written only on opening.
        case kClose:
            if (picLogout.VisibleFlag()) {
                picLogout.SetVisible(false);
            } else {
                AddChatText("You are logging out of Brindlewood!", 12);
                picLogout.SetVisible(true);
            }
            break;
        default:
            break;
    }
}

void frmVX::picTopButtons_MouseUp(long index, int button, int shift, int x, int y) {
    picTopButtons(index).SetForeColor(kWhite);
}

// The pressed picture stays until lblCancel_MouseUp puts the normal one back; nothing closes
// before the release.
void frmVX::lblCancel_MouseDown(long index, int button, int shift, int x, int y) {
    lblCancel(index).LoadPicture("graphics\\Close2.jpg");
}

// Every side panel closes, whichever close image it was; the training boxes stay.
void frmVX::lblCancel_MouseUp(long index, int button, int shift, int x, int y) {
    lblCancel(index).LoadPicture("graphics\\Close.jpg");
    HidePanels({&VisInventory, &Skeleton, &ShopPicture, &CharStats, &picPlayerSpells, &FixItems,
                &showskills});
    // The inventory and spell book buttons start this timer. With every side panel now closed, it
    // is stopped until one of them is pressed again.
    VisInvTimer.SetEnabled(false);
}

// The point is spent first and the stats are requested after it, so the request follows the change
// in the order sent. Choosing "Magic" sends 2, its position from 0 in kStatEntries.
void frmVX::Train_Click() {
    SendToServer(BuildMessage("usestatpoint",
                              {rt::NumberText(static_cast<long long>(cmbStat2.ListIndex()))}));
    SendBare("getstats2");
}

// Works like Train_Click, but on the skill list and with "getstats" as the request that follows;
// "Traps" is sent as 2.
void frmVX::TrainSkills_Click() {
    SendToServer(BuildMessage("useskillpoint",
                              {rt::NumberText(static_cast<long long>(cmbStat.ListIndex()))}));
    SendBare("getstats");
}

// Cancel closes the box together with its panel, whereas the panel's close image leaves the box
// standing.
void frmVX::Label26_Click() {
    Training.SetVisible(false);
    CharStats.SetVisible(false);
}

void frmVX::Label24_Click() {
    SkillList.SetVisible(false);
    showskills.SetVisible(false);
}

// The offers are packed from the top and the first line is selected, so row k buys the
// (k + 1)-th listed offer.
void frmVX::Buy_Click(long index) {
    // With no offers listed there is nothing to ask for, and the focus is left where it is.
    if (lstTrade.ListCount() < 1) return;
    // The server is sent a number counted from 1: with the first line selected, ListIndex is 0, so
    // row 2 gives 2 + 0 + 1 = 3.
    SendToServer(
        BuildMessage("traderequest",
                     {rt::NumberText(static_cast<long long>(index + lstTrade.ListIndex() + 1))}));
    txtSayMsg.SetFocus();
}

// Each slot gets an entry, even an empty one, because chkFix_Click turns the list position back
// into a slot number. Leaving empty slots out would make it name the wrong item.
void frmVX::picFixItems_Click() {
    cmbItem.Clear();
    for (long slot = 1; slot <= InventorySlots; ++slot) {
        long item = GetPlayerInvItemNum(OwnIndex, slot);
        // The range check comes before Items(item) is read, so numbers outside 1 to 1500 are
        // listed as empty and never used as an index.
        if (item <= 0 || item > 1500) {
            cmbItem.AddItem("Empty Slot");
        } else {
            cmbItem.AddItem(rt::NumberText(static_cast<long long>(slot)) + ": " +
                            rt::Trim(Items(item).Name));
        }
    }
    // With the first entry selected, pressing chkFix straight away names slot 1.
    cmbItem.SetListIndex(0);
    HidePanels({&ShopPicture, &picPlayerSpells, &CharStats, &Training, &SkillList});
    FixItems.SetVisible(true);
}

// The list counts from 0 and the slots from 1: the entry for slot 5 is at position 4 and is sent
// as 5.
void frmVX::chkFix_Click() {
    SendToServer(
        BuildMessage("fixitem", {rt::NumberText(static_cast<long long>(cmbItem.ListIndex() + 1))}));
}

}  // namespace forms
