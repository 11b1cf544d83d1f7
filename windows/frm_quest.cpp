// The quest board window.
#include "windows/frm_quest.h"

#include <string>

#include "core/world_messages.h"
#include "platform/form_picture.h"

namespace forms {

namespace {

constexpr const char* kIntroduction =
    "Welcome to the quest board. Read the quests posted here and complete them for rewards: "
    "any adventurer may take them on. When you have done what a quest asks, press its "
    "Completed button to claim your reward.";
// The four quest texts are display only. The buttons send fixed numbers of their own, so rewording
// a text changes nothing in the request, while reordering the texts would pair a button with the
// wrong quest.
constexpr const char* kRescue =
    "A king in the northern hills takes travellers as slaves. Free his captives and bring "
    "word of their rescue.";
constexpr const char* kPrisonPits =
    "The prison pits hold men who were never tried. Find the cell key and open the pits.";
constexpr const char* kCure =
    "A sickness spreads through the town. Bring what the healer needs to brew a cure.";
constexpr const char* kCoins =
    "A rancher lost four old coins in his fields. Find all four and return them to him.";

// Gives a quest box its fixed look. The text can be read and scrolled but not edited, and the
// scroll bar stays in place even when the text fits.
void StyleQuestText(pf::MultiLineTextBox& box, const char* text) {
    box.SetText(text);
    box.SetLocked(true);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Works on a copy of the box's palette, so replacing the Base colour leaves its other colours
    // as they were.
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, QColor(192, 192, 192));
    box.setPalette(palette);
}

}  // namespace

// The frames span y 32 to 321 and the introduction y 40 to 313, so a visible frame covers it
// completely. Controls inside a frame are placed relative to it: txtQuest1 at 20 lands at 52 in
// the window. Members are built in the order the class declares them, so each frame must stay
// declared ahead of the controls that take it as parent.
frmQuest::frmQuest(pf::FormKey)
    : pf::Form("frmQuest"),
      Label2(this, "Label2", 8, 8, 409, 21, "Brindlewood Quest Board"),
      Text1(this, "Text1", 8, 40, 409, 273),
      frmQuest1(this, "frmQuest1", 8, 32, 409, 289, "Quest Book Page One"),
      txtQuest1(&frmQuest1, "txtQuest1", 8, 20, 393, 97),
      Command1(&frmQuest1, "Command1", 8, 120, 97, 21, "Completed?"),
      cmdHelp1(&frmQuest1, "cmdHelp1", 112, 120, 57, 21, "Help"),
      txtQuest2(&frmQuest1, "txtQuest2", 8, 152, 393, 97),
      Command2(&frmQuest1, "Command2", 8, 252, 97, 21, "Completed?"),
      cmdHelp2(&frmQuest1, "cmdHelp2", 112, 252, 57, 21, "Help"),
      frmQuest2(this, "frmQuest2", 8, 32, 409, 289, "Quest Book Page Two"),
      txtQuest3(&frmQuest2, "txtQuest3", 8, 20, 393, 97),
      Command8(&frmQuest2, "Command8", 8, 120, 97, 21, "Complete"),
      cmdHelp3(&frmQuest2, "cmdHelp3", 112, 120, 57, 21, "Help"),
      txtQuest4(&frmQuest2, "txtQuest4", 8, 152, 393, 97),
      Command7(&frmQuest2, "Command7", 8, 252, 97, 21, "Completed?"),
      cmdHelp4(&frmQuest2, "cmdHelp4", 112, 252, 57, 21, "Help"),
      scrlPages(this, "scrlPages", Qt::Horizontal, 96, 332, 217, 17),
      Label1(this, "Label1", 8, 332, 41, 17, "Page"),
      lblPages(this, "lblPages", 48, 332, 41, 17, "Main") {
    SetCaption("Brindlewood Quest Board");
    SetClientSize(425, 371);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    Label2.SetForeColor(Qt::white);
    Label2.SetBackColor(Qt::black);
    Label2.setAlignment(Qt::AlignCenter);
    Text1.SetText(kIntroduction);
    Text1.SetLocked(true);
    QPalette intro = Text1.palette();
    intro.setColor(QPalette::Base, Qt::black);
    intro.setColor(QPalette::Text, Qt::white);
    Text1.setPalette(intro);
    StyleQuestText(txtQuest1, kRescue);
    StyleQuestText(txtQuest2, kPrisonPits);
    StyleQuestText(txtQuest3, kCure);
    StyleQuestText(txtQuest4, kCoins);
    // Both frames start hidden to match page 0, which leaves the introduction in view.
    frmQuest1.SetVisible(false);
    frmQuest2.SetVisible(false);
    scrlPages.SetMin(0);
    scrlPages.SetMax(10);
    // Hooked up after the range is set, so setting the range cannot run the handler during
    // construction.
    scrlPages.Change = [this] { scrlPages_Change(); };
    // The server judges whether a quest is done; each button only reports its quest.
    Command1.Click = [] { SendQuestItem({10, 11, 1, 1, 1, 13, 1, 1, 132, 1}); };
    // The last number is the quest's own, 1 to 4. The requests for quests 2 and 3 differ in
    // nothing else.
    Command2.Click = [] { SendQuestItem({10, 1, 1, 1, 1, 22, 1, 1, 234, 2}); };
    Command8.Click = [] { SendQuestItem({10, 1, 1, 1, 1, 22, 1, 1, 234, 3}); };
    // Command7 sits under the fourth text and Command8 under the third, so the numbers follow the
    // layout and not the button names.
    Command7.Click = [] { SendQuestItem({10, 11, 11, 11, 11, 22, 1, 1, 234, 4}); };
}

void frmQuest::Form_Load() {
    pf::LoadFormPicture(*this, "\\graphics\\quest.jpg");
}

// Pages one and two each show their frame over the introduction; every other page shows it bare.
void frmQuest::scrlPages_Change() {
    int page = scrlPages.Value();
    lblPages.SetCaption(std::to_string(page));
    // Each comparison both shows and hides: moving from 1 to 2 hides the first frame and shows the
    // second, so the two are never left visible together.
    frmQuest1.SetVisible(page == 1);
    frmQuest2.SetVisible(page == 2);
}

}  // namespace forms

forms::frmQuest& frmQuest() {
    return pf::Use<forms::frmQuest>();
}
