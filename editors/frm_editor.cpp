// The admin panel.
#include "editors/frm_editor.h"

#include <QPointer>
#include <limits>
#include <optional>
#include <string>

#include "core/link.h"
#include "core/players.h"
#include "core/staff_messages.h"
#include "editors/editor_fields.h"
#include "editors/frm_map_editor.h"
#include "editors/frm_motd.h"
#include "engine/chat_output.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "windows/frm_vx.h"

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

constexpr long kColourRefusal = 12;
constexpr long kOwnerLevel = 6;

// Which levels a button allows: most from a level up, but some are not thresholds.
struct Levels {
    long from;
    long to = kOwnerLevel;
    // A level inside from..to that is refused all the same.
    long except1 = -1;
    long except2 = -1;
    bool Allow(long level) const {
        return level >= from && level <= to && level != except1 && level != except2;
    }
};

constexpr Levels kNpcAndShopLevels{3, kOwnerLevel, 4, 5};

// Read at every click, from the row the account logged in with.
bool Allowed(Levels levels) {
    if (levels.Allow(StaffAccess())) return true;
    AddChatText("You are not authorized to carry out that action", kColourRefusal);
    return false;
}

std::string NameIn(const pf::TextBox& box) {
    return rt::Trim(box.Text());
}

// The number at the start of the box, rounded; a number outside the field's range, or too large to
// hold at all, is refused by the field's name, never wrapped, cut or read as 0.
std::optional<double> NumberIn(const pf::TextBox& box, const char* field, double low, double high) {
    const double value = *editors::ReadNumber(box.Text(), editors::Reading::LeadingNumber);
    if (editors::InRange(value, low, high)) return value;
    AddChatText(std::string(field) + " is out of range.", kColourRefusal);
    return std::nullopt;
}

void SendBare(std::string_view name) {
    SendToServer(BuildMessage(name, {}));
}

}  // namespace

frmEditor::frmEditor(pf::FormKey)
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
        "QWidget#frmEditor { background-color: #222222; } QLineEdit { background-color: #C0C0C0; "
        "}");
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
    // One change at the end of a drag, not one for every step of it.
    scrlSprite.setTracking(false);
    btnclose.Click = [this] { Hide(); };
    btnWarptome.Click = [this] { btnWarptome_Click(); };
    btnWarpto.Click = [this] { btnWarpto_Click(); };
    btnWarpmeTo.Click = [this] { btnWarpmeTo_Click(); };
    btnChangeIndex.Click = [this] { btnChangeIndex_Click(); };
    btnSetAccess.Click = [this] { btnSetAccess_Click(); };
    btnMapreport.Click = [this] { btnMapreport_Click(); };
    btnRespawn.Click = [this] { btnRespawn_Click(); };
    btnBan.Click = [this] { btnBan_Click(); };
    btnBanlist.Click = [this] { btnBanlist_Click(); };
    btnMapeditor.Click = [this] { btnMapeditor_Click(); };
    btnedititem.Click = [this] { btnedititem_Click(); };
    btnEditNPC.Click = [this] { btnEditNPC_Click(); };
    btnEditShops.Click = [this] { btnEditShops_Click(); };
    btneditspell.Click = [this] { btneditspell_Click(); };
    btneditsign.Click = [this] { btneditsign_Click(); };
    btnmotd.Click = [this] { btnmotd_Click(); };
    btnkick.Click = [this] { btnkick_Click(); };
    btnJail.Click = [this] { btnJail_Click(); };
    scrlSprite.Change = [this] { scrlSprite_Change(); };
}

void frmEditor::btnkick_Click() {
    if (Allowed({1})) SendKickPlayer(NameIn(txtPlayer), NameIn(txtReason));
}

void frmEditor::btnBan_Click() {
    if (Allowed({3})) SendBanPlayer(NameIn(txtPlayer), NameIn(txtReason));
}

void frmEditor::btnBanlist_Click() {
    if (Allowed({3})) SendBanList();
}

void frmEditor::btnSetAccess_Click() {
    if (!Allowed({3})) return;
    std::optional<double> access = NumberIn(txtAccess, "Access Number", 0, 255);
    if (access) SendSetAccess(NameIn(txtPlayer), static_cast<std::uint8_t>(*access));
}

void frmEditor::btnJail_Click() {
    if (Allowed({3})) SendJailPlayer(NameIn(txtPlayer));
}

void frmEditor::btnWarpto_Click() {
    if (!Allowed({2})) return;
    std::optional<double> map =
        NumberIn(txtMap, "Map Number", std::numeric_limits<std::int32_t>::min(),
                 std::numeric_limits<std::int32_t>::max());
    if (map) SendWarpTo(static_cast<std::int32_t>(*map));
}

void frmEditor::btnWarpmeTo_Click() {
    if (Allowed({2})) SendWarpMeTo(NameIn(txtPlayer));
}

void frmEditor::btnWarptome_Click() {
    if (Allowed({4})) SendWarpToMe(NameIn(txtPlayer));
}

// The server answers the second request with the map list.
void frmEditor::btnMapreport_Click() {
    if (!Allowed({2})) return;
    SendBare("mapreport");
    SendBare("requestmaplist");
}

// The server's "editmap" answer starts the editing; the tool window is up before it comes.
void frmEditor::btnMapeditor_Click() {
    if (!Allowed({2})) return;
    Hide();
    QPointer<forms::frmMapEditor> mapEditor(&::frmMapEditor());
    mapEditor->Show(::frmVX());
    SendRequestEditMap();
    ::frmVX().UseCustomCursor(false);
    // Sending yields: the tool window may have been closed meanwhile.
    if (mapEditor && StaffAccess() == kOwnerLevel) mapEditor->optItem.show();
}

void frmEditor::btnedititem_Click() {
    if (Allowed({4})) SendRequestEditItem();
}

void frmEditor::btnEditNPC_Click() {
    if (Allowed(kNpcAndShopLevels)) SendRequestEditNpc();
}

void frmEditor::btnEditShops_Click() {
    if (Allowed(kNpcAndShopLevels)) SendRequestEditShop();
}

void frmEditor::btneditspell_Click() {
    if (Allowed({5})) SendRequestEditSpell();
}

void frmEditor::btneditsign_Click() {
    if (Allowed({4})) SendRequestEditSign();
}

void frmEditor::btnmotd_Click() {
    if (!Allowed({kOwnerLevel})) return;
    forms::frmMOTD& motd = ::frmMOTD();
    motd.Show();
    motd.raise();
}

void frmEditor::btnRespawn_Click() {
    if (Allowed({kOwnerLevel})) SendMapRespawn();
}

// Looks at the world as another row of the player list sees it, and asks for the map afresh.
// Staff rights stay those of the account that logged in.
void frmEditor::btnChangeIndex_Click() {
    if (!Allowed({1})) return;
    std::string answer = rt::Trim(pf::InputBox("Which Index?", "Choose Chr Index", ""));
    // Only a whole row number of the player list: a cancelled box or any other answer changes
    // nothing and asks for nothing.
    if (answer.empty() || answer.size() > 9) return;
    if (answer.find_first_not_of("0123456789") != std::string::npos) return;
    long row = static_cast<long>(rt::TypedNumber(answer));
    if (!Players.InRange(row)) return;
    OwnIndex = row;
    SendToServer(BuildMessage("needmap", {"yes"}));
}

void frmEditor::scrlSprite_Change() {
    const int sprite = scrlSprite.Value();
    lblsprite.SetCaption(rt::NumberText(sprite));
    if (StaffAccess() >= 3) {
        SendSetSprite(sprite);
    } else {
        pf::MsgBox("Not high enough access level.", pf::Buttons::Ok, pf::Icon::None, "Brindlewood");
    }
}

}  // namespace forms

forms::frmEditor& frmEditor() {
    return pf::Use<forms::frmEditor>();
}
