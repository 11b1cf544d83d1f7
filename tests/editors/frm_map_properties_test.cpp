// The map properties window read from the map being edited and written back into it.
#include "editors/frm_map_properties.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "core/content.h"
#include "core/maps.h"
#include "editors/editor_test_support.h"
#include "platform/form.h"
#include "platform/runtime.h"
#include "platform/sound.h"
#include "support/message_boxes.h"
#include "support/play_fixture.h"
#include "windows/frm_options.h"

namespace {

class MapPropertiesTest : public testsupport::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        Map& map = CurrentMap;
        map.Name = rt::FixedText("Meadow", kNameLength);
        map.Up = 2, map.Down = 3, map.Left = 4, map.Right = 5;
        map.Moral = 6;
        map.Music = 0;
        map.BootMap = 7, map.BootX = 8, map.BootY = 9;
        map.Shop = 10;
        map.Npc(1) = 11;
        map.Npc(20) = 800;
        Shops(10).Name = rt::FixedText("  Smithy", kNameLength);
        Npcs(11).Name = rt::FixedText("Rat", kNameLength);
    }
    static forms::frmMapProperties& Window() { return frmMapProperties(); }
    static void Type(pf::TextBox& box, const char* text) {
        box.selectAll();
        QTest::keyClicks(&box, text);
    }
};

TEST_F(MapPropertiesTest, OpensWithTheMapsHeaderAndSaveWritesItBack) {
    forms::frmMapProperties& w = Window();
    EXPECT_EQ(w.txtName.Text(), "Meadow");
    EXPECT_EQ(w.txtUp.Text(), "2");
    EXPECT_EQ(w.txtDown.Text(), "3");
    EXPECT_EQ(w.txtLeft.Text(), "4");
    EXPECT_EQ(w.txtRight.Text(), "5");
    EXPECT_EQ(w.txtBootMap.Text(), "7");
    EXPECT_EQ(w.txtBootX.Text(), "8");
    EXPECT_EQ(w.cmbMoral.Text(), "Inside");
    EXPECT_EQ(w.cmbMusic.ListIndex(), -1) << "music 0 selects nothing";
    EXPECT_EQ(w.txtBootY.Text(), "9");
    EXPECT_EQ(w.cmbShop.Text(), "10: Smithy");
    EXPECT_EQ(w.cmbNpc(0).Text(), "11: Rat");
    EXPECT_EQ(w.cmbNpc(19).ListIndex(), 800);
    EXPECT_EQ(w.cmbNpc(1).Text(), "No NPC");

    Type(w.txtName, "A name longer than twenty");
    Type(w.txtUp, "12abc");
    Type(w.txtDown, "x");
    Type(w.txtLeft, "99999");
    Type(w.txtRight, "-3");
    Type(w.txtBootMap, "15");
    Type(w.txtBootX, "300");
    w.cmbMoral.SetListIndex(1);
    w.cmbMusic.SetListIndex(124);
    w.cmbShop.SetListIndex(0);
    w.cmbNpc(3).SetListIndex(5);
    QTest::mouseClick(&w.cmdOk, Qt::LeftButton);

    const Map& map = CurrentMap;
    EXPECT_EQ(map.Name, "A name longer than t");
    EXPECT_EQ(map.Up, 12);
    EXPECT_EQ(map.Down, 0);
    EXPECT_EQ(map.Left, 32767) << "held to the field";
    EXPECT_EQ(map.Right, -3);
    EXPECT_EQ(map.BootMap, 15);
    EXPECT_EQ(map.BootX, 255);
    EXPECT_EQ(map.BootY, 9);
    EXPECT_EQ(map.Moral, 1);
    EXPECT_EQ(map.Music, 125);
    EXPECT_EQ(map.Shop, 0);
    EXPECT_EQ(map.Npc(1), 11);
    EXPECT_EQ(map.Npc(4), 5);
    EXPECT_EQ(map.Npc(20), 800);
    EXPECT_EQ(pf::FindLoadedForm("frmMapProperties"), nullptr) << "unloaded";
    // A short name is stored padded and shown trimmed next time.
    CurrentMap.Name = rt::FixedText("Glen", kNameLength);
    EXPECT_EQ(Window().txtName.Text(), "Glen");
}

TEST_F(MapPropertiesTest, SetCopiesTheChoiceIntoEverySlotAndOnlyAChosenOne) {
    forms::frmMapProperties& w = Window();
    w.cmbAllNpcs.SetListIndex(11);
    QTest::mouseClick(&w.cmdSetAllNpcs, Qt::LeftButton);
    for (long k = 0; k < 20; ++k) EXPECT_EQ(w.cmbNpc(k).ListIndex(), 11) << k;
    // Typed over: names no NPC, the slots stay.
    w.cmbAllNpcs.setEditText("Wolf");
    w.cmbNpc(0).SetListIndex(0);
    QTest::mouseClick(&w.cmdSetAllNpcs, Qt::LeftButton);
    EXPECT_EQ(w.cmbNpc(0).ListIndex(), 0);
    EXPECT_EQ(w.cmbNpc(1).ListIndex(), 11);
    QTest::mouseClick(&w.cmdOk, Qt::LeftButton);
    EXPECT_EQ(CurrentMap.Npc(1), 0);
    for (long k = 2; k <= 20; ++k) EXPECT_EQ(CurrentMap.Npc(k), 11) << k;
}

// Text typed into the box and Enter add no entry, so Set finds none to copy into the slots (an
// added entry was once copied, an index the slots do not hold, and stopped with a run-time error).
// Nor is the text completed from the entries: Qt once made "1" the entry "1: Wolf", which Enter
// chose and Set copied into every slot.
TEST_F(MapPropertiesTest, TypedTextAndEnterChooseNoNpcAndSetLeavesTheSlots) {
    Npcs(1).Name = rt::FixedText("Wolf", kNameLength);
    for (const char* text : {"Wolf", "1"}) {
        SCOPED_TRACE(text);
        forms::frmMapProperties& w = Window();
        w.Show();
        QApplication::setActiveWindow(&w);
        const long entries = w.cmbAllNpcs.ListCount();
        w.cmbAllNpcs.setFocus();
        QLineEdit& typed = *w.cmbAllNpcs.lineEdit();
        typed.selectAll();
        QTest::keyClicks(&typed, text);
        QTest::keyClick(&typed, Qt::Key_Return);
        EXPECT_EQ(w.cmbAllNpcs.ListCount(), entries);
        EXPECT_EQ(w.cmbAllNpcs.Text(), text);
        QTest::mouseClick(&w.cmdSetAllNpcs, Qt::LeftButton);
        EXPECT_EQ(w.cmbNpc(0).ListIndex(), 11);
        EXPECT_EQ(w.cmbNpc(1).ListIndex(), 0);
        EXPECT_TRUE(boxes_.empty());
        QTest::mouseClick(&w.cmdOk, Qt::LeftButton);
        EXPECT_EQ(CurrentMap.Npc(1), 11);
        EXPECT_EQ(CurrentMap.Npc(2), 0);
    }
}

TEST_F(MapPropertiesTest, AShopBeyondTheFieldIsRefusedAndCancelWritesNothing) {
    testsupport::ExpectBox("Shops above 255 cannot be placed on a map.");
    forms::frmMapProperties& w = Window();
    w.cmbShop.SetListIndex(256);
    Type(w.txtUp, "40");
    QTest::mouseClick(&w.cmdOk, Qt::LeftButton);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, "Shops above 255 cannot be placed on a map.");
    EXPECT_EQ(CurrentMap.Shop, 10);
    EXPECT_EQ(CurrentMap.Up, 2);
    ASSERT_NE(pf::FindLoadedForm("frmMapProperties"), nullptr) << "still open";
    QTest::mouseClick(&w.cmdCancel, Qt::LeftButton);
    EXPECT_EQ(CurrentMap.Up, 2);
    EXPECT_EQ(pf::FindLoadedForm("frmMapProperties"), nullptr);
}

// Values the lists cannot show were once lost by a Save that never touched their list (music above
// 125 became 0). A list left alone keeps its value; a list the user changes gives its entry.
TEST_F(MapPropertiesTest, SaveKeepsValuesItsListsCannotShowUnlessTheListIsChanged) {
    CurrentMap.Music = 200;
    CurrentMap.Moral = 15;
    CurrentMap.Npc(2) = 900;
    CurrentMap.Npc(3) = -2;
    const Map before = CurrentMap;
    forms::frmMapProperties& w = Window();
    w.Show();
    EXPECT_EQ(w.cmbMusic.ListIndex(), -1);
    EXPECT_EQ(w.cmbMoral.ListIndex(), -1);
    QTest::mouseClick(&w.cmdOk, Qt::LeftButton);
    EXPECT_EQ(CurrentMap, before);

    forms::frmMapProperties& again = Window();
    again.Show();
    testsupport::ChooseEntry(again.cmbMusic, 0);
    testsupport::ChooseEntry(again.cmbNpc(1), 1);
    QTest::mouseClick(&again.cmdOk, Qt::LeftButton);
    EXPECT_EQ(CurrentMap.Music, 1);
    EXPECT_EQ(CurrentMap.Npc(2), 1);
    EXPECT_EQ(CurrentMap.Moral, 15);
    EXPECT_EQ(CurrentMap.Npc(3), -2);
}

// The number boxes round as the run time does, halves to the even neighbour (2.5 once saved as 3),
// and hold a number too large for any field to the field's end instead of reading it as 0.
TEST_F(MapPropertiesTest, NumberBoxesRoundHalvesToEvenAndHoldHugeNumbersToTheField) {
    struct Case {
        const char* up;
        const char* bootX;
        std::int16_t savedUp;
        std::uint8_t savedBootX;
    } const cases[] = {
        {"2.5", "3.5", 2, 4},           {"-2.5", "0.5", -2, 0},          {"12abc", "", 12, 0},
        {"1e999", "1e999", 32767, 255}, {"-1e999", "-1e999", -32768, 0},
    };
    for (const Case& c : cases) {
        forms::frmMapProperties& w = Window();
        w.Show();
        testsupport::TypeInto(w, w.txtUp, c.up);
        testsupport::TypeInto(w, w.txtBootX, c.bootX);
        QTest::mouseClick(&w.cmdOk, Qt::LeftButton);
        EXPECT_EQ(CurrentMap.Up, c.savedUp) << c.up;
        EXPECT_EQ(CurrentMap.BootX, c.savedBootX) << c.bootX;
    }
    EXPECT_TRUE(boxes_.empty());
}

// The preview plays the chosen music; with none chosen, and on Cancel for a map without music,
// the music stops and music 0 is asked for. SAVE leaves a preview playing.
TEST_F(MapPropertiesTest, MusicZeroIsAskedForAndCancelBringsBackTheMapsOwn) {
    frmOptions().chkOption7.SetValue(1);
    std::vector<std::string> music;
    pf::SetSoundListener([&](const pf::SoundRequest& request) {
        if (request.kind == pf::SoundRequest::Kind::MusicClose) music.push_back("stop");
        if (request.kind == pf::SoundRequest::Kind::MusicOpen) {
            music.push_back(std::filesystem::path(request.file).filename().string());
        }
    });
    forms::frmMapProperties& w = Window();
    w.Show();
    QTest::mouseClick(&w.btnPlaySong, Qt::LeftButton);
    EXPECT_EQ(music, (std::vector<std::string>{"stop", "Music0.mid"}));
    testsupport::ChooseEntry(w.cmbMusic, 2);
    QTest::mouseClick(&w.btnPlaySong, Qt::LeftButton);
    QTest::mouseClick(&w.cmdOk, Qt::LeftButton);
    EXPECT_EQ(music, (std::vector<std::string>{"stop", "Music0.mid", "stop", "Music3.mid"}));
    EXPECT_EQ(CurrentMap.Music, 3);

    for (std::uint8_t own : {3, 0}) {
        CurrentMap.Music = own;
        music.clear();
        QTest::mouseClick(&Window().cmdCancel, Qt::LeftButton);
        const std::vector<std::string> expected = {"stop", "music" + std::to_string(own) + ".mid"};
        EXPECT_EQ(music, expected) << int{own};
    }
    pf::SetSoundListener(nullptr);
}

}  // namespace
