// The game's windows as the original run time kept them: a window closed while its own handler
// sends, editing keys and pasted text in their boxes, owners and places, line breaks in labels and
// pointer moves over the play area.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/players.h"
#include "core/settings.h"
#include "editors/frm_attribute_dialogs.h"
#include "editors/frm_index.h"
#include "editors/frm_item_editor.h"
#include "editors/frm_map_editor.h"
#include "editors/map_editing.h"
#include "engine/world_actions.h"
#include "frontend/frm_chars.h"
#include "frontend/frm_gui.h"
#include "frontend/startup.h"
#include "platform/program.h"
#include "windows/frm_bank.h"
#include "windows/frm_drop.h"
#include "windows/frm_gamble.h"
#include "windows/frm_guilds.h"
#include "windows/frm_invest.h"
#include "windows/frm_options.h"
#include "windows/frm_profile.h"
#include "windows/frm_rocks.h"
#include "windows/game_fixture.h"

using testsupport::Wire;

namespace {

class PlatformBehaviour : public testsupport::GameFixture {
protected:
    // The window's close box, queued so that it is handled inside the handler's send.
    static void QueueCloseBox(pf::Form& window) {
        QCoreApplication::postEvent(&window, new QCloseEvent);
    }

    // Keys reach a box through its active window, as the player's do.
    static void Focus(pf::Form& window, QWidget& box) {
        window.Show();
        QApplication::setActiveWindow(&window);
        box.setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), &box);
    }

    // Delete as X11 gives it: with the character 127.
    static void PressDelete(QWidget& box) {
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_Delete, QString(QChar(0x7f)),
                            Qt::NoModifier);
    }

    static void Paste(QWidget& box, const QString& text) {
        QApplication::clipboard()->setText(text);
        // Ctrl+V as X11 gives it: with the character 22.
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_V, QString(QChar(0x16)),
                            Qt::ControlModifier);
    }

    // Centred, to the pixel that halving an odd difference leaves.
    static bool Centred(const QRect& window, const QRect& area) {
        QPoint off = window.center() - area.center();
        return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
    }

    static forms::frmGuilds& GuildPanel() {
        SetPlayerGuild(OwnIndex, "Oakhollow");
        SetPlayerGuildAccess(OwnIndex, 6);
        forms::frmGuilds& panel = frmGuilds();
        panel.Show();
        QApplication::setActiveWindow(&panel);
        QApplication::processEvents();
        return panel;
    }
};

// Each handler sends, and so yields; the window's close comes in that yield. The handler goes on
// in its window, which is gone from the forms at once and destroyed only after the handler.
TEST_F(PlatformBehaviour, WindowsClosedWhileTheirHandlerSendsOutliveTheHandler) {
    {
        SCOPED_TRACE("the slot machine's lever");
        Carry(1, 100);
        ActionGamble();
        forms::frmGamble& w = frmGamble();
        w.tmrGamble_Timer();
        w.txtBetAmount.SetText("10");
        DrawValues({1, 2, 3}, 9);
        Mark();
        QueueCloseBox(w);
        Click(w.cmdGamble);
        EXPECT_EQ(NewSent(1), std::vector<std::string>{Wire("GAMBLEPACKET", {"0", "10"})});
        EXPECT_FALSE(pf::IsLoaded<forms::frmGamble>());
    }
    {
        SCOPED_TRACE("a rocks pick");
        Draw({0.5});
        ActionRocks();
        forms::frmRocks& w = frmRocks();
        ASSERT_TRUE(w.Visible());
        w.txtBet.SetText("10");
        Mark();
        QueueCloseBox(w);
        Click(w.imgBall(1));
        EXPECT_EQ(NewSent(1), std::vector<std::string>{Wire("GAMBLEPACKET", {"17", "10"})});
        EXPECT_FALSE(pf::IsLoaded<forms::frmRocks>());
    }
    {
        SCOPED_TRACE("an investment");
        DrawValues({10, 20, 30, 40, 50, 60}, 100);
        ActionInvest();
        forms::frmInvest& w = frmInvest();
        ASSERT_TRUE(w.Visible());
        w.txtBetAmount.SetText("10");
        DrawValues({10}, 100);
        Mark();
        QueueCloseBox(w);
        Click(w.cmdInvest);
        EXPECT_EQ(NewSent(1), std::vector<std::string>{Wire("INVESTPACKET", {"72", "10"})});
        EXPECT_FALSE(pf::IsLoaded<forms::frmInvest>());
    }
    {
        SCOPED_TRACE("the hit list's double-click");
        WriteIniValue("GUILDDATA", "HITLIST7", "Bram", SetupIniPath());
        if (pf::IsLoaded<forms::frmGuilds>()) pf::Unload(frmGuilds());
        forms::frmGuilds& w = GuildPanel();
        pf::ListBox& list = w.HitListList;
        QPoint at = list.visualRect(list.Entry(7)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        Mark();
        QueueCloseBox(w);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(NewSent(1), std::vector<std::string>{Wire("playerinforequest", {"Bram"})});
        EXPECT_FALSE(pf::IsLoaded<forms::frmGuilds>());
    }
    {
        SCOPED_TRACE("the guild chat line's Enter");
        forms::frmGuilds& w = GuildPanel();
        Focus(w, w.txtsayguildmsg);
        w.txtsayguildmsg.SetText("rally at the mill");
        Mark();
        QueueCloseBox(w);
        QTest::keyClick(&w.txtsayguildmsg, Qt::Key_Return);
        EXPECT_EQ(NewSent(1).size(), 1u);
        EXPECT_FALSE(pf::IsLoaded<forms::frmGuilds>());
    }
    {
        SCOPED_TRACE("the profile's Connect, the window unloaded by another event");
        Click(frmOptions().Label12);
        forms::frmProfile& w = frmProfile();
        ASSERT_TRUE(w.Visible());
        w.txtProfile.SetText("A wanderer.");
        Mark();
        pf::PostEvent([] { pf::Unload(frmProfile()); });
        Click(w.picConnect);
        EXPECT_EQ(NewSent(1), std::vector<std::string>{Wire(
                                  "SENDPLAYERPROFILE", {std::to_string(OwnIndex), "A wanderer."})});
        EXPECT_FALSE(pf::IsLoaded<forms::frmProfile>());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Delete edits the amount boxes, which refuse every character but digits and backspace.
// The hit list's double-click called as a procedure, from no event of its window: the panel
// closed in its send's yield still holds the lines the procedure goes on to write.
TEST_F(PlatformBehaviour, AWindowsProcedureCalledDirectlyGoesOnInItsWindowClosedInItsSend) {
    WriteIniValue("GUILDDATA", "HITLIST7", "Bram", SetupIniPath());
    forms::frmGuilds& w = GuildPanel();
    w.HitListList.SetListIndex(7);
    QPointer<forms::frmGuilds> guard(&w);
    Mark();
    QueueCloseBox(w);
    // From an event that is none of the panel's, as every caller in the program is: the test's
    // own waits run events outside the program's handling, and the end of any one of them would
    // be the handling's return.
    pf::RunEvent([&] {
        w.HitListList_DblClick();
        EXPECT_EQ(NewSent(1), std::vector<std::string>{Wire("playerinforequest", {"Bram"})});
        EXPECT_FALSE(pf::IsLoaded<forms::frmGuilds>());
        ASSERT_TRUE(guard);
        ASSERT_GT(w.HitListList.ListCount(), 0);
        EXPECT_EQ(w.HitListList.List(w.HitListList.ListCount() - 1),
                  "Check main chat for results.");
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(guard);
}

TEST_F(PlatformBehaviour, DeleteEditsTheAmountBoxesWithoutARefusal) {
    forms::frmBank& bank = frmBank();
    forms::frmDrop& drop = frmDrop();
    for (auto [window, box] : {std::pair<pf::Form*, pf::TextBox*>{&bank, &bank.txtDeposit},
                               {&bank, &bank.txtWithdraw},
                               {&drop, &drop.GoldAmmount}}) {
        SCOPED_TRACE(box->Name());
        Focus(*window, *box);
        box->SetText("250");
        box->SetSelStart(0);
        PressDelete(*box);
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Left);
        PressDelete(*box);
        EXPECT_EQ(box->Text(), "5");
    }
    EXPECT_TRUE(boxes_.empty()) << boxes_.front().text;
}

TEST_F(PlatformBehaviour, PastedTextKeepsToTheGuildBoxesLimits) {
    forms::frmGuilds& w = GuildPanel();
    Focus(w, w.txtsayguildmsg);
    w.txtsayguildmsg.SetText("");
    Paste(w.txtsayguildmsg, QString(60, 'a') + "\r\nsecond line");
    EXPECT_EQ(w.txtsayguildmsg.Text(), std::string(56, 'a'));

    // The rank box holds one digit: a paste (Shift+Insert, which no key-press handler sees)
    // finds no room beside it, and fills an empty box to one character.
    Focus(w, w.txtAccess);
    QApplication::clipboard()->setText("abc");
    w.txtAccess.SetSelStart(1);
    QTest::keyClick(&w.txtAccess, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(w.txtAccess.Text(), "6");
    w.txtAccess.SetText("");
    QTest::keyClick(&w.txtAccess, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(w.txtAccess.Text(), "a");
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(PlatformBehaviour, GamesAndTheGuildPanelAreOwnedByTheGameWindowAndPlacedAsDesigned) {
    forms::frmVX& vx = frmVX();
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    Carry(1, 100);
    ActionGamble();
    forms::frmGamble& gamble = frmGamble();
    ASSERT_TRUE(gamble.Visible());
    EXPECT_EQ(gamble.parentWidget(), &vx);
    EXPECT_EQ(gamble.windowHandle()->transientParent(), vx.windowHandle());
    EXPECT_TRUE(Centred(gamble.frameGeometry(), screen));

    Draw({0.5});
    ActionGamble();  // closes the slot machine
    ActionRocks();
    forms::frmRocks& rocks = frmRocks();
    ASSERT_TRUE(rocks.Visible());
    EXPECT_EQ(rocks.parentWidget(), &vx);
    EXPECT_TRUE(Centred(rocks.frameGeometry(), screen));

    // The guild panel from the game window's top button.
    QTest::mousePress(&vx.picTopButtons(5), Qt::LeftButton);
    QTest::mouseRelease(&vx.picTopButtons(5), Qt::LeftButton);
    forms::frmGuilds& guilds = frmGuilds();
    ASSERT_TRUE(guilds.Visible());
    EXPECT_EQ(guilds.parentWidget(), &vx);
    EXPECT_TRUE(Centred(guilds.frameGeometry(), screen));

    // Hidden with their owner.
    vx.Hide();
    EXPECT_FALSE(rocks.Visible());
    EXPECT_FALSE(guilds.Visible());
    vx.Show();

    // The options window is not owned, and stands in the middle of the screen.
    forms::frmOptions& options = frmOptions();
    options.Show();
    EXPECT_EQ(options.parentWidget(), nullptr);
    EXPECT_TRUE(Centred(options.frameGeometry(), screen));
}

// The caravans' figures: "Win" and "Lose" on lines of their own.
TEST_F(PlatformBehaviour, TheCaravansFiguresStandOnTwoLines) {
    Carry(1, 1000);
    DrawValues({10, 20, 30, 40, 50, 60}, 100);
    ActionInvest();
    forms::frmInvest& w = frmInvest();
    w.txtBetAmount.SetText("10");
    DrawValues({10}, 100);
    Click(w.cmdInvest);
    DrawValues({99}, 100);
    Click(w.cmdInvest);
    EXPECT_EQ(w.lblInvest.Caption(), "Win: 50%\rLose: 50%");
    EXPECT_EQ(w.lblInvest.text(), "Win: 50%\nLose: 50%");
    int oneLine = w.lblInvest.fontMetrics().boundingRect("Win: 50% Lose: 50%").height();
    EXPECT_GE(w.lblInvest.sizeHint().height(), 2 * oneLine);
}

// The editors and the map editor's dialogs have no close box: the window manager's close is their
// Cancel where they have one, and is refused where they do not; so is the profile editor's.
TEST_F(PlatformBehaviour, TheWindowManagersCloseIsTheWindowsCancelOrNothing) {
    ItemEditing = true;
    forms::frmItemEditor& item = frmItemEditor();
    item.Show();
    item.close();
    EXPECT_FALSE(ItemEditing);
    EXPECT_FALSE(pf::IsLoaded<forms::frmItemEditor>());

    Attr = AttribValues{};
    forms::frmMapWarp& warp = frmMapWarp();
    warp.Show();
    warp.scrlX.SetValue(7);
    warp.close();
    EXPECT_FALSE(pf::IsLoaded<forms::frmMapWarp>());
    EXPECT_EQ(Attr.WarpX, 0);

    forms::frmMapHp& hp = frmMapHp();
    hp.Show();
    hp.scrlHp.SetValue(9);
    hp.close();
    EXPECT_TRUE(pf::IsLoaded<forms::frmMapHp>());
    EXPECT_TRUE(hp.Visible());
    hp.Command1.PerformClick();
    EXPECT_EQ(Attr.DestroyHP, 9);

    Click(frmOptions().Label12);
    forms::frmProfile& profile = frmProfile();
    Mark();
    profile.close();
    EXPECT_TRUE(profile.Visible());
    QApplication::processEvents();
    EXPECT_TRUE(NewSent(0).empty());
}

// The map editor's place label follows the pointer over the play area with no button held.
TEST_F(PlatformBehaviour, ThePlaceLabelFollowsThePointerWithoutAButtonHeld) {
    forms::frmMapEditor& editor = frmMapEditor();
    MapEditing = true;
    forms::frmVX& vx = frmVX();
    QTest::mouseMove(&vx.picScreen, QPoint(70, 40));
    QApplication::processEvents();
    EXPECT_EQ(editor.lblXandY.Caption(), "X:2 Y:1");
    QTest::mouseMove(&vx.picScreen, QPoint(5, 100));
    QApplication::processEvents();
    EXPECT_EQ(editor.lblXandY.Caption(), "X:0 Y:3");
    MapEditing = false;
}

// A list with no chosen entry keeps none when it takes the focus, whichever window it lies in: its
// window coming back to the front neither chooses an entry nor runs the list's Click.
TEST_F(PlatformBehaviour, ListsTakingTheFocusChooseNothing) {
    const struct {
        const char* what;
        pf::ListBox& (*list)();
    } lists[] = {
        {"the character list", []() -> pf::ListBox& { return frmChars().lstChars; }},
        {"the skin list", []() -> pf::ListBox& { return frmGUI().lstGUI; }},
        {"the record chooser", []() -> pf::ListBox& { return frmIndex().lstIndex; }},
        {"the hit list", []() -> pf::ListBox& { return GuildPanel().HitListList; }},
    };
    for (const auto& entry : lists) {
        SCOPED_TRACE(entry.what);
        pf::ListBox& list = entry.list();
        auto& window = static_cast<pf::Form&>(*list.window());
        if (list.ListCount() == 0) {
            list.AddItem("first");
            list.AddItem("second");
        }
        list.Select(-1);
        // The window's own handler still runs on a Click: the skin list's refills the list, which
        // would hide the choice it made.
        int clicks = 0;
        list.Click = [&clicks, own = list.Click] {
            ++clicks;
            if (own) own();
        };
        window.Show();
        QApplication::setActiveWindow(&frmVX());
        list.setFocus();
        QApplication::setActiveWindow(&window);
        ASSERT_EQ(QApplication::focusWidget(), &list);
        EXPECT_EQ(list.ListIndex(), -1);
        EXPECT_EQ(clicks, 0);
        pf::Unload(window);
    }
}

}  // namespace
