// The guild panel: its controls, the guild commands, the guild chat line and the refresh timers.
#include "windows/frm_guilds.h"

#include <QEvent>
#include <QFont>
#include <array>
#include <functional>
#include <string_view>

#include "core/chat_messages.h"
#include "core/link.h"
#include "core/players.h"
#include "core/settings.h"
#include "platform/form_picture.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

namespace forms {

namespace {

// Runs the guild panel: lays out its controls, sends the guild commands to the server and carries
// the guild chat line. The constructor calls Layout and then WireEvents; Form_Load fills the hit
// list and the war board and starts tmrGuild. From there tmrGuild and tmrGuild2 switch each other
// on in turn, which refreshes the captions and rank controls about once a minute until the panel
// is found hidden. The commands share the name, guild and rank boxes and read them at the moment
// of the click. ProtectedNames supplies the names from the setup file, and the guild status
// command refuses the first of them.
constexpr const char* kTitle = "Brindlewood";
constexpr int kEnter = 13;
constexpr int kBackspace = 8;
// Ranks 1 to 7 take indexes 4 to 10 of lblGuildstuff, the gap that Layout's caption table leaves
// between 3 and 11.
constexpr int kFirstLegend = 4;
constexpr std::array<std::string_view, 7> kRankLegend = {
    "1- Trainee", "2- Soldier", "3- Captian", " 4- Hero", "5- Master", " 6- Lord", "7- Dark Lord"};
// A rank above this may warn players; in a guild, a rank of this or below loses the rank controls.
constexpr long kWarningRank = 5;
// In a guild, rank 4 loses the rank controls, rank 5 keeps them but cannot warn, and rank 6 has
// both.
constexpr long kHighestHiddenRank = 4;

// The names the game is delivered with: the guild lord first.
constexpr std::array<std::string_view, 2> kDeliveredProtectedNames = {"Brindlewood", "Admin"};

const QColor kBoxBack(34, 34, 34);
const QColor kListText(224, 224, 224);

void StyleBox(QWidget& box, const QColor& text, const char* family, double points) {
    box.setStyleSheet(QString("background-color: rgb(%1, %2, %3); color: rgb(%4, %5, %6);")
                          .arg(kBoxBack.red())
                          .arg(kBoxBack.green())
                          .arg(kBoxBack.blue())
                          .arg(text.red())
                          .arg(text.green())
                          .arg(text.blue()));
    QFont font(family);
    // Sizes such as 8.25 and 9.75 are fractional, which the whole-number size of QFont's
    // constructor cannot hold.
    font.setPointSizeF(points);
    font.setBold(true);
    box.setFont(font);
}

// Sets the font alone; unlike StyleBox it leaves the colours as they are.
void StyleButton(QWidget& button, const char* family, double points) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(true);
    button.setFont(font);
}

void StyleLabel(pf::Label& label, double points, bool centred) {
    label.SetForeColor(Qt::white);
    label.SetFont("Arial", points, true);
    if (centred) label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

// The rich text box has no control events of its own: its focus is watched here.
class FocusWatcher : public QObject {
public:
    // The owner becomes the QObject parent: it deletes the watcher along with itself, and it is
    // the object that eventFilter hands to RunHandler.
    FocusWatcher(QObject* owner, std::function<void()> gotFocus)
        : QObject(owner), gotFocus_(std::move(gotFocus)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) pf::RunHandler(parent(), gotFocus_);
        // Returning false lets the event travel on to the watched box; true would swallow it, and
        // the box would miss its own events.
        return false;
    }

private:
    std::function<void()> gotFocus_;
};

void ShowRefusal(const std::string& text, pf::Icon icon = pf::Icon::None) {
    pf::MsgBox(text, pf::Buttons::Ok, icon, kTitle);
}

}  // namespace

frmGuilds::frmGuilds(pf::FormKey)
    : pf::Form("frmGuilds"),
      lblCharRate(this, "lblCharRate", 0, 120, 271, 21),
      lblGuildRate(this, "lblGuildRate", 272, 120, 271, 21),
      txtName(this, "txtName", 16, 160, 160, 21),
      txtGuild(this, "txtGuild", 192, 160, 160, 21),
      txtAccess(this, "txtAccess", 368, 160, 25, 21),
      cmdAccess(this, "cmdAccess", 400, 160, 96, 21, "Set Rank"),
      cmdMember(this, "cmdMember", 16, 184, 160, 16, "Add Member"),
      cmdDisown(this, "cmdDisown", 16, 200, 160, 16, "Disown Member"),
      cmdIssueWarning(this, "cmdIssueWarning", 16, 216, 160, 16, "Issue Warning"),
      cmdTrainee(this, "cmdTrainee", 16, 232, 160, 16, "Invite a Trainee"),
      Command1(this, "Command1", 192, 184, 160, 16, "Create Guild!"),
      cmdLeave(this, "cmdLeave", 192, 200, 160, 16, "Leave Guild!"),
      cmdGuildStatus(this, "cmdGuildStatus", 192, 216, 160, 16, "Guild Status"),
      txtsayguildmsg(this, "txtsayguildmsg", 32, 392, 369, 21),
      txtGuildChat(this, "txtGuildChat", 32, 416, 369, 83),
      lstMembers(this, "lstMembers", 410, 392, 110, 107),
      cmdHelp(this, "cmdHelp", 410, 368, 110, 21, "Get Help"),
      HitListPlayer(this, "HitListPlayer", 32, 276, 73, 19),
      EnterPlayerToHitListBtn(this, "EnterPlayerToHitListBtn", 108, 276, 40, 19, "Add"),
      loadhitlist(this, "loadhitlist", 150, 276, 56, 19, "Reload"),
      hitlistreset(this, "hitlistreset", 208, 276, 57, 19, "RESET"),
      HitListList(this, "HitListList", 32, 296, 233, 80),
      Command4(this, "Command4", 280, 276, 60, 19, "Add"),
      Command3(this, "Command3", 344, 276, 80, 19, "Reload"),
      Command2(this, "Command2", 428, 276, 85, 19, "RESET"),
      GuildHitListPlayer(this, "GuildHitListPlayer", 280, 298, 70, 19),
      GuildHitListEnemy(this, "GuildHitListEnemy", 368, 298, 70, 19),
      GuildHitListDate(this, "GuildHitListDate", 452, 298, 61, 19),
      GuildHitListList(this, "GuildHitListList", 280, 320, 233, 54),
      tmrGuild(this, "tmrGuild", 1000),
      tmrGuild2(this, "tmrGuild2", 60000) {
    SetCaption("Brindlewood Guild Panel");
    SetClientSize(543, 526);
    // A fixed dialog frame with its close box only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetStartPosition(StartPosition::CentreScreen);
    pf::SetFormBackColor(*this, Qt::black);
    QFont font("Verdana");
    font.setPointSizeF(8.25);
    setFont(font);
    // Layout creates the lblGuildstuff labels, which tmrGuild_Timer later writes to by index, so
    // they must exist before a tick can run.
    Layout();
    WireEvents();
}

void frmGuilds::Layout() {
    struct Caption {
        long index;
        int x, y, width, height;
        std::string_view text;
        double points;
    };
    // The indexes are fixed, since tmrGuild_Timer rewrites 3, 12 and 13 by number. Indexes 4 to 10
    // are left for the legend and 16 for the note at the foot.
    const Caption captions[] = {
        {0, 16, 144, 160, 17, "Player Name", 11.25},
        {1, 192, 144, 160, 17, "Guild Name", 11.25},
        {2, 368, 144, 160, 17, "Guild Rank", 11.25},
        {3, 0, 96, 543, 33, "Guild Panel", 20.25},
        {11, 32, 376, 369, 17, "Global Guild Chat", 11.25},
        {12, 32, 256, 233, 17, "Your HitList", 9},
        {13, 280, 256, 233, 17, "Guild War Book", 9},
        {14, 350, 298, 18, 19, "VS", 9},
        {15, 438, 298, 14, 19, "@", 9},
    };
    for (const Caption& c : captions) {
        lblGuildstuff.Create(c.index, this, "lblGuildstuff", c.x, c.y, c.width, c.height, c.text);
        // Captions 11, 12 and 13 head the chat, the hit list and the war board and keep the
        // label's own alignment; the others are centred.
        StyleLabel(lblGuildstuff(c.index), c.points,
                   c.index != 11 && c.index != 12 && c.index != 13);
    }
    // The legend: four ranks beside the rank box, three beside "Set Rank".
    for (long rank = 1; rank <= 7; ++rank) {
        // Rank 6, for example, gets index 4 + 6 - 1 = 9, column 1 and row 1, so its label stands
        // at x 368 + 80 = 448 and y 184 + 13 = 197, with the text kRankLegend[5].
        long index = kFirstLegend + rank - 1;
        int column = rank <= 4 ? 0 : 1;
        int row = static_cast<int>(rank <= 4 ? rank - 1 : rank - 5);
        lblGuildstuff.Create(index, this, "lblGuildstuff", 368 + 80 * column, 184 + 13 * row, 80,
                             13, kRankLegend[rank - 1]);
        StyleLabel(lblGuildstuff(index), 9, false);
    }
    lblGuildstuff.Create(16, this, "lblGuildstuff", 0, 504, 543, 17,
                         "NOTE: Creating a guild costs 150,000 soverign coins, inviting members "
                         "costs 10,000 soverign coins");
    lblGuildstuff(16).SetForeColor(Qt::white);
    lblGuildstuff(16).SetFont("Verdana", 6.75, true);
    lblGuildstuff(16).setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (pf::Label* rating : {&lblCharRate, &lblGuildRate}) StyleLabel(*rating, 12, true);

    txtName.SetText("Player Name");
    txtName.SetMaxLength(25);
    txtGuild.SetText("Guild Name");
    txtGuild.SetMaxLength(12);
    txtAccess.SetText("6");
    // With one character allowed and txtAccess_KeyPress refusing anything but digits, typing gives
    // a rank from 0 to 9.
    txtAccess.SetMaxLength(1);
    txtAccess.setAlignment(Qt::AlignHCenter);
    txtsayguildmsg.SetMaxLength(56);
    for (pf::TextBox* box :
         {&HitListPlayer, &GuildHitListPlayer, &GuildHitListEnemy, &GuildHitListDate})
        box->SetMaxLength(25);
    for (pf::TextBox* box : {&txtName, &txtGuild, &txtAccess, &HitListPlayer, &GuildHitListPlayer,
                             &GuildHitListEnemy, &GuildHitListDate})
        StyleBox(*box, Qt::white, "Verdana", 9.75);
    StyleBox(txtsayguildmsg, Qt::white, "Verdana", 9);
    StyleBox(txtGuildChat, Qt::white, "Verdana", 9);
    txtGuildChat.setToolTip("Welcome to Guild Chat!");
    // The player writes in txtsayguildmsg instead, and txtGuildChat_GotFocus moves the focus there
    // when this box receives it.
    txtGuildChat.setReadOnly(true);
    for (pf::ListBox* list : {&HitListList, &GuildHitListList})
        StyleBox(*list, kListText, "Verdana", 8.25);
    StyleBox(lstMembers, kListText, "Arial", 8.25);
    for (const char* line : {"Member list", "(Not released ", "until Dev)"})
        lstMembers.AddItem(line);

    for (pf::CommandButton* button :
         {&cmdAccess, &cmdMember, &cmdDisown, &cmdIssueWarning, &cmdTrainee, &Command1, &cmdLeave,
          &cmdGuildStatus, &EnterPlayerToHitListBtn, &loadhitlist, &Command4, &Command3})
        StyleButton(*button, "Comic Sans MS", 9);
    StyleButton(hitlistreset, "Verdana", 6);
    StyleButton(Command2, "Verdana", 6);
    StyleButton(cmdHelp, "Verdana", 8.25);
    cmdTrainee.SetVisible(false);
    cmdHelp.SetVisible(false);
}

void frmGuilds::WireEvents() {
    Command1.Click = [this] { Command1_Click(); };
    cmdMember.Click = [this] { cmdMember_Click(); };
    cmdTrainee.Click = [this] { cmdTrainee_Click(); };
    cmdDisown.Click = [this] { cmdDisown_Click(); };
    cmdLeave.Click = [this] { cmdLeave_Click(); };
    cmdAccess.Click = [this] { cmdAccess_Click(); };
    cmdIssueWarning.Click = [this] { cmdIssueWarning_Click(); };
    cmdGuildStatus.Click = [this] { cmdGuildStatus_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
    txtAccess.KeyPress = [this](int& keyAscii) { txtAccess_KeyPress(keyAscii); };
    txtsayguildmsg.KeyPress = [this](int& keyAscii) { txtsayguildmsg_KeyPress(keyAscii); };
    txtGuildChat.installEventFilter(new FocusWatcher(this, [this] { txtGuildChat_GotFocus(); }));
    tmrGuild.Tick = [this] { tmrGuild_Timer(); };
    tmrGuild2.Tick = [this] { tmrGuild2_Timer(); };

    EnterPlayerToHitListBtn.Click = [this] { EnterPlayerToHitListBtn_Click(); };
    loadhitlist.Click = [this] { loadhitlist_Click(); };
    hitlistreset.Click = [this] { hitlistreset_Click(); };
    HitListList.DblClick = [this] { HitListList_DblClick(); };
    Command4.Click = [this] { Command4_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

// The message handling touches the panel early, so this runs whenever the panel is first used,
// shown or not.
void frmGuilds::Form_Load() {
    pf::LoadFormPicture(*this, "graphics\\bg.jpg");
    FillHitList();
    FillWarBoard();
    // The captions wait for the first tick, a second after loading. If the panel is still hidden
    // by then, that tick stops both timers instead of refreshing.
    tmrGuild.SetEnabled(true);
}

// The boxes go out exactly as they stand, placeholders included: the server judges them. Nothing
// here checks rank, gold or membership; the server decides every command.
void frmGuilds::Command1_Click() {
    SendToServer(BuildMessage("MAKEGUILD", {txtName.Text(), txtGuild.Text()}));
}

void frmGuilds::cmdMember_Click() {
    SendToServer(BuildMessage("GUILDMEMBER", {txtName.Text()}));
}

void frmGuilds::cmdTrainee_Click() {
    SendToServer(BuildMessage("GUILDTRAINEE", {txtName.Text()}));
}

void frmGuilds::cmdDisown_Click() {
    SendToServer(BuildMessage("GUILDDISOWN", {txtName.Text()}));
}

void frmGuilds::cmdLeave_Click() {
    // Carries no fields, so what stands in the boxes plays no part in leaving.
    SendToServer(BuildMessage("GUILDLEAVE", {}));
}

void frmGuilds::cmdAccess_Click() {
    SendToServer(BuildMessage("GUILDCHANGEACCESS", {txtName.Text(), txtAccess.Text()}));
}

// The rank test only spares the player a pointless request; the server decides who may warn.
void frmGuilds::cmdIssueWarning_Click() {
    if (GetPlayerGuildAccess(OwnIndex) > kWarningRank) {
        // A warning goes out through SendPlayerMsg with a fixed text, not as a guild command of
        // its own. The name is trimmed here, while the guild commands send it as typed.
        SendPlayerMsg("You have been issued a Guild Warning!", rt::Trim(txtName.Text()));
    } else {
        ShowRefusal("You need a higher rank to issue warnings...");
    }
}

void frmGuilds::cmdGuildStatus_Click() {
    // Lower case serves the comparison below and is also what gets sent: " Bob " reaches the
    // server as "bob".
    std::string name = rt::ToLower(rt::Trim(txtName.Text()));
    if (name.empty()) {
        ShowRefusal("Please enter a name...");
        return;
    }
    // front() needs a list that is not empty, which ProtectedNames ensures by falling back to the
    // delivered names. Only the first name is refused; later ones can still be looked up.
    if (name == rt::ToLower(ProtectedNames().front())) {
        ShowRefusal("You cannot search your lord.");
        return;
    }
    SendToServer(BuildMessage("playerinforequest", {name}));
}

void frmGuilds::cmdHelp_Click() {
    ShowRefusal("The Help Section is not currently done, for now, refer to the Game guide.");
}

void frmGuilds::txtAccess_KeyPress(int& keyAscii) {
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == kBackspace) return;
    // Zero drops the character before it reaches the box. Backspace was let through above so that
    // a rank can be corrected.
    keyAscii = 0;
    ShowRefusal("Guild Rank Levels can ONLY be set to Numbers!", pf::Icon::Critical);
}

// The own line is shown only when the server sends it back.
void frmGuilds::txtsayguildmsg_KeyPress(int& keyAscii) {
    if (keyAscii != kEnter) return;
    std::string line = txtsayguildmsg.Text();
    // Trim serves only as the test for a blank line: the text is sent with its spaces as typed. A
    // blank line is not sent but is still cleared below.
    if (!rt::Trim(line).empty()) {
        SendGuildMsg(line);
        keyAscii = 0;
    }
    txtsayguildmsg.SetText("");
}

void frmGuilds::txtGuildChat_GotFocus() {
    txtsayguildmsg.SetFocus();
}

void frmGuilds::tmrGuild_Timer() {
    // Stopping both timers ends the cycle, because neither tick handler will run to start the
    // other. It takes a new SetEnabled(true) on one of them, as in Form_Load, to resume it.
    if (!Visible()) {
        tmrGuild.SetEnabled(false);
        tmrGuild2.SetEnabled(false);
        return;
    }
    std::string name = GetPlayerName(OwnIndex);
    lblGuildstuff(3).SetCaption(name + "'s Guild Book");
    lblGuildstuff(12).SetCaption(name + "'s Personal HitList");
    lblGuildstuff(13).SetCaption(name + "'s Guild War Board");
    // An empty guild name means no guild, and such a player keeps both controls whatever the rank
    // says. The rank counts only for members: 4 hides the controls, 5 does not.
    if (!GetPlayerGuild(OwnIndex).empty() && GetPlayerGuildAccess(OwnIndex) <= kHighestHiddenRank) {
        cmdAccess.SetVisible(false);
        txtAccess.SetVisible(false);
    }
    // Just one of the two timers runs at a time. The 60 second wait of tmrGuild2 and the 1 second
    // of tmrGuild add up to a refresh about every 61 seconds.
    tmrGuild2.SetEnabled(true);
    tmrGuild.SetEnabled(false);
}

// Refreshes nothing itself: it re-arms tmrGuild, whose tick a second later checks visibility and
// does the work.
void frmGuilds::tmrGuild2_Timer() {
    tmrGuild.SetEnabled(true);
    tmrGuild2.SetEnabled(false);
}

}  // namespace forms

forms::frmGuilds& frmGuilds() {
    return pf::Use<forms::frmGuilds>();
}

// The result holds at least one name, because the delivered pair stands in when the setting yields
// none. Order matters, as callers may take the first name for the guild lord. The setup file is
// read again on each call, so an edited setting needs no restart.
std::vector<std::string> ProtectedNames() {
    std::vector<std::string> names;
    std::string stored = ReadIniValue("SETUP", "ProtectedNames", SetupIniPath());
    std::size_t start = 0;
    while (start <= stored.size()) {
        std::size_t comma = stored.find(',', start);
        // The end of the text closes the last name, and comma + 1 then lies past the size and ends
        // the loop. For "A,B" of size 3, the first pass takes "A" and moves start to 2; the second
        // finds no comma, takes "B" and sets start to 4.
        if (comma == std::string::npos) comma = stored.size();
        std::string name = rt::Trim(std::string_view(stored).substr(start, comma - start));
        // Blank pieces are dropped, so "A,,B" or a trailing comma adds no empty name, and a
        // setting of commas alone counts as empty.
        if (!name.empty()) names.push_back(name);
        start = comma + 1;
    }
    if (names.empty())
        names.assign(forms::kDeliveredProtectedNames.begin(),
                     forms::kDeliveredProtectedNames.end());
    return names;
}
