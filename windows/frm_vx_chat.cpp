// The game window's chat area besides typing: the layouts of the chat box and the fight log, the
// chat bar's labels, the markup help, the chat line's menu and the player list's buttons.
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QPalette>
#include <string>

#include "core/settings.h"
#include "core/social_messages.h"
#include "engine/chat_line.h"
#include "engine/chat_output.h"
#include "engine/slash_commands.h"
#include "platform/runtime.h"
#include "platform/text_codec.h"
#include "windows/buddy_list.h"
#include "windows/chat_boxes.h"
#include "windows/frm_buddy_list.h"
#include "windows/frm_item_info.h"
#include "windows/frm_vx.h"

namespace forms {

namespace {

constexpr int kRightButton = 2;
constexpr long kColourRefusal = 12;

// The chat box's left edge never moves; the layouts place the bar and the fight log from it.
constexpr int kBothChatWidth = 412;
constexpr int kBothBarLeft = 688;
constexpr int kBothFightLeft = 707;
constexpr int kBothFightWidth = 265;
constexpr int kChatOnlyWidth = 677;
constexpr int kChatOnlyBarLeft = 952;
constexpr int kFightOnlyWidth = 680;

const QColor kWhite(255, 255, 255);
const QColor kScriptBack(29, 29, 29);

// The markup tags of the chat output, as the help box explains them.
constexpr const char* kMarkupHelp =
    "<b>- Blue\r\n<g>- Green\r\n<r>- Red\r\n<y>- Yellow\r\n<br>- Brown\r\n<c>- Cyan\r\n"
    "<m>- Magenta\r\n<bb>- Bright Blue\r\n<rb>- Bright Red\r\n<bold>- Bold\r\n<italic>- Italic";

void SetLeft(QWidget& widget, int left) {
    widget.move(left, widget.y());
}

void SetWidth(QWidget& widget, int width) {
    widget.resize(width, widget.height());
}

}  // namespace

void frmVX::CreateChatControls() {
    struct BarLabel {
        pf::Label* label;
        const char* tip;
    };
    for (const BarLabel& bar :
         {BarLabel{&lblQuestion, "Get Help!"}, BarLabel{&Label10, "Close Descriptions"},
          BarLabel{&Label11, "Reset All Chats"}, BarLabel{&lblChatBarRight, "Show Chat"},
          BarLabel{&lblChatBarBoth, "Show Chat and Fight Log"},
          BarLabel{&lblChatBarLeft, "Show Fight Log"}}) {
        bar.label->SetForeColor(kWhite);
        bar.label->SetFont("Verdana", 6.75, true);
        bar.label->setAlignment(Qt::AlignCenter);
        bar.label->SetToolTip(bar.tip);
    }

    picChatScript.SetBackColor(kScriptBack);
    Label7.SetForeColor(QColor(0, 192, 0));
    Label7.SetFont("Verdana", 9.75, true);
    Label7.setAlignment(Qt::AlignCenter);
    QFont helpFont("Verdana");
    helpFont.setPointSizeF(8.25);
    helpFont.setItalic(true);
    Text1.setFont(helpFont);
    QPalette helpPalette = Text1.palette();
    helpPalette.setColor(QPalette::Base, kScriptBack);
    helpPalette.setColor(QPalette::Text, kWhite);
    Text1.setPalette(helpPalette);
    Text1.SetText(kMarkupHelp);
    Text1.SetLocked(true);
    Label9.SetForeColor(QColor(255, 0, 0));
    Label9.SetFont("Verdana", 12.75, true);
    Label9.setAlignment(Qt::AlignCenter);

    MesParty.SetToolTip("Invite to party");
    MesProfile.SetToolTip("View Character Profile");
    MesPM.SetToolTip("Personal Messege");
    MesBuddy.SetToolTip("Add to Buddylist");

    // The chat line's own menu never shows: the right button opens the chat menu instead.
    txtSayMsg.setContextMenuPolicy(Qt::NoContextMenu);
}

void frmVX::WireChatEvents() {
    lblChatBarBoth.Click = [this] { lblChatBarBoth_Click(); };
    lblChatBarRight.Click = [this] { lblChatBarRight_Click(); };
    lblChatBarLeft.Click = [this] { lblChatBarLeft_Click(); };
    Label11.Click = [this] { Label11_Click(); };
    Label10.Click = [this] { Label10_Click(); };
    lblQuestion.Click = [this] { lblQuestion_Click(); };
    Label9.Click = [this] { Label9_Click(); };
    txtSayMsg.MouseDown = [this](int button, int shift, int x, int y) {
        txtSayMsg_MouseDown(button, shift, x, y);
    };
    mnuLastSaid.Click = [this] { mnuLastSaid_Click(); };
    mnuCopy.Click = [this] { mnuCopy_Click(); };
    mnuPaste.Click = [this] { mnuPaste_Click(); };
    mnuGlobal.Click = [this] { mnuGlobal_Click(); };
    mnuAuction.Click = [this] { mnuAuction_Click(); };
    mnuEmote.Click = [this] { mnuEmote_Click(); };
    treeUsers.DblClick = [this] { treeUsers_DblClick(); };
    MesPM.Click = [this] { MesPM_Click(); };
    MesParty.Click = [this] { MesParty_Click(); };
    MesBuddy.Click = [this] { MesBuddy_Click(); };
    MesProfile.Click = [this] { MesProfile_Click(); };
}

// Each layout sets only its own values: what it leaves out keeps what an earlier one gave it.
void frmVX::lblChatBarBoth_Click() {
    SetWidth(txtDefault, kBothChatWidth);
    txtDefault.setVisible(true);
    picChatBar.Move(kBothBarLeft, picChatBar.Top());
    SetLeft(txtFight, kBothFightLeft);
    SetWidth(txtFight, kBothFightWidth);
    txtFight.setVisible(true);
}

void frmVX::lblChatBarRight_Click() {
    SetWidth(txtDefault, kChatOnlyWidth);
    txtDefault.setVisible(true);
    picChatBar.Move(kChatOnlyBarLeft, picChatBar.Top());
    txtFight.setVisible(false);
}

void frmVX::lblChatBarLeft_Click() {
    txtDefault.setVisible(false);
    picChatBar.Move(txtDefault.x(), picChatBar.Top());
    SetLeft(txtFight, txtDefault.x() + picChatBar.Width());
    SetWidth(txtFight, kFightOnlyWidth);
    txtFight.setVisible(true);
}

void frmVX::Label11_Click() {
    ClearChatBoxes();
}

// Only the shared item information window closes; the description windows opened apart stay.
void frmVX::Label10_Click() {
    forms::frmItemInfo& shared = ::frmItemInfo();
    shared.Hide();
    pf::Unload(shared);
}

void frmVX::lblQuestion_Click() {
    picChatScript.SetVisible(true);
    ShowHelpText();
}

void frmVX::Label9_Click() {
    picChatScript.SetVisible(false);
}

// The line is disabled while its menu is open, and takes the focus back afterwards.
void frmVX::txtSayMsg_MouseDown(int button, int shift, int x, int y) {
    if (button != kRightButton) return;
    QPoint at = txtSayMsg.mapTo(this, QPoint(x, y));
    int selStart = txtSayMsg.selectionStart();
    int selLength = txtSayMsg.selectionLength();
    txtSayMsg.SetEnabled(false);
    // Losing the focus drops the selection, which the menu's Copy and Paste act on.
    if (selStart >= 0) txtSayMsg.setSelection(selStart, selLength);
    pf::PopupMenu(mnuChatMenu, *this, at.x(), at.y());
    txtSayMsg.SetEnabled(true);
    txtSayMsg.SetFocus();
}

void frmVX::mnuLastSaid_Click() {
    txtSayMsg.SetText(rt::Trim(txtSayMsg.Text()) + rt::Trim(LastSaid));
}

// With nothing selected the clipboard is left empty.
void frmVX::mnuCopy_Click() {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(txtSayMsg.selectedText());
}

void frmVX::mnuPaste_Click() {
    txtSayMsg.insert(QApplication::clipboard()->text());
}

void frmVX::mnuGlobal_Click() {
    txtSayMsg.SetText("'Enter messege here");
}

void frmVX::mnuAuction_Click() {
    txtSayMsg.SetText("\"Enter auction here");
}

void frmVX::mnuEmote_Click() {
    txtSayMsg.SetText("-Enter emote here");
}

void frmVX::treeUsers_DblClick() {
    long node = treeUsers.SelectedNode();
    if (node == 0) return;
    txtSayMsg.SetText("!" + treeUsers.NodeText(node) + " ");
}

void frmVX::MesPM_Click() {
    long node = treeUsers.SelectedNode();
    if (node == 0) {
        AddChatText("You have an invalid target!", kColourRefusal);
        return;
    }
    txtSayMsg.SetText("!" + treeUsers.NodeText(node));
    // The player list keeps the focus after its node was picked; the message is typed next.
    txtSayMsg.SetFocus();
    txtSayMsg.SetSelStart(static_cast<long>(txtSayMsg.Text().size()));
}

void frmVX::MesParty_Click() {
    long node = treeUsers.SelectedNode();
    if (node == 0) {
        AddChatText("You have an invalid target!", kColourRefusal);
        return;
    }
    std::string name = rt::Trim(treeUsers.NodeText(node));
    if (!name.empty()) SendParty(name);
}

void frmVX::MesBuddy_Click() {
    long node = treeUsers.SelectedNode();
    if (node == 0) {
        AddChatText("You have an invalid target!", kColourRefusal);
        return;
    }
    AddBuddy(rt::Trim(treeUsers.NodeText(node)));
    // Owned by the game window, so a click in play does not bury it.
    if (!::frmBuddyList().Visible()) ::frmBuddyList().Show(*this);
}

// Asks for the profile whoever is selected.
void frmVX::MesProfile_Click() {
    SendGetPlayerProfile();
}

}  // namespace forms
