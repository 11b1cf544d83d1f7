// The world map: the zone of each map number, the mark following the player while shown, and the
// timer stopping once the map is hidden.
#include "windows/frm_map.h"

#include <gtest/gtest.h>

#include <QTest>

#include "core/players.h"
#include "support/play_fixture.h"
#include "windows/frm_options.h"

namespace {

// Sets the player's map number, opens the world map window and compares what it shows as one
// value. Now() gathers the three texts and the mark's position into a Mark, so a difference in any
// of them fails the row. The window places the mark when it loads and when its timer handler runs,
// so after changing the map number a test must unload the window or call tmrLoc_Timer() before it
// looks.
class WorldMap : public testsupport::PlayFixture {
protected:
    struct Mark {
        std::string map, x, y;
        int left, top;
        bool operator==(const Mark&) const = default;
    };
    static Mark Now() {
        forms::frmMap& w = frmMap();
        return {w.txtMap.Text(), w.txtX.Text(), w.txtY.Text(), w.picLoc.Left(), w.picLoc.Top()};
    }
};

TEST_F(WorldMap, EachMapMarksItsZone) {
    struct Case {
        int mapNum;
        Mark mark;
    };
    // The zone is half the map number, a half going to the even neighbour (3 and 5 give 2, 7 gives
    // 4), held within 0 to 335. Zones lie 21 to a row and 24 apart: zone 22 is column 1 of row 1,
    // so left is 8 + 24 = 32 and top 32 + 24 = 56. The texts are those positions times 15.
    const Case cases[] = {
        {0, {"0: Everwood", "120", "480", 8, 32}},
        {1, {"0: Everwood", "120", "480", 8, 32}},
        {3, {"2: Everwood", "840", "480", 56, 32}},
        {4, {"2: Everwood", "840", "480", 56, 32}},
        {5, {"2: Everwood", "840", "480", 56, 32}},
        {7, {"4: Everwood", "1560", "480", 104, 32}},
        {43, {"22: Everwood", "480", "840", 32, 56}},
        {670, {"335: Everwood", "7320", "5880", 488, 392}},
        {30000, {"335: Everwood", "7320", "5880", 488, 392}},
        {-5, {"0: Everwood", "120", "480", 8, 32}},
    };
    for (const Case& row : cases) {
        SetPlayerMap(OwnIndex, row.mapNum);
        if (pf::IsLoaded<forms::frmMap>()) pf::Unload(frmMap());
        EXPECT_TRUE(Now() == row.mark) << row.mapNum << " shows " << Now().map;
    }
    EXPECT_EQ(frmMap().Zone(335).Left() * 15, 7320);
    EXPECT_FALSE(frmMap().Zone(0).VisibleFlag());
}

TEST_F(WorldMap, TheMarkFollowsThePlayerWhileShownAndTheTimerStopsWhenHidden) {
    SetPlayerMap(OwnIndex, 3);
    QTest::mouseClick(&frmOptions().Label11, Qt::LeftButton);
    forms::frmMap& w = frmMap();
    ASSERT_TRUE(w.Visible());
    EXPECT_EQ(w.Caption(), "World Map");
    EXPECT_TRUE(w.tmrLoc.Enabled());
    EXPECT_EQ(w.tmrLoc.Interval(), 15000);
    EXPECT_EQ(w.txtMap.Text(), "2: Everwood");

    SetPlayerMap(OwnIndex, 12);
    QTest::mouseClick(&frmOptions().Label11, Qt::LeftButton);
    EXPECT_EQ(&frmMap(), &w) << "a second click shows the same map";
    EXPECT_EQ(w.txtMap.Text(), "2: Everwood") << "until the next tick";
    // Called directly, so the test need not wait out the 15 seconds.
    w.tmrLoc_Timer();
    EXPECT_EQ(w.txtMap.Text(), "6: Everwood");
    EXPECT_EQ(w.picLoc.Left(), 8 + 24 * 6);

    w.Hide();
    SetPlayerMap(OwnIndex, 40);
    // The handler finds the window hidden, switches its own timer off and leaves the texts as they
    // were.
    w.tmrLoc_Timer();
    EXPECT_FALSE(w.tmrLoc.Enabled());
    EXPECT_EQ(w.txtMap.Text(), "6: Everwood");
    w.close();
    EXPECT_FALSE(pf::IsLoaded<forms::frmMap>());
}

}  // namespace
