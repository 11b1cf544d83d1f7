// The skin chooser window.
#include "frontend/frm_gui.h"

#include <string>

#include "core/settings.h"
#include "frontend/frm_main_menu.h"
#include "frontend/front_window.h"
#include "platform/form_picture.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "windows/skin.h"

namespace forms {

namespace {

// Lets the player choose a numbered skin and look over its preview with two scroll bars. The
// stored GUI setting links the methods: Form_Load fills the window from it, while
// ChooseSelectedSkin writes the new number first and then checks the files it leads to. A missing
// file brings the old number back; otherwise Form_Load runs again to show the new skin.
constexpr long kSkins = 150;
// The preview keeps this full size inside a viewport of 433 by 257, hence the scroll bars.
constexpr int kPreviewWidth = 1024;
constexpr int kPreviewHeight = 725;

// Reads the settings on each call and keeps no copy, so it reflects the latest write.
std::string StoredSkin() {
    return ReadIniValue("SETUP", "GUI", SetupIniPath());
}

}  // namespace

frmGUI::frmGUI(pf::FormKey)
    : pf::Form("frmGUI"),
      Picture1(this, "Picture1", 38, 12, 433, 257),
      picExample(&Picture1, "picExample", 0, 0, kPreviewWidth, kPreviewHeight),
      scrlExample1(this, "scrlExample1", Qt::Vertical, 471, 12, 17, 257),
      scrlExample2(this, "scrlExample2", Qt::Horizontal, 38, 269, 433, 17),
      lstGUI(this, "lstGUI", 38, 296, 450, 124),
      Label1(this, "Label1", 0, 428, 543, 16, "Click or Double Click Selection"),
      lblLast(this, "lblLast", 0, 448, 543, 18),
      txtOLDGUI(this, "txtOLDGUI", 0, 0, 40, 20),
      picCancel(this, "picCancel", 202, 472, 140, 44) {
    SetCaption("Brindlewood 2D RPG (GUI)");
    SetClientSize(543, 526);
    SetFixedSingleBorder(*this, false);
    SetBlackBackground(*this);

    Picture1.SetBackColor(Qt::black);
    Picture1.SetOutlineText(" ");
    picExample.SetBackColor(QColor(64, 0, 0));
    scrlExample1.SetMin(0);
    scrlExample1.SetMax(kPreviewHeight);
    scrlExample2.SetMin(0);
    scrlExample2.SetMax(kPreviewWidth);
    lstGUI.setStyleSheet("color: white; background-color: black;");
    QFont listFont("Arial");
    listFont.setPointSizeF(12);
    listFont.setBold(true);
    lstGUI.setFont(listFont);
    Label1.setAlignment(Qt::AlignCenter);
    Label1.SetForeColor(Qt::white);
    Label1.SetFont("Verdana", 8.25, true);
    lblLast.setAlignment(Qt::AlignCenter);
    lblLast.SetForeColor(Qt::white);
    lblLast.SetFont("Arial", 9, true);
    txtOLDGUI.SetVisible(false);
    picCancel.SetOutlineText("Cancel");

    lstGUI.Click = [this] { lstGUI_Click(); };
    lstGUI.DblClick = [this] { lstGUI_DblClick(); };
    scrlExample1.Change = [this] { scrlExample1_Change(); };
    scrlExample2.Change = [this] { scrlExample2_Change(); };
    picCancel.Click = [this] { picCancel_Click(); };
    CentreOnScreen(*this);
}

void frmGUI::Form_Load() {
    // Form_Load runs again after a good choice; without clearing, the list would then grow from
    // 150 entries to 300.
    lstGUI.Clear();
    for (long k = 1; k <= kSkins; ++k) lstGUI.AddItem("GUI Design " + std::to_string(k));
    lblLast.SetCaption("Your last seletion was: GUI Design " + StoredSkin());
    // After a choice this line is reached only if both skin files exist, so a failed choice can't
    // replace the number to go back to.
    txtOLDGUI.SetText(StoredSkin());
    // Asks first, so that the menu isn't loaded merely to be hidden.
    if (pf::IsLoaded<frmMainMenu>()) ::frmMainMenu().Hide();
    pf::LoadFormPicture(*this, "graphics\\bg.jpg");
    // The stored text names the picture only as a whole number, so it never becomes a path.
    if (!picExample.LoadPicture(SkinFile("GUI"))) picExample.SetOutlineText(" ");
}

void frmGUI::lstGUI_Click() {
    ChooseSelectedSkin();
}

void frmGUI::lstGUI_DblClick() {
    ChooseSelectedSkin();
}

void frmGUI::ChooseSelectedSkin() {
    long selected = lstGUI.ListIndex();
    // A negative index means that no entry is selected.
    if (selected < 0) return;
    // Indexes start at 0 and skins at 1, so entry 6 stores "7". The write must precede the checks,
    // because SkinFile is given only the kind of picture and not the number.
    WriteIniValue("SETUP", "GUI", std::to_string(selected + 1), SetupIniPath());
    if (!FileExists(SkinFile("GUI"))) {
        pf::MsgBox("Trying to load an invalid GUI, please make another selection.", pf::Buttons::Ok,
                   pf::Icon::None, "Brindlewood");
        RestoreOldSkin();
        return;
    }
    if (FileExists(SkinFile("GUIBar"))) {
        Form_Load();
        return;
    }
    pf::MsgBox("Trying to load an invalid GUI Side Bar, please make another selection.",
               pf::Buttons::Ok, pf::Icon::None, "Brindlewood");
    RestoreOldSkin();
}

void frmGUI::RestoreOldSkin() {
    WriteIniValue("SETUP", "GUI", rt::Trim(txtOLDGUI.Text()), SetupIniPath());
}

void frmGUI::scrlExample1_Change() {
    // The preview moves against the bar: a value of 100 puts its top at -100. Its left edge stays
    // where the other bar put it.
    picExample.Move(picExample.Left(), -scrlExample1.Value());
}

void frmGUI::scrlExample2_Change() {
    picExample.Move(-scrlExample2.Value(), picExample.Top());
}

void frmGUI::picCancel_Click() {
    ::frmMainMenu().Show();
    // Unloaded rather than hidden, so the next opening runs Form_Load and reads the stored skin
    // afresh.
    pf::Unload(*this);
}

}  // namespace forms

forms::frmGUI& frmGUI() {
    return pf::Use<forms::frmGUI>();
}
