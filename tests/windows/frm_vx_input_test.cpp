// The game window's keys, clicks and action menu, driven as a player does on the offscreen
// platform: the hotkeys F1 to F11, the searches and the pop-up menu, sleep, scan and the two small
// check boxes, checked on the wire, in the boxes, in the records and in the settings.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/content.h"
#include "core/maps.h"
#include "core/players.h"
#include "core/settings.h"
#include "editors/frm_editor.h"
#include "editors/map_editing.h"
#include "engine/game_loop.h"
#include "engine/movement.h"
#include "engine/play_clock.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "support/play_fixture.h"
#include "support/play_sheets.h"
#include "support/pump.h"
#include "windows/frm_chat.h"
#include "windows/frm_chat_menu.h"
#include "windows/frm_debug.h"
#include "windows/frm_vx.h"

using testsupport::ChatLine;
using testsupport::Wire;

namespace {

// Presses keys, clicks the play area and chooses menu entries, then compares the chat and fight
// lines, the packets, the player's record and the settings. SetHotkey() and Memorise() store a
// setting before the key that reads it, and Choose() answers the action menu through a popup
// responder that notes the menu in popups_. A right click in play sends search_right by itself, so
// a test that uses Choose() finds that packet ahead of the entry's own. The boxes keep earlier
// lines, so ClearBoxes() separates the rounds.
class GameWindowInputTest : public testsupport::PlayFixture {
protected:
    // The responder set by Choose() captures this, so it is removed before the fixture goes away.
    void TearDown() override {
        pf::SetPopupResponder(nullptr);
        PlayFixture::TearDown();
    }

    // The type sits in the item record, not in the slot, so both must be set for a key that looks
    // for a kind of potion.
    static void Carry(long slot, long item, std::uint8_t type) {
        Own().Inventory(slot).ItemNum = static_cast<std::int16_t>(item);
        Items(item).Type = type;
    }
    static std::string Hotkey() { return ReadIniValue("SETUP", "Hotkey", SetupIniPath()); }
    static void SetHotkey(const char* value) {
        WriteIniValue("SETUP", "Hotkey", value, SetupIniPath());
    }
    // Keys 1 to 4 belong to F5 to F8. The slot is passed as text, so that a test can store one
    // that is no number.
    static void Memorise(int key, const char* slot) {
        WriteIniValue("CHARDATA", "Spell" + std::to_string(key), slot, SetupIniPath());
    }
    static void ClearBoxes() {
        frmVX().txtDefault.SetText("");
        frmVX().txtFight.SetText("");
    }

    // Chooses the entry from the action menu that a right click on the play area opens.
    void Choose(const char* entry, int x = 40, int y = 40) {
        pf::SetPopupResponder([this, entry](pf::Menu& menu) {
            popups_.push_back(menu.Name());
            return menu.Find(entry);
        });
        // The click comes after the responder is set, because the menu asks it for the choice. The
        // default point 40, 40 lies in tile 1, 1.
        ClickScreen(Qt::RightButton, x, y);
    }

    std::vector<std::string> popups_;
};

TEST_F(GameWindowInputTest, PotionKeysDrinkTheFirstPotionOfTheirKind) {
    struct Case {
        Qt::Key key;
        std::uint8_t type;
        const char* line;
    } cases[] = {{Qt::Key_F2, 5, "You drink a healing potion..."},
                 {Qt::Key_F3, 6, "You drink a magic potion..."},
                 {Qt::Key_F4, 7, "You drink a stamina potion..."}};
    // An exhausted player still drinks.
    Own().SP = 0;
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        // Potions of the last row are taken away, so the first press finds nothing and must stay
        // silent.
        for (long slot = 1; slot <= InventorySlots; ++slot) Own().Inventory(slot).ItemNum = 0;
        ClearBoxes();
        Key(c.key);
        EXPECT_TRUE(FightLines().empty()) << int{c.type};
        // Slot 7 is filled before slot 3, yet 3 is the one used: the lowest slot number decides,
        // not the order in which the potions came.
        Carry(7, 300 + c.type, c.type);
        Carry(3, 310 + c.type, c.type);
        Key(c.key);
        EXPECT_EQ(FightLines(), (std::vector<ChatLine>{{c.line, 14}})) << int{c.type};
        expected.push_back(Wire("USEITEM", {"3"}));
    }
    EXPECT_EQ(Sent(expected.size()), expected);
}

TEST_F(GameWindowInputTest, MemorisedSpellKeysCastAfterTheirRefusals) {
    Spells(42).Type = 1;
    Own().SpellSlot(3) = 42;
    Memorise(1, "3");
    Memorise(2, "4");

    // The stamina test comes before the slot test.
    Own().SP = 1;
    Key(Qt::Key_F6);
    Own().SP = 50;
    Key(Qt::Key_F6);
    EXPECT_EQ(FightLines(), (std::vector<ChatLine>{{"Cannot Cast Spells while Exhausted!", 12},
                                                   {"No spell here.", 12}}));

    Key(Qt::Key_F5);
    EXPECT_EQ(Own().LastCastSpell, 42);
    EXPECT_EQ(Own().Attacking, 1);
    EXPECT_EQ(Own().Casting, 1);
    EXPECT_NE(Own().AttackTimer, 0);
    // Within the second a cast does nothing at all.
    Key(Qt::Key_F5);
    EXPECT_EQ(FightLines().size(), 2u);

    // One millisecond past the second, so the attack timer no longer holds the key back and the
    // walking test is reached.
    Own().AttackTimer = StampNow() - 1001;
    Own().Moving = 1;
    Key(Qt::Key_F5);
    EXPECT_EQ(FightLines().back(), ChatLine({"Cannot cast while walking!", 12}));
    // One packet for the whole test, with the spell slot first and the spell second; the refusals
    // sent nothing.
    EXPECT_EQ(Sent(1), std::vector<std::string>{Wire("cast", {"3", "42"})});
}

TEST_F(GameWindowInputTest, AMemorisedSlotThatIsNoSlotIsAnEmptyOne) {
    Own().SpellSlot(1) = 42;
    // Slot 1 does hold a spell, so a reading that took the 1 out of "1x" would cast it. 0 and -1
    // lie below the first slot and 26 above the last.
    const char* settings[] = {"", "0", "26", "-1", "abc", "1x"};
    for (const char* setting : settings) {
        ClearBoxes();
        Memorise(3, setting);
        Key(Qt::Key_F7);
        EXPECT_EQ(FightLines(), (std::vector<ChatLine>{{"No spell here.", 12}})) << setting;
    }
    EXPECT_TRUE(Sent().empty());
}

TEST_F(GameWindowInputTest, ARefusedCastHoldsThePlayerAllTheSame) {
    Own().SpellSlot(5) = 42;
    Own().MP = 0;
    Memorise(4, "5");
    Key(Qt::Key_F8);
    EXPECT_EQ(FightLines(), (std::vector<ChatLine>{{"Not enough mana!", 12}}));
    // Want of mana sets the same two flags as a cast that goes out, so they cannot tell whether a
    // spell was sent.
    EXPECT_EQ(Own().Casting, 1);
    EXPECT_EQ(Own().Attacking, 1);
}

// F9 does two separate things: it hides the four panels even for a player without staff access,
// and with access 2 it also shows the admin panel and says so in the chat.
TEST_F(GameWindowInputTest, F9OpensTheAdminPanelForStaffAndClosesThePanelsForEveryone) {
    forms::frmVX& vx = frmVX();
    for (pf::PictureBox* panel : {&vx.CharStats, &vx.picPlayerSpells, &vx.Training, &vx.SkillList})
        panel->SetVisible(true);
    Key(Qt::Key_F9);
    EXPECT_FALSE(vx.CharStats.VisibleFlag());
    EXPECT_FALSE(vx.picPlayerSpells.VisibleFlag());
    EXPECT_FALSE(vx.Training.VisibleFlag());
    EXPECT_FALSE(vx.SkillList.VisibleFlag());
    EXPECT_FALSE(pf::IsLoaded<forms::frmEditor>() && frmEditor().Visible());
    EXPECT_TRUE(ChatLines().empty());

    Own().Access = 2;
    // Pressed twice to show that F9 does not toggle: the panel stays open and each press adds its
    // line.
    Key(Qt::Key_F9);
    Key(Qt::Key_F9);
    EXPECT_TRUE(frmEditor().Visible());
    EXPECT_EQ(ChatLines(), std::vector<ChatLine>(2, {"You are viewing Adminpanel.", 3}));
}

// The admin panel has no owner: a click on the game window puts it behind, and F9 brings it back.
TEST_F(GameWindowInputTest, F9BringsTheAdminPanelBackInFrontOfTheGameWindow) {
    forms::frmVX& vx = frmVX();
    Own().Access = 2;
    Key(Qt::Key_F9);
    ASSERT_TRUE(frmEditor().Visible());
    vx.activateWindow();
    // Activation can reach the program later than the call that asks for it, so events are pumped
    // until the game window is in front; before that, F9 would have nothing to bring back.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return QApplication::activeWindow() == &vx; }));
    Key(Qt::Key_F9);
    EXPECT_TRUE(
        testsupport::PumpUntil([] { return QApplication::activeWindow() == &frmEditor(); }));
}

// At access 6 a repeated press leaves the window open. At access 5 the key does more than nothing:
// it hides the window that is already there.
TEST_F(GameWindowInputTest, F11ShowsTheDebugWindowToTheHighestStaffOnly) {
    Own().Access = 6;
    Key(Qt::Key_F11);
    EXPECT_TRUE(frmDebug().Visible());
    Key(Qt::Key_F11);
    EXPECT_TRUE(frmDebug().Visible());
    Own().Access = 5;
    Key(Qt::Key_F11);
    EXPECT_FALSE(frmDebug().Visible());
}

TEST_F(GameWindowInputTest, F1RepeatsTheRecordedActionNamedExactly) {
    // Outer blanks are dropped, but case counts. Bind is not repeated, although the action menu
    // records it under that very name.
    struct Case {
        const char* hotkey;
        bool repeats;
    } cases[] = {{"Scan", true}, {" Scan ", true}, {"scan", false}, {"Bind", false}, {"", false}};
    for (const Case& c : cases) {
        ClearBoxes();
        SetHotkey(c.hotkey);
        Key(Qt::Key_F1);
        std::vector<ChatLine> lines;
        if (c.repeats) lines.push_back({"No items found while scanning.", 12});
        EXPECT_EQ(ChatLines(), lines) << '"' << c.hotkey << '"';
    }
}

TEST_F(GameWindowInputTest, F1RepeatsEachOfItsActions) {
    struct Case {
        const char* hotkey;
        const char* line;
    } cases[] = {{"Gamble", "No place to gamble here..."},
                 {"Pickpocket", "Cannot find required pickpocket tool..."},
                 {"Smith", "Cannot find required smithing tool..."},
                 {"Mine", "Cannot find required mining tool..."},
                 {"Fish", "Cannot find required fishing tool..."},
                 {"Sleep", "You have begun sleeping."}};
    for (const Case& c : cases) {
        ClearBoxes();
        SetHotkey(c.hotkey);
        Key(Qt::Key_F1);
        ASSERT_FALSE(ChatLines().empty()) << c.hotkey;
        EXPECT_EQ(ChatLines().front().text, c.line);
        // A repeated action records itself again.
        EXPECT_EQ(Hotkey(), c.hotkey);
    }
}

TEST_F(GameWindowInputTest, ClicksOnThePlayAreaSearchAndTheRightButtonOpensTheActionMenu) {
    // A tile is 32 wide and high, and the division drops the remainder: 100, 70 is tile 3, 2, and
    // 703, 383 is still tile 21, 11, one pixel short of 22, 12.
    Choose("mnuTrade", 100, 70);
    ClickScreen(Qt::LeftButton, 703, 383);
    EXPECT_EQ(popups_, std::vector<std::string>{"mnuActionMenu"});
    EXPECT_EQ(Sent(3),
              (std::vector<std::string>{Wire("search_right", {"3", "2"}), Wire("opentrade", {"1"}),
                                        Wire("search", {"21", "11"})}));
}

TEST_F(GameWindowInputTest, WhileTheMapEditorIsOpenClicksSearchNothing) {
    MapEditing = true;
    // A responder is in place, so an empty popups_ shows that the menu was not opened at all.
    Choose("mnuTrade");
    ClickScreen(Qt::LeftButton, 40, 40);
    EXPECT_TRUE(popups_.empty());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(GameWindowInputTest, TheActionMenuEntriesCallTheirActionsAndRecordTheHotkey) {
    // Null marks the actions that leave the hotkey alone. The others record it even when they are
    // refused: Fish is stored although no fishing tool was found.
    struct Case {
        const char* entry;
        const char* line;
        const char* hotkey;  // null: left as it was
    } cases[] = {
        {"mnuBank", "No place to bank here...", nullptr},
        {"mnubind", "Nowhere to be bound.", "Bind"},
        {"mnuDig", "Cannot find required digging tool...", nullptr},
        {"mnuFarm", "Cannot find required farming tool...", nullptr},
        {"mnuFish", "Cannot find required fishing tool...", "Fish"},
        {"mnuGamble", "No place to gamble here...", "Gamble"},
        {"mnuInvest", "No place to invest here...", nullptr},
        {"mnuPickPock", "Cannot find required pickpocket tool...", "Pickpocket"},
        {"mnuMine", "Cannot find required mining tool...", "Mine"},
        {"mnuQuest", "No place to accept quests here...", nullptr},
        {"mnuRocks", "No place to play rocks here...", nullptr},
        {"mnuScan", "No items found while scanning.", "Scan"},
        {"mnuVShop", "You don't have a valid target!", nullptr},
        {"mnuSmith", "Cannot find required smithing tool...", "Smith"},
    };
    for (const Case& c : cases) {
        ClearBoxes();
        // A text no action uses, so an untouched setting can be told from one that was written.
        SetHotkey("before");
        Choose(c.entry);
        EXPECT_EQ(ChatLines(), (std::vector<ChatLine>{{c.line, 12}})) << c.entry;
        EXPECT_EQ(Hotkey(), c.hotkey ? c.hotkey : "before") << c.entry;
    }
}

TEST_F(GameWindowInputTest, TheActionMenuOffersItsEntriesInOrderWithoutTheHiddenOnes) {
    std::vector<std::string> offered;
    for (const auto& entry : frmVX().mnuActionMenu.Entries()) {
        if (entry->Visible()) offered.push_back(entry->Caption());
    }
    EXPECT_EQ(offered,
              (std::vector<std::string>{"Bank", "Bind", "Chat Menu", "Dig", "Farm", "Fish",
                                        "Gamble", "Invest", "Pickpocket", "Mine", "Quest", "Rocks",
                                        "Scan", "Shop", "Sleep", "Smith", "Trade"}));
    EXPECT_FALSE(frmVX().mnuOShop.Enabled());
    EXPECT_EQ(frmVX().mnuActionMenu.Caption(), "Actions");
}

TEST_F(GameWindowInputTest, TheChatMenuEntryOpensAndClosesTheChannelWindow) {
    Choose("mnuOpenChatMenu");
    ASSERT_TRUE(pf::IsLoaded<forms::frmChatMenu>());
    EXPECT_TRUE(frmChatMenu().Visible());
    // The same entry closes the window again, and closing unloads it instead of hiding it.
    Choose("mnuOpenChatMenu");
    EXPECT_FALSE(pf::IsLoaded<forms::frmChatMenu>());
}

TEST_F(GameWindowInputTest, SleepAsksOnceAndTheTimerWakesThePlayerDuringPlay) {
    // Going to sleep empties the chat line, so there must be some text for the clearing to show.
    frmVX().txtSayMsg.SetText("half a line");
    Choose("mnuSleep");
    EXPECT_EQ(Own().Sleeping, 1);
    EXPECT_TRUE(frmVX().tmrSleep.Enabled());
    EXPECT_EQ(frmVX().txtSayMsg.Text(), "");
    EXPECT_EQ(Hotkey(), "Sleep");

    // Changed so that a second recording of Sleep would show; the refused attempt leaves Fish in
    // place.
    SetHotkey("Fish");
    Choose("mnuSleep");
    EXPECT_EQ(Hotkey(), "Fish");
    EXPECT_EQ(ChatLines(), (std::vector<ChatLine>{{"You have begun sleeping.", 15},
                                                  {"You are already sleeping.", 12}}));

    // Out of play the timer keeps trying.
    GameActive = 0;
    frmVX().tmrSleep_Timer();
    EXPECT_EQ(Own().Sleeping, 1);
    EXPECT_TRUE(frmVX().tmrSleep.Enabled());
    GameActive = 1;
    frmVX().tmrSleep_Timer();
    EXPECT_EQ(Own().Sleeping, 0);
    EXPECT_FALSE(frmVX().tmrSleep.Enabled());
    EXPECT_EQ(ChatLines().back(), ChatLine({"You have awoken feeling rested.", 15}));
    // Two of the three packets come from the right clicks. A single GETPLAYERSLEEP means that
    // neither the refused second sleep nor the waking sent anything.
    EXPECT_EQ(Sent(3), (std::vector<std::string>{Wire("search_right", {"1", "1"}),
                                                 Wire("GETPLAYERSLEEP", {"1"}),
                                                 Wire("search_right", {"1", "1"})}));
}

TEST_F(GameWindowInputTest, ScanNamesEveryItemAndShowsTheLastOneInTheScanPicture) {
    frmChat().picItems.LoadPicture("graphics\\Items.bmp");
    const char* names[] = {"Sword", "Shield", "Ring"};
    for (long i = 0; i < 3; ++i) {
        Items(20 + i).Name = rt::FixedText(names[i], 20);
        Items(20 + i).Pic = static_cast<std::int16_t>(4 + i);
    }
    MapItems(2).ItemNum = 20;
    MapItems(5).ItemNum = 21;
    // No line is expected for item number 1501, and the scan goes on past it to the Ring in slot
    // 9.
    MapItems(6).ItemNum = 1501;
    MapItems(9).ItemNum = 22;

    // Drawn into the hidden box, the icon is lost.
    Choose("mnuScan");
    // Ticking the box shows the picture control but does not draw what the earlier scan found.
    frmVX().chkSpecial2.SetValue(1);
    EXPECT_FALSE(frmVX().picTile.HasPicture());

    ClearBoxes();
    Choose("mnuScan");
    EXPECT_EQ(ChatLines(), (std::vector<ChatLine>{{"Sword was spotted while scanning.", 14},
                                                  {"Shield was spotted while scanning.", 14},
                                                  {"Ring was spotted while scanning.", 14}}));
    ASSERT_TRUE(frmVX().picTile.HasPicture());
    // Alpha is forced to opaque, so that the colours alone count. The Ring has icon 6 and lies in
    // the highest slot, so its icon is the one left showing.
    EXPECT_EQ(frmVX().picTile.Picture().pixel(16, 16) | 0xff000000u, testsupport::ItemColour(6));

    for (long slot = 1; slot <= MapItemSlots; ++slot) MapItems(slot).ItemNum = 0;
    ClearBoxes();
    Choose("mnuScan");
    EXPECT_EQ(ChatLines(), (std::vector<ChatLine>{{"No items found while scanning.", 12}}));
    // A scan that finds nothing does not leave the last icon standing.
    EXPECT_NE(frmVX().picTile.Picture().pixel(16, 16) | 0xff000000u, testsupport::ItemColour(6));
}

// The scan picture draws every icon row the sheet holds whole, past the 1023rd as well.
TEST_F(GameWindowInputTest, ScanPictureFollowsTheSheetsIconRule) {
    frmChat().picItems.SetPicture(testsupport::MakeTallItemSheet());
    frmVX().chkSpecial2.SetValue(1);
    Items(20).Name = rt::FixedText("Far Gem", 20);
    Items(20).Pic = testsupport::kTallRow;
    MapItems(2).ItemNum = 20;
    Choose("mnuScan");
    auto centre = [] { return frmVX().picTile.Picture().pixel(16, 16) | 0xff000000u; };
    EXPECT_EQ(centre(), testsupport::TallItemColour(testsupport::kTallRow));
    // A row the sheet holds only in part is not drawn, and the icon of the scan before stays
    // instead of turning blank.
    Items(20).Pic = testsupport::kCutRow;
    Choose("mnuScan");
    EXPECT_EQ(centre(), testsupport::TallItemColour(testsupport::kTallRow)) << "left as it was";
}

TEST_F(GameWindowInputTest, TheSmallCheckBoxesSwitchTheSpecialAttackAndTheScanPicture) {
    QTest::mouseClick(&frmVX().chkSpecial, Qt::LeftButton);
    QTest::mouseClick(&frmVX().chkSpecial, Qt::LeftButton);
    EXPECT_EQ(ChatLines(), (std::vector<ChatLine>{{"Special attack enabled!", 2},
                                                  {"Special attack disabled!", 2}}));
    QTest::mouseClick(&frmVX().chkSpecial2, Qt::LeftButton);
    EXPECT_TRUE(frmVX().picTile.Visible());
    QTest::mouseClick(&frmVX().chkSpecial2, Qt::LeftButton);
    EXPECT_FALSE(frmVX().picTile.Visible());
}

TEST_F(GameWindowInputTest, EnterNeverLandsInTheChatLine) {
    // A refused command keeps its line, so what Enter leaves in it can be seen.
    Own().Sleeping = 1;
    frmVX().txtSayMsg.SetText("/sleep");
    // The text is compared whole afterwards, so a line break left behind by the key would fail the
    // test.
    Key(Qt::Key_Return);
    EXPECT_EQ(frmVX().txtSayMsg.Text(), "/sleep");
}

TEST_F(GameWindowInputTest, ThePlayAreaAndTheChatBoxHandTheFocusToTheChatLine) {
    // Events are processed after each focus change, so that a hand-over waiting in the queue has
    // run before the focus is read.
    frmVX().picScreen.SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &frmVX().txtSayMsg);
    frmVX().txtDefault.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &frmVX().txtSayMsg);
    // The fight log keeps the focus. That also takes it away from the chat line, so the last check
    // cannot pass on focus left over from before.
    frmVX().txtFight.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &frmVX().txtFight);
    QTest::mouseClick(frmVX().txtPmChat.viewport(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), &frmVX().txtSayMsg);
}

TEST_F(GameWindowInputTest, ADisabledChatLineLetsTheChatBoxKeepTheFocus) {
    // Qt gives no focus to a disabled widget, so there is nobody to hand it to and the chat box
    // must keep it.
    frmVX().txtSayMsg.SetEnabled(false);
    frmVX().txtDefault.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &frmVX().txtDefault);
}

}  // namespace
