// The account and character list messages: which front-end windows they show and hide, what they
// tell the player and what they store.
#include <gtest/gtest.h>

#include "core/players.h"
#include "dispatch/dispatch_fixture.h"
#include "frontend/frm_chars.h"
#include "frontend/frm_main_menu.h"
#include "frontend/frm_send_get_data.h"
#include "windows/frm_vx.h"

namespace {

using dispatchtest::HandlerCase;
using dispatchtest::Msg;
using dispatchtest::MsgCut;

// Where the player stands before the message: in play, or waiting for an answer.
void InPlay() {
    // The game window is shown and the main menu hidden, so ExpectBackAtTheMainMenu() can pass
    // only if the message has changed both.
    frmVX().Show();
    frmSendGetData().Hide();
    frmMainMenu().Hide();
}

void Waiting() {
    // Both front-end windows are open: a successful login must close the character window and
    // leave the other one open.
    frmChars().Show();
    frmSendGetData().Show();
    frmMainMenu().Hide();
}

// One slot of the character list as the server sends it.
struct Slot {
    // Only the name has to be given. The default level 12 is below 100, where the alignment does
    // not yet matter, so a slot made from a name alone gets no title.
    std::string name;
    std::string className = "Human";
    std::string level = "12";
    std::string align = "60";
};

// Numeric details are coded as slot * 100 + field position: defense, the fourth field, is 104 in
// slot 1 and 304 in slot 3. A value stored in the wrong list or taken from the wrong slot is thus
// recognisable by its number.
std::vector<std::string> SlotFields(const Slot& slot, int seed) {
    auto n = [&](int k) { return std::to_string(seed * 100 + k); };
    // name, class, level, defense, strength, charisma, dexterity, endurance, hit points,
    // intelligence, magic, mana, sex, speed, alignment, sprite
    return {slot.name, slot.className, slot.level, n(4),  n(5), n(6),  n(7),       n(8),
            n(9),      n(10),          n(11),      n(12), "1",  n(14), slot.align, n(16)};
}

std::vector<std::string> CharacterList(const Slot& first, const Slot& second, const Slot& third) {
    std::vector<std::string> fields;
    int seed = 1;
    // The seed rises with the slot and keeps the three number ranges apart. Sixteen fields for
    // each of three slots make 48.
    for (const Slot* slot : {&first, &second, &third}) {
        std::vector<std::string> own = SlotFields(*slot, seed++);
        fields.insert(fields.end(), own.begin(), own.end());
    }
    return fields;
}

// Keeps the leading fields for a message that breaks off early. A count above the size would add
// empty fields instead of cutting.
std::vector<std::string> FirstFields(std::vector<std::string> fields, std::size_t count) {
    fields.resize(count);
    return fields;
}

// Gives the entries in list order, which matters because the hidden lists are matched to the shown
// one by position.
std::vector<std::string> Entries(const pf::ListBox& list) {
    std::vector<std::string> entries;
    for (long i = 0; i < list.ListCount(); ++i) entries.push_back(list.List(i));
    return entries;
}

using Texts = std::vector<std::string>;

// Sets a row and a caption that loginok would both overwrite, so that a refused message can be
// told from one that was partly carried out.
void WaitingAsRowFive() {
    OwnIndex = 5;
    Waiting();
    frmSendGetData().SetCaption("Before");
}

// Counterpart of WaitingAsRowFive(). Rows 0 and 81 and the text "row", which reads as 0, must all
// end here: the row is checked before anything is stored and before any window changes.
void ExpectStillWaitingAsRowFive() {
    EXPECT_EQ(OwnIndex, 5);
    EXPECT_TRUE(frmChars().Visible());
    EXPECT_TRUE(frmSendGetData().Visible());
    EXPECT_EQ(frmSendGetData().Caption(), "Before");
}

// Used for alertmsg with and without its text. It holds in both cases because the windows are
// switched before the text is read.
void ExpectBackAtTheMainMenu() {
    EXPECT_FALSE(frmVX().Visible());
    EXPECT_FALSE(frmSendGetData().Visible());
    EXPECT_TRUE(frmMainMenu().Visible());
}

// Setups and checks may be named functions or lambdas, and a setup may be null. The numbers in the
// last braces are the expected error reports: 9 for a bad subscript, such as a missing field or a
// row off the table, and 6 for a value too large for its type.
const HandlerCase kCases[] = {
    {"LoginOkStoresTheRowAndWaitsForTheGameData", Waiting, Msg("loginok", {"17"}),
     [] {
         EXPECT_EQ(OwnIndex, 17);
         // This window was open already and must stay so under its new caption, since the game
         // data is still to come.
         EXPECT_TRUE(frmSendGetData().Visible());
         EXPECT_FALSE(frmChars().Visible());
         EXPECT_EQ(frmSendGetData().Caption(), "Receiving game data...- Brindlewood");
     }},
    {"LoginOkTakesTheLastRowOfThePlayerTable", [] { OwnIndex = 5; }, Msg("LOGINOK", {"80"}),
     [] { EXPECT_EQ(OwnIndex, 80); }},
    // A row outside the player table made every game-loop pass report each step that reads it.
    {"LoginOkOfRowZeroIsABadSubscriptAndChangesNothing",
     WaitingAsRowFive,
     Msg("loginok", {"0"}),
     ExpectStillWaitingAsRowFive,
     {9}},
    {"LoginOkOfJunkIsRowZeroAndChangesNothing",
     WaitingAsRowFive,
     Msg("loginok", {"row"}),
     ExpectStillWaitingAsRowFive,
     {9}},
    {"LoginOkBeyondThePlayerTableChangesNothing",
     WaitingAsRowFive,
     Msg("loginok", {"81"}),
     ExpectStillWaitingAsRowFive,
     {9}},
    {"LoginOkWithoutItsFieldChangesNothing",
     [] {
         // Any row other than the one a failed read might leave behind will do; it must still be
         // there afterwards.
         OwnIndex = 5;
         Waiting();
     },
     "loginok",
     [] {
         EXPECT_EQ(OwnIndex, 5);
         EXPECT_TRUE(frmChars().Visible());
     },
     {9}},
    {"AlertWithoutItsTextHasChangedTheWindowsFirst",
     InPlay,
     "alertmsg",
     ExpectBackAtTheMainMenu,
     {9}},

    // The character list: one entry per slot, the details in the hidden lists.
    {"CharacterListIsShownWithTheFirstSlotSelected", Waiting,
     Msg("allchars", CharacterList({"Arno"}, {"   "}, {"Bea", "Elf", "120", "30"})),
     [] {
         forms::frmChars& window = frmChars();
         EXPECT_TRUE(window.Visible());
         EXPECT_FALSE(frmSendGetData().Visible());
         // A name of blanks alone marks an empty slot. Arno at level 12 gets no title, while Bea
         // at level 120 with alignment 30 gets the one for low alignment.
         EXPECT_EQ(Entries(window.lstChars),
                   (Texts{"Arno a level 12 Human", "  <  Empty Character Slot  >  ",
                          "DarKnight Bea a level 120 Elf"}));
         // The empty slot still puts a "0" into each detail list. Without it Bea's details would
         // move up to position 1 while her line stands at position 2, and selecting her would show
         // the wrong values.
         EXPECT_EQ(Entries(window.lstName), (Texts{"Arno", "0", "Bea"}));
         EXPECT_EQ(Entries(window.lstClass), (Texts{"Human", "0", "Elf"}));
         EXPECT_EQ(Entries(window.lstLevel), (Texts{"12", "0", "120"}));
         // 104 and 304 come from SlotFields(). The 204 sent for the empty second slot is not kept.
         EXPECT_EQ(Entries(window.lstDef), (Texts{"104", "0", "304"}));
         EXPECT_EQ(Entries(window.lstSTR), (Texts{"105", "0", "305"}));
         EXPECT_EQ(Entries(window.lstCha), (Texts{"106", "0", "306"}));
         EXPECT_EQ(Entries(window.lstDex), (Texts{"107", "0", "307"}));
         EXPECT_EQ(Entries(window.lstEnd), (Texts{"108", "0", "308"}));
         EXPECT_EQ(Entries(window.lstHP), (Texts{"109", "0", "309"}));
         EXPECT_EQ(Entries(window.lstInt), (Texts{"110", "0", "310"}));
         EXPECT_EQ(Entries(window.lstMAG), (Texts{"111", "0", "311"}));
         EXPECT_EQ(Entries(window.lstMP), (Texts{"112", "0", "312"}));
         EXPECT_EQ(Entries(window.lstSex), (Texts{"1", "0", "1"}));
         EXPECT_EQ(Entries(window.lstSpe), (Texts{"114", "0", "314"}));
         EXPECT_EQ(Entries(window.lstAlign), (Texts{"60", "0", "30"}));
         EXPECT_EQ(Entries(window.lstSprite), (Texts{"116", "0", "316"}));
         // The selection is made after the lists are filled, so the label below can take its 105
         // from the first entry of the strength list.
         EXPECT_EQ(window.lstChars.ListIndex(), 0);
         EXPECT_EQ(window.lblSTR.Caption(), "105") << "the selection shows the first slot";
     }},
    {"TitlesFromLevelHundredByAlignment", nullptr,
     Msg("allchars", CharacterList({"Ann", "Orc", "99", "10"}, {"Bo", "Orc", "100", "49"},
                                   {"Cy", "Orc", "100", "50"})),
     [] {
         // Both limits from either side: level 99 has no title whatever the alignment, and at
         // level 100 an alignment of 49 gives one title and 50 the other.
         EXPECT_EQ(Entries(frmChars().lstChars),
                   (Texts{"Ann a level 99 Orc", "DarKnight Bo a level 100 Orc",
                          "Brindlewood Cy a level 100 Orc"}));
     }},
    {"NamesKeepTheirBlanksAndJunkLevelsReadAsZero", nullptr,
     Msg("allchars", CharacterList({"  Arno", " Human ", "high"}, {""}, {""})),
     [] {
         // Neither name nor class is trimmed, which accounts for the two blanks before "Human" and
         // the one after it. The unreadable level "high" shows as 0.
         EXPECT_EQ(frmChars().lstChars.List(0), "  Arno a level 0  Human ");
         EXPECT_EQ(frmChars().lstName.List(0), "  Arno");
     }},
    {"ASecondListReplacesTheDetailsOfTheFirst",
     [] { HandleServerMessage(Msg("allchars", CharacterList({"Old"}, {"Older"}, {"Oldest"}))); },
     Msg("allchars", CharacterList({"Arno"}, {""}, {""})),
     [] {
         forms::frmChars& window = frmChars();
         // The setup has already sent one full list. Lists that were not emptied first would now
         // hold six entries.
         EXPECT_EQ(window.lstChars.ListCount(), 3);
         for (pf::ListBox* list : {&window.lstName, &window.lstLevel, &window.lstSprite}) {
             EXPECT_EQ(list->ListCount(), 3);
         }
         // The zeros have replaced "Older" and "Oldest", so nothing of the first list shows
         // through an empty slot.
         EXPECT_EQ(Entries(window.lstName), (Texts{"Arno", "0", "0"}));
     }},
    {"CharacterListCutAtFieldTwenty",
     Waiting,
     MsgCut("allchars", FirstFields(CharacterList({"Arno"}, {"Bo"}, {"Cy"}), 20)),
     [] {
         // Twenty fields are the 16 of the first slot and four of the second.
         EXPECT_TRUE(frmChars().Visible());
         // Bo's name, class and level did arrive, yet he gets no line: a slot is listed only after
         // its remaining fields have been read.
         EXPECT_EQ(Entries(frmChars().lstChars), (Texts{"Arno a level 12 Human"}));
         // Selecting the first slot comes after the last slot is done, so a message that breaks
         // off leaves nothing selected.
         EXPECT_EQ(frmChars().lstChars.ListIndex(), -1);
     },
     {9}},
    {"CharacterLevelBeyondThirtyTwoBits",
     nullptr,
     Msg("allchars", CharacterList({"Arno", "Human", "3000000000"}, {""}, {""})),
     [] { EXPECT_EQ(frmChars().lstChars.ListCount(), 0); },
     {6}},
};

class LoginMessages : public dispatchtest::HandlerTest {};

TEST_P(LoginMessages, Case) {
    RunCase();
}

INSTANTIATE_TEST_SUITE_P(Table, LoginMessages, ::testing::ValuesIn(kCases), dispatchtest::CaseName);

// Checks the box itself, with its text, title, icon and button, besides the change of windows.
TEST(AlertMsg, BringsThePlayerBackToTheMainMenuWithTheText) {
    testsupport::TempFolder folder;
    // This test has no fixture, so it sets up its own program folder and box recorder before the
    // message is handled.
    folder.UseAsProgramFolder();
    InPlay();
    dispatchtest::Boxes boxes;
    // The box has to be announced before the message arrives. The blanks at both ends belong to
    // the text and must reach the player unchanged.
    testsupport::ExpectBox("  Your account is banned.  ");
    HandleServerMessage(Msg("alertmsg", {"  Your account is banned.  "}));
    ExpectBackAtTheMainMenu();
    // Stops the test on a wrong count, because the lines below read the first call.
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "  Your account is banned.  ");
    EXPECT_EQ(boxes.Calls()[0].title, "Brindlewood");
    EXPECT_EQ(boxes.Calls()[0].icon, pf::Icon::Information);
    EXPECT_EQ(boxes.Calls()[0].buttons, pf::Buttons::Ok);
}

}  // namespace
