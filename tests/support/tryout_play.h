// The real program linked to the try-out server, holding what the world sends with the entry, for
// tests that play the world's other side through the windows.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <chrono>
#include <string>
#include <vector>

#include "core/link.h"
#include "core/players.h"
#include "core/settings.h"
#include "dispatch/dispatcher.h"
#include "engine/game_loop.h"
#include "frontend/socket_settings.h"
#include "platform/list_box.h"
#include "platform/msgbox.h"
#include "support/message_boxes.h"
#include "support/play_sheets.h"
#include "support/pump.h"
#include "support/temp_folder.h"
#include "tryout/tryout_world.h"
#include "windows/frm_vx.h"

namespace testsupport {

// Fixture that links the real program to a try-out server in the same process. SetUp connects,
// places the own player on the start tile and feeds the entry messages straight to the dispatcher;
// after that, tests act through the windows and wait for the server's replies with the helpers
// below.
class TryoutPlay : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.UseAsProgramFolder();
        WritePlaySheets(folder_.Path());
        WriteIniValue("SETUP", "ServerIP", "127.0.0.1", SetupIniPath());
        InitSocketSettings();
        frmVX().Socket.SetRemotePort(tryout_.Server().Port());
        ASSERT_TRUE(ConnectToServer());
        ASSERT_TRUE(tryout_.Server().WaitForConnections(1, std::chrono::seconds(2)));
        OwnIndex = TryoutWorld::kOwnRow;
        SetPlayerName(OwnIndex, "Wren");
        SetPlayerMap(OwnIndex, TryoutWorld::kMapNum);
        SetPlayerX(OwnIndex, TryoutWorld::kStartX);
        SetPlayerY(OwnIndex, TryoutWorld::kStartY);
        GameActive = 1;
        // Built from fresh temporary objects rather than read over the link, so the program begins
        // with a new world's belongings and inventory.
        Dispatch(TryoutWorld::Definitions() + TryoutBelongings{}.OnEntry() +
                 TryoutWorld{}.PlayerInv() + TryoutTrade::OnMap());
    }

    // Hands each framed message to the dispatcher, as the link does.
    static void Dispatch(const std::string& frames) {
        // Each pass cuts one message and resumes just past its terminator: with terminators at 4
        // and 9 it takes characters 0 to 3, then 5 to 8. An unterminated tail is ignored.
        std::size_t start = 0;
        for (std::size_t end; (end = frames.find(ScriptedServer::kEnd, start)) != std::string::npos;
             start = end + 1) {
            HandleServerMessage(frames.substr(start, end - start));
        }
    }

    // Matches anywhere in the chat so far, so a repeated line is found at once, without waiting
    // for the new one.
    static bool ChatSays(const std::string& line) {
        return PumpUntil([&] {
            return frmVX().txtDefault.toPlainText().toStdString().find(line) != std::string::npos;
        });
    }
    // Slots count from 1 here, while SelectedInvIndex counts from 0. Both readers return the
    // current value without waiting.
    static long ItemIn(long slot) { return GetPlayerInvItemNum(OwnIndex, slot); }
    static long ValueIn(long slot) { return GetPlayerInvItemValue(OwnIndex, slot); }
    // Waits for the item to arrive, unlike ItemIn, and gives false if it never does.
    static bool SlotHolds(long slot, long item) {
        return PumpUntil([&] { return ItemIn(slot) == item; });
    }

    static void Click(QWidget& control) { QTest::mouseClick(&control, Qt::LeftButton); }
    // A list takes its clicks on the viewport, and visualRect is in viewport coordinates. The row
    // must be scrolled into view, or the click lands outside.
    static void ClickRow(pf::ListBox& list, long row) {
        QPoint at = list.visualRect(list.Entry(row)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    }

    // Declared before the server, so the folder is destroyed after it.
    TempFolder folder_;
    TryoutServer tryout_{0};
};

}  // namespace testsupport
