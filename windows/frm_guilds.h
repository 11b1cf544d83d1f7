// The guild panel: the guild commands sent to the server, the guild chat, the ratings, and the
// player's own hit list and guild war board kept in the settings.
#pragma once

#include <string>
#include <vector>

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/list_box.h"
#include "platform/rich_text.h"
#include "platform/timer.h"

namespace forms {

class frmGuilds : public pf::Form {
public:
    explicit frmGuilds(pf::FormKey);

    // 0..2 the box headings, 3 the title, 4..10 the rank legend, 11 the chat heading, 12 and 13
    // the list headings, 14 "VS", 15 "@", 16 the cost note.
    pf::ControlArray<pf::Label, 0, 16> lblGuildstuff;
    pf::Label lblCharRate;
    pf::Label lblGuildRate;
    pf::TextBox txtName;
    pf::TextBox txtGuild;
    pf::TextBox txtAccess;
    pf::CommandButton cmdAccess;
    pf::CommandButton cmdMember;
    pf::CommandButton cmdDisown;
    pf::CommandButton cmdIssueWarning;
    pf::CommandButton cmdTrainee;
    pf::CommandButton Command1;
    pf::CommandButton cmdLeave;
    pf::CommandButton cmdGuildStatus;
    pf::TextBox txtsayguildmsg;
    pf::RichTextBox txtGuildChat;
    pf::ListBox lstMembers;
    pf::CommandButton cmdHelp;

    // The personal hit list.
    pf::TextBox HitListPlayer;
    pf::CommandButton EnterPlayerToHitListBtn;
    pf::CommandButton loadhitlist;
    pf::CommandButton hitlistreset;
    pf::ListBox HitListList;
    // The guild war board.
    pf::CommandButton Command4;
    pf::CommandButton Command3;
    pf::CommandButton Command2;
    pf::TextBox GuildHitListPlayer;
    pf::TextBox GuildHitListEnemy;
    pf::TextBox GuildHitListDate;
    pf::ListBox GuildHitListList;

    pf::Timer tmrGuild;
    pf::Timer tmrGuild2;

    void Command1_Click();
    void cmdMember_Click();
    void cmdTrainee_Click();
    void cmdDisown_Click();
    void cmdLeave_Click();
    void cmdAccess_Click();
    void cmdIssueWarning_Click();
    void cmdGuildStatus_Click();
    void cmdHelp_Click();
    void txtAccess_KeyPress(int& keyAscii);
    void txtsayguildmsg_KeyPress(int& keyAscii);
    void txtGuildChat_GotFocus();
    void tmrGuild_Timer();
    void tmrGuild2_Timer();

    void EnterPlayerToHitListBtn_Click();
    void loadhitlist_Click();
    void hitlistreset_Click();
    void HitListList_DblClick();
    void Command4_Click();
    void Command3_Click();
    void Command2_Click();

protected:
    void Form_Load() override;

private:
    void Layout();
    void WireEvents();
    void FillHitList();
    void FillWarBoard();
};

}  // namespace forms

forms::frmGuilds& frmGuilds();

// The protected player names, the guild lord's first: the setting [SETUP] ProtectedNames, names
// separated by commas, or the names the game is delivered with when the setting is empty.
std::vector<std::string> ProtectedNames();
