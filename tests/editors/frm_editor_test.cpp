// The admin panel and the message-of-the-day editor, clicked as a staff player does: which access
// levels each button allows, what goes on the wire, and what a refusal says.
#include "editors/frm_editor.h"

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/players.h"
#include "editors/frm_map_editor.h"
#include "editors/frm_motd.h"
#include "platform/msgbox.h"
#include "support/message_boxes.h"
#include "support/play_fixture.h"

namespace {

using testsupport::ChatLine;
using testsupport::Wire;

// Compared as a whole, so a refusal must match in both its text and the number beside it.
const ChatLine kRefusal{"You are not authorized to carry out that action", 12};

// Opens the panel with its boxes filled and answers its input boxes from answer_, keeping each
// call in asked_. Tests press buttons, then compare what NewlySent and ChatLines return; checking
// both shows that a refused button also sent nothing.
class AdminPanelTest : public testsupport::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // answer_ is read when a box opens, not now, so a test may change it between two clicks.
        answers_.emplace([this](const pf::InputBoxCall& call) {
            asked_.push_back(call);
            return answer_;
        });
        forms::frmEditor& panel = frmEditor();
        panel.Show();
        // The outer blanks here and the letters after 12 are there to be dropped: the messages are
        // expected to carry "Ann", "spam", "12" and "5".
        panel.txtPlayer.SetText(" Ann ");
        panel.txtReason.SetText(" spam ");
        panel.txtMap.SetText("12abc");
        panel.txtAccess.SetText(" 5 ");
    }
    void TearDown() override {
        // The handler captures this fixture, so it is taken away while the fixture's members still
        // exist and before the base class tears down.
        answers_.reset();
        PlayFixture::TearDown();
    }

    // What went out since the last call.
    std::vector<std::string> NewlySent(std::size_t expected) {
        // Sent is asked for a running total. With 3 messages seen and 2 expected it is asked for
        // 5, and the fourth onwards are returned. Surplus messages in its result are returned too,
        // and so fail the caller's comparison.
        std::vector<std::string> all = Sent(seen_ + expected);
        std::vector<std::string> fresh(all.begin() + static_cast<long>(seen_), all.end());
        // Set to what really came, not to what was expected, so one mismatch does not shift the
        // later checks.
        seen_ = all.size();
        return fresh;
    }

    // Serves the ChangeChr row of the button table, which sets no answer of its own.
    std::string answer_ = "2";
    std::optional<testsupport::InputBoxAnswers> answers_;
    std::vector<pf::InputBoxCall> asked_;
    std::size_t seen_ = 0;
};

struct ButtonCase {
    std::string what;
    // Finds the button when the test runs, since the panel need not exist while the table is
    // built.
    std::function<pf::CommandButton&(forms::frmEditor&)> button;
    std::set<long> allowed;
    // Each message as its name and fields, framed when the test runs.
    std::vector<std::vector<std::string>> wire;
};

// The first string of a message is its name and the rest are its fields, so each inner list needs
// at least one entry. An empty outer list, as MotdEditor has, gives an empty result.
std::vector<std::string> Framed(const std::vector<std::vector<std::string>>& messages) {
    std::vector<std::string> framed;
    for (const auto& message : messages)
        framed.push_back(Wire(message[0], {message.begin() + 1, message.end()}));
    return framed;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ButtonCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const ButtonCase& row, std::ostream* out) {
    *out << row.what;
}

// These sets stand above kButtons because it copies them at program start, and such objects in one
// source file are initialised in the order of their definition.
const std::set<long> kFrom1 = {1, 2, 3, 4, 5, 6};
const std::set<long> kFrom2 = {2, 3, 4, 5, 6};
const std::set<long> kFrom3 = {3, 4, 5, 6};
const std::set<long> kFrom4 = {4, 5, 6};

// The allowed levels may have gaps: NpcEditor and ShopEditor take 3 and 6 but not 4 or 5.
// MotdEditor sends nothing, as it only opens a window, and MapReport sends two messages in the
// order given. A row's name also becomes its test's name.
const ButtonCase kButtons[] = {{"Kick", [](auto& p) -> auto& {return p.btnkick;
}  // namespace
, kFrom1, {
    { "KICKPLAYER", "Ann", "spam" }
}
}
, {"Ban", [](auto& p) -> auto& {return p.btnBan;
}
, kFrom3, {
    { "BANPLAYER", "Ann", "spam" }
}
}
, {"ViewBans", [](auto& p) -> auto& {return p.btnBanlist;
}
, kFrom3, {
    { "BANLIST" }
}
}
, {"SetAccess", [](auto& p) -> auto& {return p.btnSetAccess;
}
, kFrom3, {
    { "SETACCESS", "Ann", "5" }
}
}
, {"Jail", [](auto& p) -> auto& {return p.btnJail;
}
, kFrom3, {
    { "JAILPLAYER", "Ann" }
}
}
, {"WarpTo", [](auto& p) -> auto& {return p.btnWarpto;
}
, kFrom2, {
    { "WARPTO", "12" }
}
}
, {"WarpMeTo", [](auto& p) -> auto& {return p.btnWarpmeTo;
}
, kFrom2, {
    { "WARPMETO", "Ann" }
}
}
, {"WarpToMe", [](auto& p) -> auto& {return p.btnWarptome;
}
, kFrom4, {
    { "WARPTOME", "Ann" }
}
}
, {"MapReport", [](auto& p) -> auto& {return p.btnMapreport;
}
, kFrom2, {
    {"mapreport"}, {
        "requestmaplist"
    }
}
}
, {"MapEditor", [](auto& p) -> auto& {return p.btnMapeditor;
}
, kFrom2, {
    { "REQUESTEDITMAP" }
}
}
, {"ItemEditor", [](auto& p) -> auto& {return p.btnedititem;
}
, kFrom4, {
    { "REQUESTEDITITEM" }
}
}
, {"NpcEditor", [](auto& p) -> auto& {return p.btnEditNPC;
}
, {3, 6}, {
    { "REQUESTEDITNPC" }
}
}
, {"ShopEditor", [](auto& p) -> auto& {return p.btnEditShops;
}
, {3, 6}, {
    { "REQUESTEDITSHOP" }
}
}
, {"SpellEditor", [](auto& p) -> auto& {return p.btneditspell;
}
, {5, 6}, {
    { "REQUESTEDITSPELL" }
}
}
, {"SignEditor", [](auto& p) -> auto& {return p.btneditsign;
}
, kFrom4, {
    { "REQUESTEDITSIGN" }
}
}
, {"MotdEditor", [](auto& p) -> auto& {return p.btnmotd;
}
, {6}, {}
}
, {"Respawn", [](auto& p) -> auto& {return p.btnRespawn;
}
, {6}, {
    { "MAPRESPAWN" }
}
}
, {"ChangeChr", [](auto& p) -> auto& {return p.btnChangeIndex;
}
, kFrom1, {
    { "needmap", "yes" }
}
}
,
}
;

// Makes each row of kButtons a test of its own, with the panel filled anew.
class AdminButtons : public AdminPanelTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(AdminButtons, AllowOnlyTheirLevelsAndRefuseTheOthersWithOneLine) {
    const ButtonCase& row = GetParam();
    // Level 0 is in none of the sets and level 6 in all of them, so each button is both refused
    // and allowed at least once.
    for (long level = 0; level <= 6; ++level) {
        SCOPED_TRACE("access level " + std::to_string(level));
        // The ChangeChr row, answered "2", moves OwnIndex to 2. It is put back to the login's row
        // before the level is set, so each round starts from the account itself.
        OwnIndex = LoginIndex;
        Own().Access = static_cast<std::uint8_t>(level);
        // Empties the chat box so that ChatLines gives this level's lines alone.
        frmVX().txtDefault.SetText("");
        // The Map Editor button hides the panel when it is allowed, so the panel is shown again
        // for each level.
        frmEditor().Show();
        row.button(frmEditor()).PerformClick();
        const bool allowed = row.allowed.count(level) != 0;
        EXPECT_EQ(NewlySent(allowed ? row.wire.size() : 0),
                  allowed ? Framed(row.wire) : std::vector<std::string>{});
        EXPECT_EQ(ChatLines(), allowed ? std::vector<ChatLine>{} : std::vector<ChatLine>{kRefusal});
    }
}

// GoogleTest needs these names to be unique and free of blanks and hyphens, which limits what a
// row may be called.
INSTANTIATE_TEST_SUITE_P(Table, AdminButtons, ::testing::ValuesIn(kButtons),
                         [](const auto& info) { return info.param.what; });

TEST_F(AdminPanelTest, ButtonsThatOpenOrCloseWindowsDoSoOnlyWhenAllowed) {
    Own().Access = 5;
    frmEditor().btnmotd.PerformClick();
    // Asks IsLoaded and not frmMOTD().Visible(), because calling frmMOTD() would itself load the
    // form.
    EXPECT_FALSE(pf::IsLoaded<forms::frmMOTD>());
    Own().Access = 6;
    frmEditor().btnmotd.PerformClick();
    EXPECT_TRUE(frmMOTD().Visible());
    EXPECT_TRUE(frmEditor().Visible()) << "the panel stays open beside the editor";

    // 1 and 2 lie on either side of the button's lowest level. Being allowed shows in the panel
    // hiding itself.
    Own().Access = 1;
    frmEditor().btnMapeditor.PerformClick();
    EXPECT_TRUE(frmEditor().Visible());
    Own().Access = 2;
    frmEditor().btnMapeditor.PerformClick();
    EXPECT_FALSE(frmEditor().Visible());

    frmEditor().Show();
    frmEditor().txtPlayer.SetText("Typed");
    frmEditor().btnclose.PerformClick();
    EXPECT_FALSE(frmEditor().Visible());
    EXPECT_EQ(frmEditor().txtPlayer.Text(), "Typed") << "Exit only hides the panel";
}

// The account's own rights decide, not those of the row "Change Chr" points at.
TEST_F(AdminPanelTest, ChangeChrLendsNoAccessLevel) {
    Own().Access = 1;
    PlacePlayer(2, 3, 3);
    // Row 2 gets a level that Respawn would accept while the account keeps 1, so the refusal below
    // can only come from the account's own level.
    Players(2).Access = 6;
    answer_ = "2";
    frmEditor().btnChangeIndex.PerformClick();
    ASSERT_EQ(OwnIndex, 2);
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0].prompt, "Which Index?");
    EXPECT_EQ(asked_[0].title, "Choose Chr Index");
    EXPECT_EQ(asked_[0].defaultAnswer, "");
    // Takes the ChangeChr message off the list, so the empty result below speaks for Respawn
    // alone.
    EXPECT_EQ(NewlySent(1), std::vector<std::string>{Wire("needmap", {"yes"})});

    frmEditor().btnRespawn.PerformClick();
    EXPECT_EQ(NewlySent(0), std::vector<std::string>{});
    EXPECT_EQ(ChatLines(), std::vector<ChatLine>{kRefusal});
}

TEST_F(AdminPanelTest, ChangeChrTakesOnlyARowOfThePlayerList) {
    Own().Access = 1;
    struct Answer {
        std::string typed;
        long row;  // 0: nothing changes and nothing is sent
    };
    // Rows run from 1 to 80, and the answer as a whole must be a whole number, apart from blanks
    // around it. "12abc" is therefore refused here, though the panel's map box reads 12 from it.
    for (const Answer& a : std::vector<Answer>{{"", 0},
                                               {"abc", 0},
                                               {"0", 0},
                                               {"81", 0},
                                               {"-3", 0},
                                               {"2.5", 0},
                                               {"7x", 0},
                                               {"99999999999999999999", 0},
                                               {"1e999", 0},
                                               {"-1e999", 0},
                                               {"1d999", 0},
                                               {"&HFFFF", 0},
                                               {"12abc", 0},
                                               {" 7 ", 7},
                                               {"80", 80}}) {
        SCOPED_TRACE("answer \"" + a.typed + "\"");
        // An accepted answer moves OwnIndex, so each round starts again from row 1, which is also
        // where a refused answer must leave it.
        OwnIndex = 1;
        answer_ = a.typed;
        frmEditor().btnChangeIndex.PerformClick();
        EXPECT_EQ(OwnIndex, a.row ? a.row : 1);
        EXPECT_EQ(NewlySent(a.row ? 1 : 0), a.row
                                                ? std::vector<std::string>{Wire("needmap", {"yes"})}
                                                : std::vector<std::string>{});
    }
}

TEST_F(AdminPanelTest, NumbersAreReadFromTheStartOfTheirBoxesAndRefusedOutsideTheirField) {
    // Level 6 may use both buttons, so a refusal here is about the number alone.
    Own().Access = 6;
    struct Typed {
        std::string map, access;
        std::vector<std::string> wire;
        std::vector<ChatLine> lines;
    };
    // Map numbers are held to 32 bits and access numbers to 0 through 255. Text that does not
    // start with a number reads as 0, and a half goes to the even neighbour: 7.5 becomes 8 and 2.5
    // becomes 2. Each box is judged alone, so in the 1d999 row the map is refused while the access
    // level still goes out.
    const std::vector<Typed> cases = {
        {"Map Number",
         "Access Number",
         {Wire("WARPTO", {"0"}), Wire("SETACCESS", {"Ann", "0"})},
         {}},
        {" 7.5", "2.5", {Wire("WARPTO", {"8"}), Wire("SETACCESS", {"Ann", "2"})}, {}},
        {"-4", "255", {Wire("WARPTO", {"-4"}), Wire("SETACCESS", {"Ann", "255"})}, {}},
        {"2147483648",
         "256",
         {},
         {{"Map Number is out of range.", 12}, {"Access Number is out of range.", 12}}},
        {"-2147483649",
         "-1",
         {},
         {{"Map Number is out of range.", 12}, {"Access Number is out of range.", 12}}},
        // Too large to hold at all: once read as 0 and sent, now refused like any too large.
        {"1e999",
         "-1e999",
         {},
         {{"Map Number is out of range.", 12}, {"Access Number is out of range.", 12}}},
        // "d" is an exponent letter as "e" is; no "&H" prefix: the digits before it are the number.
        {"1d999",
         "&HFFFF",
         {Wire("SETACCESS", {"Ann", "0"})},
         {{"Map Number is out of range.", 12}}},
        {"12abc", "", {Wire("WARPTO", {"12"}), Wire("SETACCESS", {"Ann", "0"})}, {}},
    };
    for (const Typed& t : cases) {
        SCOPED_TRACE(t.map + " / " + t.access);
        frmVX().txtDefault.SetText("");
        frmEditor().txtMap.SetText(t.map);
        frmEditor().txtAccess.SetText(t.access);
        // The expected messages and lines are listed in this order, the warp before the access
        // level.
        frmEditor().btnWarpto.PerformClick();
        frmEditor().btnSetAccess.PerformClick();
        EXPECT_EQ(NewlySent(t.wire.size()), t.wire);
        EXPECT_EQ(ChatLines(), t.lines);
    }
}

TEST_F(AdminPanelTest, SpriteBarShowsEveryValueButSendsItOnlyFromLevelThree) {
    testsupport::ExpectBox("Not high enough access level.");
    Own().Access = 2;
    boxes_.clear();
    // Setting the value from code sets off the same response as moving the bar. The label takes 7
    // even though the level is too low; the refusal stops only the sending.
    frmEditor().scrlSprite.SetValue(7);
    EXPECT_EQ(frmEditor().lblsprite.Caption(), "7");
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, "Not high enough access level.");
    EXPECT_EQ(boxes_[0].title, "Brindlewood");
    EXPECT_EQ(boxes_[0].icon, pf::Icon::None);
    EXPECT_EQ(NewlySent(0), std::vector<std::string>{});

    Own().Access = 3;
    frmEditor().scrlSprite.SetValue(9);
    EXPECT_EQ(frmEditor().lblsprite.Caption(), "9");
    // Still the one box from level 2; the allowed move adds none.
    EXPECT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(NewlySent(1), std::vector<std::string>{Wire("SETSPRITE", {"9"})});
    // The sprite bar refuses in a message box where the buttons use a chat line, so the chat is
    // still empty after both moves.
    EXPECT_EQ(ChatLines(), std::vector<ChatLine>{});
}

TEST_F(AdminPanelTest, MessageOfTheDaySendsWhatWasTypedLineBreaksAndBlanksIncluded) {
    forms::frmMOTD& motd = frmMOTD();
    EXPECT_EQ(motd.Caption(), "Messege Of The Day Editor");
    // The panel trims its player and reason boxes, but here the outer blanks and the line break
    // must arrive as typed.
    motd.Text1.SetText(" Welcome!\r\nMind the wolves. ");
    motd.Command1.PerformClick();
    // The second text was left empty; its message still goes out, with one empty field.
    motd.Command2.PerformClick();
    EXPECT_EQ(NewlySent(2),
              (std::vector<std::string>{Wire("SETMOTD", {" Welcome!\r\nMind the wolves. "}),
                                        Wire("SETSMOTD", {""})}));
    EXPECT_TRUE(pf::IsLoaded<forms::frmMOTD>()) << "the window stays open after sending";
}

// The white captions ("SPrite", "Show Map Grid") are read on the panel's dark grey, which shows
// everywhere around and between the controls; the window once kept the toolkit's light grey.
TEST_F(AdminPanelTest, ItsControlsSitOnOneDarkGreyPanel) {
    forms::frmEditor& panel = frmEditor();
    // grab paints the window and its child widgets into a picture, so the colours read below are
    // those really drawn, captions included.
    const QImage shown = panel.grab().toImage();
    // geometry is measured in the parent's coordinates, which lets these rectangles pick points in
    // the panel's picture.
    const QRect sprite = panel.lblsprite.geometry();
    const QRect grid = panel.chkGrid.geometry();
    const QPoint around[] = {
        {2, 2},
        {panel.width() - 2, panel.height() - 2},
        // Between the two columns of buttons.
        {panel.btnWarptome.geometry().right() + 4, panel.btnWarptome.geometry().center().y()},
        // Behind the captions, beyond their letters.
        {sprite.right() - 2, sprite.center().y()},
        {grid.right() - 2, grid.center().y()},
    };
    for (QPoint at : around)
        EXPECT_EQ(shown.pixelColor(at), QColor(0x22, 0x22, 0x22)) << at.x() << "," << at.y();
}

// The Map Editor button brings up the map editor's tool window beside the game window; only the
// owner gets its Item attribute.
TEST_F(AdminPanelTest, MapEditorShowsTheToolWindowWithTheItemChoiceForTheOwnerOnly) {
    Own().Access = 2;
    frmEditor().btnMapeditor.PerformClick();
    ASSERT_TRUE(pf::IsLoaded<forms::frmMapEditor>());
    EXPECT_TRUE(frmMapEditor().Visible());
    // isHidden asks whether the button itself was hidden; isVisible would also be false if only a
    // parent of it were not showing.
    EXPECT_TRUE(frmMapEditor().optItem.isHidden());
    Own().Access = 6;
    // The tool window is already open at this second press, so the Item choice must be brought up
    // to date on each press and not just when the window is first made.
    frmEditor().btnMapeditor.PerformClick();
    EXPECT_TRUE(frmMapEditor().Visible());
    EXPECT_FALSE(frmMapEditor().optItem.isHidden());
}

}  // namespace
