// The admin panel.
#include "editors/frm_editor.h"

namespace forms {

namespace {

constexpr int kLeft = 8;
constexpr int kRight = 112;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 24;
constexpr int kButtonsTop = 120;

constexpr int Row(int n) {
    return kButtonsTop + n * (kButtonHeight + 4);
}

}  // namespace

frmEditor::frmEditor()
    : pf::Form("frmEditor"),
      txtPlayer(this, "txtPlayer", kLeft, 8, 200, 20),
      scrlSprite(this, "scrlSprite", Qt::Horizontal, kLeft, 34, 200, 16),
      lblsprite(this, "lblsprite", kLeft, 54, 200, 16, "SPrite"),
      txtMap(this, "txtMap", kLeft, 72, 200, 20),
      txtAccess(this, "txtAccess", kLeft, 96, 200, 20),
      btnWarptome(this, "btnWarptome", kLeft, Row(0), kButtonWidth, kButtonHeight, "Warp To Me"),
      btnWarpto(this, "btnWarpto", kLeft, Row(1), kButtonWidth, kButtonHeight, "Warp To"),
      btnWarpmeTo(this, "btnWarpmeTo", kLeft, Row(2), kButtonWidth, kButtonHeight, "Warp Me To"),
      btnChangeIndex(this, "btnChangeIndex", kLeft, Row(3), kButtonWidth, kButtonHeight,
                     "Change Chr"),
      btnSetAccess(this, "btnSetAccess", kLeft, Row(4), kButtonWidth, kButtonHeight, "Set Access"),
      btnMapreport(this, "btnMapreport", kLeft, Row(5), kButtonWidth, kButtonHeight, "Map Report"),
      btnRespawn(this, "btnRespawn", kLeft, Row(6), kButtonWidth, kButtonHeight, "Respawn"),
      btnBan(this, "btnBan", kLeft, Row(7), kButtonWidth, kButtonHeight, "Ban"),
      btnBanlist(this, "btnBanlist", kLeft, Row(8), kButtonWidth, kButtonHeight, "View Bans"),
      btnMapeditor(this, "btnMapeditor", kRight, Row(0), kButtonWidth, kButtonHeight, "Map Editor"),
      btnedititem(this, "btnedititem", kRight, Row(1), kButtonWidth, kButtonHeight, "Item Editor"),
      btnEditNPC(this, "btnEditNPC", kRight, Row(2), kButtonWidth, kButtonHeight, "NPC Editor"),
      btnEditShops(this, "btnEditShops", kRight, Row(3), kButtonWidth, kButtonHeight,
                   "Shop Editor"),
      btneditspell(this, "btneditspell", kRight, Row(4), kButtonWidth, kButtonHeight,
                   "Spell Editor"),
      btneditsign(this, "btneditsign", kRight, Row(5), kButtonWidth, kButtonHeight, "Sign Editor"),
      btnmotd(this, "btnmotd", kRight, Row(6), kButtonWidth, kButtonHeight, "MOTD Editor"),
      btnkick(this, "btnkick", kRight, Row(7), kButtonWidth, kButtonHeight, "Kick"),
      btnJail(this, "btnJail", kRight, Row(8), kButtonWidth, kButtonHeight, "Jail"),
      txtReason(this, "txtReason", kLeft, Row(9), 200, 20),
      chkGrid(this, "chkGrid", kLeft, Row(9) + 24, 200, 20, "Show Map Grid"),
      btnclose(this, "btnclose", kLeft, Row(9) + 48, 200, kButtonHeight, "Exit") {
    SetCaption("Admin Panel");
    SetClientSize(216, Row(9) + 80);
    setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint);
    setStyleSheet(
        "frmEditor { background-color: #222222; } QLineEdit { background-color: #C0C0C0; }");
    for (pf::TextBox* box : {&txtPlayer, &txtMap, &txtAccess, &txtReason})
        box->setAlignment(Qt::AlignCenter);
    lblsprite.SetForeColor(Qt::white);
    chkGrid.setStyleSheet("color: white;");
    scrlSprite.SetMin(0);
    scrlSprite.SetMax(500);
    txtPlayer.SetText("Player");
    txtMap.SetText("Map Number");
    txtAccess.SetText("Access Number");
    txtReason.SetText("Reason");
    btnclose.Click = [this] { Hide(); };
}

}  // namespace forms

forms::frmEditor& frmEditor() {
    return pf::Use<forms::frmEditor>();
}
