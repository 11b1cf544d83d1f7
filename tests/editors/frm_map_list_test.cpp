// The map list as staff use it: filled by the server's list messages, a line chosen with the mouse
// or the keys, "WarpTo" on the wire, and the chosen map's arrival asking for the editor on it.
#include "editors/frm_map_list.h"

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "dispatch/dispatch_fixture.h"
#include "dispatch/dispatcher.h"
#include "editors/frm_editor.h"
#include "editors/frm_map_editor.h"
#include "editors/map_editing.h"
#include "support/play_fixture.h"
#include "windows/frm_vx.h"

namespace {

using dispatchtest::Msg;
using testsupport::Wire;

class MapListTest : public testsupport::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        HandleServerMessage(Msg("maplistclear"));
        for (const char* name : {"Meadow", "Stone Bridge", "Old Mill"}) {
            const std::string number = std::to_string(List().lstMaps.ListCount() + 1);
            HandleServerMessage(Msg("maplistadd", {number, name}));
        }
        HandleServerMessage(Msg("maplistend"));
        ASSERT_TRUE(List().Visible());
        ::frmEditor().Show();
    }

    static forms::frmMapList& List() { return frmMapList(); }
    static void ClickLine(int line) {
        pf::ListBox& list = List().lstMaps;
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                          list.visualRect(list.Entry(line)).center());
    }
};

TEST_F(MapListTest, TheChosenLineWarpsToItsMapAndItsArrivalAsksForTheEditor) {
    EXPECT_EQ(List().lstMaps.List(1), "2: Stone Bridge");
    // No line chosen: nothing happens.
    QTest::mouseClick(&List().cmdEdit, Qt::LeftButton);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(::frmEditor().Visible());

    ClickLine(0);
    QTest::mouseClick(&List().cmdEdit, Qt::LeftButton);
    // Chosen by the keys: Down to the third line, then the button by its key.
    List().lstMaps.setFocus();
    QTest::keyClick(&List().lstMaps, Qt::Key_Down);
    QTest::keyClick(&List().lstMaps, Qt::Key_Down);
    List().cmdEdit.setFocus();
    QTest::keyClick(&List().cmdEdit, Qt::Key_Space);
    EXPECT_EQ(Sent(2), (std::vector<std::string>{Wire("WARPTO", {"1"}), Wire("WARPTO", {"3"})}));
    EXPECT_FALSE(::frmEditor().Visible()) << "the admin panel steps aside";
    EXPECT_TRUE(List().Visible()) << "the list waits for the map";

    HandleServerMessage(Msg("mapdone"));
    EXPECT_EQ(SentNames(3).back(), "REQUESTEDITMAP");
    EXPECT_FALSE(List().Visible());
    HandleServerMessage(Msg("editmap"));
    EXPECT_TRUE(MapEditing);
    EXPECT_TRUE(frmMapEditor().Visible()) << "the editor comes up on the new map";
    EXPECT_EQ(frmMapEditor().parentWidget(), &frmVX())
        << "owned by the game window, where the clicks that paint would bury it";
    // A map arriving with the list hidden asks for nothing.
    HandleServerMessage(Msg("mapdone"));
    EXPECT_EQ(Sent().size(), 3u);
}

TEST_F(MapListTest, CancelHidesTheListWithItsLinesUntilTheNextClear) {
    QTest::mouseClick(&List().cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(List().Visible());
    EXPECT_EQ(List().lstMaps.ListCount(), 3);
    HandleServerMessage(Msg("mapdone"));
    EXPECT_TRUE(Sent().empty());
    HandleServerMessage(Msg("maplistclear"));
    EXPECT_EQ(List().lstMaps.ListCount(), 0);
    EXPECT_FALSE(List().lstMaps.Enabled()) << "no line can be chosen half-way through a refill";
}

}  // namespace
