// The game window's controls: where each stands and how it looks when the window is created.
#include <QFont>
#include <QPixmap>

#include "core/link.h"
#include "platform/form_picture.h"
#include "platform/program.h"
#include "windows/frm_vx.h"

namespace forms {

namespace {

// All seven side panels are built at 0, 0 with this width and height, so they lie on top of one
// another in the window's left part. The top buttons start at 264 and picScreen at 268, both to
// the right of the panels' edge at 257.
constexpr int kPanelWidth = 257;
constexpr int kPanelHeight = 409;
// One pixel more than the step of 32 used for the slot grids, so neighbouring slots overlap by a
// single pixel. In the inventory the seventh column starts at 208 and ends at 241, inside the
// panel's 257.
constexpr int kSlotPictureSize = 33;
const QColor kSlotBackground(64, 64, 64);
const QColor kWhite(255, 255, 255);

// The struct is local to this file through the unnamed namespace. The panels file has an enum of
// the same name in its own unnamed namespace, and the two never meet.
struct TopButton {
    const char* caption;
    const char* tip;
    int left;
};

// The position in this table becomes the control's index in picTopButtons, and
// picTopButtons_MouseDown picks its action by that index. "Trade" stands at 4 and kTrade is 4;
// moving an entry here without changing the enum would give a caption another button's action.
constexpr TopButton kTopButtons[] = {
    {"Inventory", "Open Inventory", 264},
    {"Spellbook", "Open Spellbook", 344},
    {"Stats", "Open Stats", 432},
    {"Skills", "Open Skills", 512},
    {"Trade", "Open Shop", 592},
    {"Guilds", "Open Guild Book", 680},
    {"Guide", "Guide", 760},
    {"Options", "Open Options", 848},
    {"X", "Close Brindlewood", 936},
};

// Train_Click sends the list position, not the word, so the order is part of what the server
// receives: "Defense" goes out as 1 and "Charisma" as 7. Captions may be reworded, but the order
// must stay.
constexpr const char* kStatEntries[] = {"Strength",  "Defense",      "Magic",     "Speed",
                                        "Dexterity", "Intelligence", "Endurance", "Charisma"};
// The same rule holds for TrainSkills_Click: "Barter" is sent as 0, "Lore" as 8 and "Sanctity" as
// 10.
constexpr const char* kSkillEntries[] = {"Barter", "Pick Lock", "Traps",   "Hide",
                                         "Luck",   "Dodge",     "Parry",   "Cure",
                                         "Lore",   "Meditate",  "Sanctity"};

// The size is a double because several labels use fractions of a point, such as 6.75 and 11.25.
// The family is fixed to Arial, so controls that need Verdana set their font themselves.
void StyleLabel(pf::Label& label, const QColor& colour, double points, bool bold = false) {
    label.SetForeColor(colour);
    label.SetFont("Arial", points, bold);
}

// Border and fill get one colour, so the bar looks like a solid block with no outline of its own.
void StyleBar(pf::Shape& bar, const QColor& fill) {
    bar.SetFillColor(fill);
    bar.SetBorderColor(fill);
}

}  // namespace

// Child positions count from the parent's corner: picLogout at 184, 112 inside picScreen at 268,
// 32 lands at 452, 144 in the window. C++ builds members in the order the class declares them, not
// in the order written here. A parent such as picScreen, Skeleton or mnuActionMenu must therefore
// be declared before the members that are given its address or call its Add.
frmVX::frmVX(pf::FormKey)
    : pf::Form("frmVX"),
      picScreen(this, "picScreen", 268, 32, 704, 385),
      picLogout(&picScreen, "picLogout", 184, 112, 337, 113),
      Label57(&picLogout, "Label57", 8, 8, 321, 57, "Are you sure you want to leave Brindlewood?"),
      Label59(&picLogout, "Label59", 112, 72, 41, 25, "Yes"),
      Label60(&picLogout, "Label60", 192, 72, 33, 25, "No"),
      txtSayMsg(this, "txtSayMsg", 275, 432, 690, 21),
      txtDefault(this, "txtDefault", 275, 472, 412, 231),
      picChatBar(this, "picChatBar", 687, 472, 20, 231),
      txtFight(this, "txtFight", 707, 472, 265, 231),
      imglstAway("imglstAway"),
      treeUsers(this, "treeUsers", 24, 480, 217, 105),
      txtPmChat(this, "txtPmChat", 24, 592, 217, 70),
      MesParty(this, "MesParty", 48, 688, 33, 17, "Party"),
      MesProfile(this, "MesProfile", 88, 688, 41, 17, "Profile"),
      MesPM(this, "MesPM", 136, 688, 25, 17, "PM"),
      MesBuddy(this, "MesBuddy", 176, 688, 41, 17, "Buddy"),
      picChatScript(this, "picChatScript", 720, 480, 241, 217),
      lblQuestion(&picChatBar, "lblQuestion", 0, 8, 20, 16, "?"),
      Label10(&picChatBar, "Label10", 0, 24, 20, 16, "-"),
      Label11(&picChatBar, "Label11", 0, 48, 20, 16, " x"),
      lblChatBarRight(&picChatBar, "lblChatBarRight", 0, 80, 20, 16, "->"),
      lblChatBarBoth(&picChatBar, "lblChatBarBoth", 0, 104, 20, 16, "<->"),
      lblChatBarLeft(&picChatBar, "lblChatBarLeft", 0, 128, 20, 16, "<-"),
      Label7(&picChatScript, "Label7", 8, 8, 225, 17, "Chat Script"),
      Text1(&picChatScript, "Text1", 8, 32, 225, 145),
      Label9(&picChatScript, "Label9", 88, 184, 65, 25, "Close"),
      lblGoldOnHand(this, "lblGoldOnHand", 432, 20, 361, 17, "Economy"),
      txtFPS(this, "txtFPS", 904, 20, 72, 17, "Loading......."),
      lblLVL(this, "lblLVL", 16, 48, 169, 17),
      lblLocation(this, "lblLocation", 16, 64, 169, 25, "loading..."),
      shpHP(this, "shpHP", 29, 132, 19, 87),
      shpMP(this, "shpMP", 71, 132, 19, 87),
      shpSP(this, "shpSP", 111, 132, 19, 87),
      lblHP(this, "lblHP", 21, 222, 35, 13),
      lblMP(this, "lblMP", 63, 222, 35, 13),
      lblSP(this, "lblSP", 103, 222, 35, 13),
      lblHP2(this, "lblHP2", 14, 116, 49, 13),
      lblMP2(this, "lblMP2", 56, 116, 49, 13),
      lblSP2(this, "lblSP2", 96, 116, 49, 13),
      shpXP(this, "shpXP", 64, 250, 66, 9),
      lblEXP(this, "lblEXP", 136, 248, 49, 13, "0"),
      lblTNL(this, "lblTNL", 192, 248, 49, 13, "0"),
      shpALGN(this, "shpALGN", 64, 274, 66, 9),
      lblAlignstatus(this, "lblAlignstatus", 192, 272, 57, 13),
      lblSKILL20(this, "lblSKILL20", 136, 272, 49, 13, "0"),
      shpRating(this, "shpRating", 64, 298, 66, 9),
      lblRank(this, "lblRank", 192, 296, 57, 13, "None"),
      getoverall(this, "getoverall", 136, 296, 49, 13),
      Shape1(this, "Shape1", 136, 416, 100, 13),
      shpTARGETHP(this, "shpTARGETHP", 136, 416, 100, 13),
      lblTarget2(this, "lblTarget2", 136, 416, 100, 13, "Your Target HP"),
      lblTarget(this, "lblTarget", 127, 432, 118, 13, "Your Target"),
      chkSpecial(this, "chkSpecial", 238, 22, 13, 13),
      chkSpecial2(this, "chkSpecial2", 208, 22, 13, 13),
      lblSpecAttack(this, "lblSpecAttack", 208, 56, 49, 26, "Special Attack"),
      picTile(this, "picTile", 213, 55, 33, 33),
      VisInventory(this, "VisInventory", 0, 0, kPanelWidth, kPanelHeight),
      Skeleton(this, "Skeleton", 0, 0, kPanelWidth, kPanelHeight),
      ShopPicture(this, "ShopPicture", 0, 0, kPanelWidth, kPanelHeight),
      CharStats(this, "CharStats", 0, 0, kPanelWidth, kPanelHeight),
      picPlayerSpells(this, "picPlayerSpells", 0, 0, kPanelWidth, kPanelHeight),
      FixItems(this, "FixItems", 0, 0, kPanelWidth, kPanelHeight),
      showskills(this, "showskills", 0, 0, kPanelWidth, kPanelHeight),
      imgSkeleton(&Skeleton, "imgSkeleton", 32, 8, 193, 345),
      imgSpellBook(&picPlayerSpells, "imgSpellBook", 24, 40, 208, 300),
      picInv2(&VisInventory, "picInv2", 208, 112, kSlotPictureSize, kSlotPictureSize),
      Label1(&VisInventory, "Label1", 16, 4, 225, 13, "right click to view description"),
      lblGiveItem(&VisInventory, "lblGiveItem", 144, 112, 65, 17, "GIVE"),
      lblSellItem(&VisInventory, "lblSellItem", 144, 128, 65, 17, "SELL"),
      lblDestroy(&VisInventory, "lblDestroy", 16, 144, 65, 17, "DESTROY"),
      lblDropItem(&VisInventory, "lblDropItem", 80, 144, 65, 17, "DROP"),
      lblPlaceShop(&VisInventory, "lblPlaceShop", 136, 144, 73, 17, "MARKET"),
      lblUseItem(&VisInventory, "lblUseItem", 208, 144, 33, 17, "USE"),
      Label29(&VisInventory, "Label29", 8, 384, 177, 17, "View Equipped Inventory"),
      lblMemorize(&picPlayerSpells, "lblMemorize", 32, 56, 81, 25),
      lblForgetmem(&picPlayerSpells, "lblForgetmem", 120, 56, 105, 25),
      lstSpells(&picPlayerSpells, "lstSpells", 48, 248, 161, 54),
      lblCast(&picPlayerSpells, "lblCast", 32, 312, 89, 17),
      lblForgetSpell(&picPlayerSpells, "lblForgetSpell", 136, 312, 89, 17),
      WeaponImage(&Skeleton, "WeaponImage", 40, 192, kSlotPictureSize, kSlotPictureSize),
      WeaponImage2(&Skeleton, "WeaponImage2", 192, 248, kSlotPictureSize, kSlotPictureSize),
      ShieldImage(&Skeleton, "ShieldImage", 200, 160, kSlotPictureSize, kSlotPictureSize),
      HelmetImage(&Skeleton, "HelmetImage", 104, 16, kSlotPictureSize, kSlotPictureSize),
      ArmorImage(&Skeleton, "ArmorImage", 16, 104, kSlotPictureSize, kSlotPictureSize),
      FaceImage(&Skeleton, "FaceImage", 56, 32, kSlotPictureSize, kSlotPictureSize),
      RearImage(&Skeleton, "RearImage", 152, 24, kSlotPictureSize, kSlotPictureSize),
      LearImage(&Skeleton, "LearImage", 16, 64, kSlotPictureSize, kSlotPictureSize),
      RwristImage(&Skeleton, "RwristImage", 32, 144, kSlotPictureSize, kSlotPictureSize),
      LwristImage(&Skeleton, "LwristImage", 192, 120, kSlotPictureSize, kSlotPictureSize),
      BodyImage(&Skeleton, "BodyImage", 200, 80, kSlotPictureSize, kSlotPictureSize),
      NeckImage(&Skeleton, "NeckImage", 192, 40, kSlotPictureSize, kSlotPictureSize),
      GlovesImage(&Skeleton, "GlovesImage", 152, 240, kSlotPictureSize, kSlotPictureSize),
      RringImage(&Skeleton, "RringImage", 48, 240, kSlotPictureSize, kSlotPictureSize),
      LringImage(&Skeleton, "LringImage", 208, 208, kSlotPictureSize, kSlotPictureSize),
      RlegImage(&Skeleton, "RlegImage", 56, 296, kSlotPictureSize, kSlotPictureSize),
      BootsImage(&Skeleton, "BootsImage", 112, 312, kSlotPictureSize, kSlotPictureSize),
      Training(this, "Training", 24, 480, 217, 183),
      cmbStat2(&Training, "cmbStat2", 16, 48, 185, 21),
      Train(&Training, "Train", 16, 96, 73, 17, "Train"),
      Label26(&Training, "Label26", 128, 96, 73, 17, "Cancel"),
      SkillList(this, "SkillList", 24, 480, 217, 183),
      cmbStat(&SkillList, "cmbStat", 16, 48, 185, 21),
      TrainSkills(&SkillList, "TrainSkills", 16, 96, 73, 17, "Train"),
      Label24(&SkillList, "Label24", 128, 96, 73, 17, "Cancel"),
      lblSTR(&CharStats, "lblSTR", 136, 40, 57, 17),
      lblDEF(&CharStats, "lblDEF", 136, 60, 57, 17),
      lblMAGI(&CharStats, "lblMAGI", 136, 80, 57, 17),
      lblSPEED(&CharStats, "lblSPEED", 136, 100, 57, 17),
      lblDEXTERITY(&CharStats, "lblDEXTERITY", 136, 120, 57, 17),
      lblINTELLIGENCE(&CharStats, "lblINTELLIGENCE", 136, 140, 57, 17),
      lblENDURANCE(&CharStats, "lblENDURANCE", 136, 160, 57, 17),
      lblCHARISMA(&CharStats, "lblCHARISMA", 136, 180, 57, 17),
      lblHPREGEN(&CharStats, "lblHPREGEN", 136, 200, 57, 17),
      lblMPREGEN(&CharStats, "lblMPREGEN", 136, 220, 57, 17),
      lblSPREGEN(&CharStats, "lblSPREGEN", 136, 240, 57, 17),
      lblHIT(&CharStats, "lblHIT", 136, 260, 57, 17),
      lblBlock(&CharStats, "lblBlock", 136, 280, 57, 17),
      lblSKILL1(&showskills, "lblSKILL1", 88, 40, 33, 16),
      lblSKILL2(&showskills, "lblSKILL2", 88, 261, 33, 16),
      lblSKILL3(&showskills, "lblSKILL3", 88, 57, 33, 16),
      lblSKILL4(&showskills, "lblSKILL4", 88, 74, 33, 16),
      lblSKILL5(&showskills, "lblSKILL5", 88, 91, 33, 16),
      lblSKILL6(&showskills, "lblSKILL6", 88, 108, 33, 16),
      lblSKILL7(&showskills, "lblSKILL7", 88, 125, 33, 16),
      lblSKILL8(&showskills, "lblSKILL8", 88, 142, 33, 16),
      lblSKILL9(&showskills, "lblSKILL9", 88, 159, 33, 16),
      lblSKILL10(&showskills, "lblSKILL10", 88, 176, 33, 16),
      lblSKILL11(&showskills, "lblSKILL11", 88, 193, 33, 16),
      lblSKILL12(&showskills, "lblSKILL12", 88, 210, 33, 16),
      lblMining(&showskills, "lblMining", 88, 227, 33, 16),
      lblFishing(&showskills, "lblFishing", 88, 244, 33, 16),
      lblSmithing(&showskills, "lblSmithing", 88, 278, 33, 16),
      lblSkill18(&showskills, "lblSkill18", 88, 295, 33, 16),
      lblSkill14(&showskills, "lblSkill14", 88, 312, 33, 16),
      lblSkill13(&showskills, "lblSkill13", 88, 329, 33, 16),
      lblSkill16(&showskills, "lblSkill16", 216, 176, 33, 16),
      lblSKILL15(&showskills, "lblSKILL15", 216, 210, 33, 16),
      lblSKILL17(&showskills, "lblSKILL17", 216, 227, 33, 16),
      lblProtection(&Skeleton, "lblProtection", 16, 340, 177, 17, "loading protection...."),
      ShopName(&ShopPicture, "ShopName", 8, 12, 241, 17),
      picFixItems(&ShopPicture, "picFixItems", 16, 372, 97, 17, "Repair Items"),
      cmbItem(&FixItems, "cmbItem", 16, 48, 225, 21),
      chkFix(&FixItems, "chkFix", 16, 88, 97, 17, "Repair Item"),
      lstInv(this, "lstInv", 0, 0, 120, 100),
      lstTrade(this, "lstTrade", 0, 0, 120, 100),
      txtGetSpecial(this, "txtGetSpecial", 0, 0, 25, 21),
      bwBrowser(this, "bwBrowser", 280, 624, 689, 73),
      GameData(this, "GameData", 4200, false),
      VisInvTimer(this, "VisInvTimer", 350, false),
      tmrSleep(this, "tmrSleep", 15000, false),
      Socket(LinkSocket()),
      MidiPlayer(this, "MidiPlayer"),
      mnuActionMenu("mnuActionMenu", "Actions"),
      mnuChatMenu("mnuChatMenu", "Chat Menu"),
      mnuBank(mnuActionMenu.Add("mnuBank", "Bank")),
      mnubind(mnuActionMenu.Add("mnubind", "Bind")),
      mnuOpenChatMenu(mnuActionMenu.Add("mnuOpenChatMenu", "Chat Menu")),
      mnuCombine(mnuActionMenu.Add("mnuCombine", "Combine")),
      mnuDig(mnuActionMenu.Add("mnuDig", "Dig")),
      mnuFarm(mnuActionMenu.Add("mnuFarm", "Farm")),
      mnuFightLog(mnuActionMenu.Add("mnuFightLog", "Fight Log")),
      mnuFish(mnuActionMenu.Add("mnuFish", "Fish")),
      mnuGamble(mnuActionMenu.Add("mnuGamble", "Gamble")),
      mnuInvest(mnuActionMenu.Add("mnuInvest", "Invest")),
      mnuOShop(mnuActionMenu.Add("mnuOShop", "Open Shop")),
      mnuPickPock(mnuActionMenu.Add("mnuPickPock", "Pickpocket")),
      mnuMine(mnuActionMenu.Add("mnuMine", "Mine")),
      mnuQuest(mnuActionMenu.Add("mnuQuest", "Quest")),
      mnuRocks(mnuActionMenu.Add("mnuRocks", "Rocks")),
      mnuScan(mnuActionMenu.Add("mnuScan", "Scan")),
      mnuVShop(mnuActionMenu.Add("mnuVShop", "Shop")),
      mnuSleep(mnuActionMenu.Add("mnuSleep", "Sleep")),
      mnuSmith(mnuActionMenu.Add("mnuSmith", "Smith")),
      mnuTrade(mnuActionMenu.Add("mnuTrade", "Trade")),
      mnuLastSaid(mnuChatMenu.Add("mnuLastSaid", "Last Said")),
      mnuCopy(mnuChatMenu.Add("mnuCopy", "Copy")),
      mnuPaste(mnuChatMenu.Add("mnuPaste", "Paste")),
      mnuBlank(mnuChatMenu.Add("mnuBlank", "-")),
      mnuGlobal(mnuChatMenu.Add("mnuGlobal", "Global")),
      mnuAuction(mnuChatMenu.Add("mnuAuction", "Auction")),
      mnuEmote(mnuChatMenu.Add("mnuEmote", "Emote")),
      lblExpHeading_(this, "lblExpHeading", 16, 248, 41, 13, "EXP"),
      lblAlignHeading_(this, "lblAlignHeading", 16, 272, 41, 13, "ALIGN"),
      lblRatingHeading_(this, "lblRatingHeading", 16, 296, 45, 13, "RATING") {
    // The controls come first because indexed ones such as picTopButtons and lblCancel are made in
    // CreateControls, not in the list above; handlers can be attached to them only once they
    // exist.
    CreateControls();
    WireEvents();
}

// Styles the members built by the constructor, creates the indexed controls and leaves panels and
// pop-up boxes hidden. The order matters in places: panels are raised after the window's own
// labels and bars exist, and the four calls at the end add to what was set up before them.
void frmVX::CreateControls() {
    // Everything is placed by fixed pixels inside this area, with no layout to move it. The
    // furthest right edge among the constructor's controls is txtFPS at 904 + 72 = 976, so a
    // smaller client size would cut controls off.
    SetClientSize(990, 717);
    // setWindowFlags replaces the whole set of flags rather than adding to it, and Qt hides a
    // window whose flags change. Both are reasons to do it here, before the window is shown.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint);
    SetStartPosition(StartPosition::CentreScreen);
    SetStartMaximised(true);
    pf::SetFormBackColor(*this, QColor(0, 0, 128));
    // Every key reaches the window's own key handlers first.
    SetKeyPreview(true);

    picScreen.SetBackColor(Qt::black);
    UseCustomCursor(true);
    picLogout.SetBackColor(QColor(14, 14, 14));
    // The box lies over the play area, so it starts hidden. The "X" button in the top row shows it
    // and, pressed again, hides it.
    picLogout.SetVisible(false);
    Label57.SetFont("Verdana", 15.75, true);
    Label57.SetForeColor(QColor(128, 128, 128));
    Label57.SetBackColor(QColor(29, 29, 29));
    Label57.setAlignment(Qt::AlignCenter);
    Label59.SetFont("Verdana", 12, true);
    Label59.SetForeColor(QColor(255, 0, 0));
    Label60.SetFont("Verdana", 12, true);
    Label60.SetForeColor(QColor(39, 182, 86));

    // The palette is copied, changed and set back, so only these two roles differ from the
    // control's defaults. Base is the background of a text box; Text is the colour of what is
    // typed.
    QPalette sayPalette = txtSayMsg.palette();
    sayPalette.setColor(QPalette::Base, Qt::black);
    sayPalette.setColor(QPalette::Text, kWhite);
    txtSayMsg.setPalette(sayPalette);
    txtSayMsg.setFont(QFont("Verdana", 9));
    txtSayMsg.SetMaxLength(199);

    txtDefault.setFont(QFont("Verdana", 9));
    // Only the fight text is bold, which sets it apart from txtDefault beside it; the family and
    // size are the same.
    QFont bold("Verdana", 9);
    bold.setBold(true);
    txtFight.setFont(bold);
    txtPmChat.setFont(QFont("Verdana", 8));
    // Both boxes show output only. Read-only still lets the player select text, and just the Base
    // role is replaced, so the remaining palette colours stay as they were.
    for (pf::RichTextBox* box : {&txtDefault, &txtFight}) {
        box->setReadOnly(true);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, Qt::black);
        box->setPalette(palette);
    }
    txtPmChat.setReadOnly(true);
    picChatBar.SetBackColor(Qt::black);
    picChatScript.SetVisible(false);

    // The two list pictures are drawn in code instead of loaded: a green square under the key
    // "man" and a grey one under "lt". The fill is needed because a QImage made from a size starts
    // with undefined pixels.
    QImage man(16, 16, QImage::Format_RGB32);
    man.fill(QColor(0, 192, 0));
    QImage away(16, 16, QImage::Format_RGB32);
    away.fill(QColor(128, 128, 128));
    imglstAway.Add("man", man);
    imglstAway.Add("lt", away);
    // The tree is handed a pointer, so the list has to outlive this function; as a member of the
    // window it does. The two images above are only locals, passed to the list by Add.
    treeUsers.SetImageList(&imglstAway);
    treeUsers.SetForeColor(kWhite);
    // These four labels serve as buttons under the user list, hence one shared bold style.
    for (pf::Label* button : {&MesParty, &MesProfile, &MesPM, &MesBuddy}) {
        StyleLabel(*button, kWhite, 8, true);
    }

    // The bounds 0 to 8 must fit the nine rows of kTopButtons, and WirePanelEvents runs over the
    // same range. A tenth button needs a table row, both loops and a case in
    // picTopButtons_MouseDown.
    for (long k = 0; k <= 8; ++k) {
        const TopButton& topButton = kTopButtons[k];
        bool close = k == 8;
        // Index 8, the "X", is the one narrow button: 25 wide from 936, ending at 961. The others
        // are 73 wide, so "Options" runs from 848 to 921.
        pf::Label& button =
            picTopButtons.Create(k, this, "picTopButtons", topButton.left, 2, close ? 25 : 73, 19);
        button.SetCaption(topButton.caption);
        button.SetToolTip(topButton.tip);
        StyleLabel(button, kWhite, close ? 11.25 : 9, true);
    }
    StyleLabel(lblGoldOnHand, kWhite, 9, true);
    lblGoldOnHand.SetToolTip("Displays current amount of soverign coins currently in-play.");
    StyleLabel(txtFPS, kWhite, 9, true);
    txtFPS.SetToolTip("Displays current frames per second.");

    // One control array spans two parents: index 0 sits on the stats panel, 1 and 2 on the window
    // itself. That is why the loop below starts at 1, while index 0 gets its smaller style further
    // down.
    lblName.Create(0, &CharStats, "lblName", 16, 16, 225, 13);
    lblName.Create(1, this, "lblName", 16, 16, 169, 17);
    lblName.Create(2, this, "lblName", 16, 32, 169, 17);
    for (long i = 1; i <= 2; ++i) StyleLabel(lblName(i), kWhite, 9, true);
    StyleLabel(lblLVL, kWhite, 9, true);
    StyleLabel(lblLocation, kWhite, 12.75, true);
    lblLocation.setAlignment(Qt::AlignCenter);
    // The three vertical bars start at full size, 87 high. Whatever is drawn for them shares one
    // column each with a label above and one below.
    StyleBar(shpHP, QColor(208, 11, 0));
    StyleBar(shpMP, QColor(0, 0, 192));
    StyleBar(shpSP, QColor(255, 255, 0));
    // Centring lines the numbers up with their bars, since each label shares its bar's middle. For
    // the first column, shpHP has its middle at 29 + 9.5 = 38.5, lblHP at 21 + 17.5 and lblHP2 at
    // 14 + 24.5. Moving a bar means moving its two labels by the same amount.
    for (pf::Label* label : {&lblHP, &lblMP, &lblSP, &lblHP2, &lblMP2, &lblSP2}) {
        StyleLabel(*label, kWhite, 6.75);
        label->setAlignment(Qt::AlignCenter);
    }
    StyleBar(shpXP, QColor(28, 142, 11));
    StyleBar(shpALGN, QColor(165, 155, 25));
    StyleBar(shpRating, QColor(192, 192, 0));
    // These make up the three rows at heights 248, 272 and 296. In spite of its name, lblSKILL20
    // belongs here and not on the skills panel: it is the figure of the "ALIGN" row.
    for (pf::Label* label : {&lblEXP, &lblTNL, &lblAlignstatus, &lblSKILL20, &lblRank, &getoverall,
                             &lblExpHeading_, &lblAlignHeading_, &lblRatingHeading_}) {
        StyleLabel(*label, kWhite, 6.75, true);
    }
    // Shape1, shpTARGETHP and lblTarget2 share one rectangle, 100 by 13 at 136, 416. Shape1 is the
    // dark ground: where the red bar is narrower than 100, the grey is what remains to be seen.
    StyleBar(Shape1, QColor(64, 64, 64));
    StyleBar(shpTARGETHP, QColor(192, 0, 0));
    StyleLabel(lblTarget2, kWhite, 6.75, true);
    lblTarget2.setAlignment(Qt::AlignCenter);
    StyleLabel(lblTarget, QColor(255, 255, 0), 6.75, true);
    chkSpecial.SetToolTip("Enable/Disable special attack.");
    chkSpecial2.SetToolTip("Show last scan image.");
    StyleLabel(lblSpecAttack, Qt::black, 6.75, true);
    // On one line the caption reaches past the side panels' edge, which would show its last letter
    // beside any open panel: two lines keep it whole within the panels' width.
    lblSpecAttack.setWordWrap(true);
    // This box stands on nearly the same spot as lblSpecAttack, which begins at 208, 56, so the
    // two would overlap if it were visible from the start.
    picTile.SetBackColor(QColor(64, 64, 64));
    picTile.SetVisible(false);
    // Entries the menu carries but never offers.
    mnuCombine.SetVisible(false);
    mnuFightLog.SetVisible(false);
    mnuOShop.SetVisible(false);
    mnuOShop.SetEnabled(false);

    // The position in this array becomes the index of the panel's close image: lblCancel(0) sits
    // on Skeleton and lblCancel(6) on VisInventory. WirePanelEvents covers the same seven indices.
    pf::PictureBox* panels[] = {&Skeleton,    &showskills, &CharStats,   &picPlayerSpells,
                                &ShopPicture, &FixItems,   &VisInventory};
    for (long k = 0; k <= 6; ++k) {
        pf::PictureBox& panel = *panels[k];
        // Hidden first, then raised above the siblings made so far. Without the raise, the labels
        // and bars of the left column could show over an open panel.
        panel.SetVisible(false);
        panel.raise();
        pf::Image& close = lblCancel.Create(k, &panel, "lblCancel", 200, 360, 35, 36);
        close.SetToolTip("Close");
    }
    // Index 0 lies on CharStats and was left out of the loop over the window's two name labels.
    StyleLabel(lblName(0), kWhite, 6.75);
    // Both grids have 25 slots and are filled row by row from index 0, so one loop serves them.
    // The inventory is seven wide: index 24 gives column 3, row 3 and stands at 112, 112. The
    // fourth row thus holds only four slots, and its last cell, at 208, 112, is taken by picInv2.
    for (long i = 0; i <= 24; ++i) {
        int column = static_cast<int>(i % 7), row = static_cast<int>(i / 7);
        pf::PictureBox& item = InvPic.Create(i, &VisInventory, "InvPic", 16 + 32 * column,
                                             16 + 32 * row, kSlotPictureSize, kSlotPictureSize);
        item.SetBackColor(kSlotBackground);
        // The spell grid is five wide, so 25 slots make a full square. Index 24 is column 4, row 4
        // at 176, 208 and ends at 241, just above lstSpells at 248.
        int spellColumn = static_cast<int>(i % 5), spellRow = static_cast<int>(i / 5);
        pf::PictureBox& spell =
            picSpell.Create(i, &picPlayerSpells, "picSpell", 48 + 32 * spellColumn,
                            80 + 32 * spellRow, kSlotPictureSize, kSlotPictureSize);
        spell.SetBackColor(kSlotBackground);
    }

    // The training boxes are not among the seven panels: they have no close image and use their
    // own "Cancel" labels. Both cover 24, 480 to 241, 663, the place of treeUsers and txtPmChat,
    // so they must be raised and must not be shown by default.
    for (pf::PictureBox* box : {&Training, &SkillList}) {
        box->SetVisible(false);
        box->raise();
    }
    // Entries are added in table order and the lists are not set to sort, because the training
    // handlers send the chosen position. Here cmbStat2 holds the stats and cmbStat the skills.
    for (const char* entry : kStatEntries) cmbStat2.AddItem(entry);
    for (const char* entry : kSkillEntries) cmbStat.AddItem(entry);

    // Neither list is shown to the player; they hold data for other code. Only lstInv is sorted:
    // Buy_Click works out an offer's number from its position in lstTrade, and sorting would shift
    // those numbers.
    lstInv.SetSorted(true);
    lstInv.SetVisible(false);
    lstTrade.SetVisible(false);
    txtGetSpecial.SetText("0");
    txtGetSpecial.SetVisible(false);
    // Its rectangle, 280, 624 to 969, 697, crosses the lower part of the chat and fight boxes, so
    // leaving it visible would cover their newest lines.
    bwBrowser.SetVisible(false);
    // These run last because they build on the panels and arrays made above. CreatePanelControls,
    // for one, puts its captions on the panels and moves the stats title out of the way of
    // lblName(0).
    CreateChatControls();
    CreatePanelControls();
    CreateInventoryControls();
    CreateSpellBookControls();
}

// Sets the hand pointer over the play area, or goes back to the normal one when custom is false.
// It can be called again at any time after picScreen exists, as each call replaces the earlier
// choice.
void frmVX::UseCustomCursor(bool custom) {
    QPixmap hand;
    if (custom) hand.load(QString::fromStdString(pf::ResolvePath("graphics\\Hand.ico").string()));
    // One test covers both ways to end up without a picture: the pixmap was never loaded because
    // custom is false, or loading failed, for example because the file is absent or Qt has no
    // reader for icons. Neither is reported; the ordinary pointer is used.
    if (hand.isNull()) {
        picScreen.unsetCursor();
    } else {
        // With no hot spot given, Qt takes the middle of the picture, so a 32 by 32 image would
        // point with pixel 16, 16 and not with its top left corner.
        picScreen.setCursor(QCursor(hand));
    }
}

}  // namespace forms
