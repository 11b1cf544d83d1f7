// Play on the real game window: the link connected to a scripted server, the play area set up
// from generated sheets, the own player standing on an open map, the chat line holding the focus,
// and helpers that press keys and click as a player does and read back the lines written.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <string>
#include <utility>
#include <vector>

#include "core/link.h"
#include "core/maps.h"
#include "core/players.h"
#include "engine/chat_output.h"
#include "engine/game_loop.h"
#include "engine/surfaces.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "support/link_fixture.h"
#include "support/play_sheets.h"
#include "windows/frm_vx.h"

namespace testsupport {

// A line of the chat box or the fight log with its console colour.
struct ChatLine {
    std::string text;
    long colour;
    bool operator==(const ChatLine&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const ChatLine& line) {
    return os << '"' << line.text << "\" colour " << line.colour;
}

// The lines written into a box, each with the colour of its text.
inline std::vector<ChatLine> LinesOf(const pf::RichTextBox& box) {
    std::vector<ChatLine> lines;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().isEmpty()) continue;
        QColor colour;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            colour = it.fragment().charFormat().foreground().color();
        }
        long number = -1;
        for (long n = 0; n <= 15; ++n) {
            if (ConsoleColour(n) == colour) number = n;
        }
        lines.push_back({block.text().toStdString(), number});
    }
    return lines;
}

// The names of messages as they went out (each message up to its first separator).
inline std::vector<std::string> NamesOf(const std::vector<std::string>& messages) {
    std::vector<std::string> names;
    for (const std::string& message : messages)
        names.push_back(message.substr(0, message.find('\0')));
    return names;
}

// One message as the framing routine writes it, for comparing with what went out.
inline std::string Wire(const std::string& name, const std::vector<std::string>& fields) {
    return BuildMessage(name, fields);
}

class PlayFixture : public LinkFixture {
protected:
    void SetUp() override {
        LinkFixture::SetUp();
        WritePlaySheets(folder_.Path());
        InitDirectDraw();
        OwnIndex = 1;
        LoginIndex = 1;
        PlacePlayer(1, 10, 6);
        GameActive = 1;
        Focus();
    }

    static Player& PlacePlayer(long row, int x, int y) {
        SetPlayerName(row, "Player" + std::to_string(row));
        SetPlayerMap(row, 1);
        Player& player = Players(row);
        player.X = static_cast<std::uint8_t>(x);
        player.Y = static_cast<std::uint8_t>(y);
        player.Dir = kDirDown;
        player.Level = 10;
        player.HP = 50;
        player.MP = 50;
        player.SP = 50;
        return player;
    }

    static Player& Own() { return Players(OwnIndex); }

    // Keys reach the focused chat line of the active game window, as they do in play.
    static void Focus() {
        forms::frmVX& vx = frmVX();
        vx.Show();
        QApplication::setActiveWindow(&vx);
        vx.txtSayMsg.setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), &vx.txtSayMsg);
    }

    static void KeyDown(Qt::Key key) { QTest::keyPress(&frmVX().txtSayMsg, key); }
    static void KeyUp(Qt::Key key) { QTest::keyRelease(&frmVX().txtSayMsg, key); }
    static void Key(Qt::Key key) { QTest::keyClick(&frmVX().txtSayMsg, key); }

    // A click on the play area at a pixel of it.
    static void ClickScreen(Qt::MouseButton button, int x, int y) {
        QTest::mouseClick(&frmVX().picScreen, button, Qt::NoModifier, QPoint(x, y));
    }

    // One game-loop pass without its pacing wait.
    void Pass() { RunPassSteps(state_); }

    static std::vector<ChatLine> ChatLines() { return LinesOf(frmVX().txtDefault); }
    static std::vector<ChatLine> FightLines() { return LinesOf(frmVX().txtFight); }

    // What reached the server so far, waiting a moment for stragglers.
    std::vector<std::string> Sent(std::size_t atLeast = 0) { return SentMessages(atLeast); }
    std::vector<std::string> SentNames(std::size_t atLeast = 0) {
        return NamesOf(SentMessages(atLeast));
    }

    GameLoopState state_;
    // The boxes shown so far; each must be stated with testsupport::ExpectBox.
    std::vector<pf::MsgBoxCall>& boxes_ = testsupport::ShownBoxes();
};

}  // namespace testsupport
