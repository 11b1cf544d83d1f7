// The character list window: the details of each slot, the walking sprite, and the requests its
// buttons send.
#include "frontend/frm_chars.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/link.h"
#include "frontend/frm_login.h"
#include "frontend/frm_send_get_data.h"
#include "frontend/sheet_files.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "support/link_fixture.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"
#include "tryout/scripted_server.h"
#include "windows/frm_chat.h"

namespace {

using testsupport::kEnd;
using testsupport::kSep;

// One slot of the server's character list, in the order of the hidden lists.
struct Slot {
    // Every detail is kept as text because the list boxes hold text. An empty name is what marks
    // the slot as empty for FillAsAllChars.
    std::string name;
    std::string className;
    std::string level;
    std::string sex;
    std::string align;
    std::string str;
    std::string def;
    std::string dex;
    std::string spe;
    std::string end;
    std::string cha;
    std::string mag;
    std::string intel;
    std::string hp;
    std::string mp;
    // The row of the sprite sheet to walk in, so "7" means row 7.
    std::string sprite;
};

// Value-initialised, so its name is empty and FillAsAllChars takes the branch for an empty slot.
const Slot kEmpty{};

// Fills the window through its controls the way the server's character list does: one entry per
// slot, the sixteen details appended, "0" for each detail of an empty slot, entry 0 selected.
void FillAsAllChars(const std::array<Slot, 3>& rows) {
    forms::frmChars& window = frmChars();
    // Only the visible entries are cleared here, while the sixteen detail lists are appended to as
    // they stand. A test that fills the window twice and wants one row per slot relies on the
    // request in between having emptied them.
    window.lstChars.Clear();
    // The order must match the fields of Slot and the values array below, since the three are
    // paired by position alone: index 5 is lstSTR here and slot.str there.
    std::vector<pf::ListBox*> lists = {
        &window.lstName,  &window.lstClass, &window.lstLevel, &window.lstSex,
        &window.lstAlign, &window.lstSTR,   &window.lstDef,   &window.lstDex,
        &window.lstSpe,   &window.lstEnd,   &window.lstCha,   &window.lstMAG,
        &window.lstInt,   &window.lstHP,    &window.lstMP,    &window.lstSprite};
    for (const Slot& slot : rows) {
        if (slot.name.empty()) {
            // An empty slot still adds one item to each list. That keeps row N of every detail
            // list belonging to entry N; without the zeros, Bo in slot 2 behind an empty slot 1
            // would land on row 1.
            window.lstChars.AddItem(kEmptyCharacterSlot);
            for (pf::ListBox* list : lists) list->AddItem("0");
            continue;
        }
        // For kAnn this gives "Ann a level 3 Elf".
        window.lstChars.AddItem(slot.name + " a level " + slot.level + " " + slot.className);
        const std::string* values[] = {&slot.name,  &slot.className, &slot.level, &slot.sex,
                                       &slot.align, &slot.str,       &slot.def,   &slot.dex,
                                       &slot.spe,   &slot.end,       &slot.cha,   &slot.mag,
                                       &slot.intel, &slot.hp,        &slot.mp,    &slot.sprite};
        // Both sequences hold sixteen items, so the index stays valid for values as well.
        for (std::size_t i = 0; i < lists.size(); ++i) lists[i]->AddItem(*values[i]);
    }
    // Selected last, when the details are already in the lists, because some tests read the labels
    // straight after the fill without choosing an entry themselves.
    window.lstChars.SetListIndex(0);
}

// The statistics run upwards without repeating, 11 for strength to 20 for MP, so a label wired to
// the wrong list shows a wrong number. Bo does the same with 21 to 30.
const Slot kAnn{"Ann", "Elf", "3",  "1",  "60", "11", "12", "13",
                "14",  "15",  "16", "17", "18", "19", "20", "2"};
const Slot kBo{"Bo", "Orc", "9",  "0",  "40", "21", "22", "23",
               "24", "25",  "26", "27", "28", "29", "30", "7"};
// The class is in lower case on purpose: this slot is used to show that a class name must match in
// case as well.
const Slot kCy{"Cy", "human", "5", "0", "50", "1", "1", "1",
               "1",  "1",     "1", "1", "1",  "1", "1", "1"};

// The labels in the order of the hidden lists they show, alignment first.
std::vector<std::string> ValueCaptions() {
    // Name, class, level, sex and sprite are left out, which leaves eleven captions. For kAnn they
    // are 60, then 11 to 20.
    forms::frmChars& w = frmChars();
    return {w.lblSKILL20.Caption(),   w.lblSTR.Caption(),   w.lblDEF.Caption(),
            w.lblDEXTERITY.Caption(), w.lblSPEED.Caption(), w.lblENDURANCE.Caption(),
            w.lblCHARISMA.Caption(),  w.lblMAGI.Caption(),  w.lblINTELLIGENCE.Caption(),
            w.lblHP.Caption(),        w.lblMP.Caption()};
}

// A picture file that the window can load, whatever its name says it is.
void WritePicture(const std::filesystem::path& file) {
    // The avatars folders do not exist in a fresh temporary folder, and QImage does not create
    // directories when it saves.
    std::filesystem::create_directories(file.parent_path());
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    // The format is named because Qt would otherwise take it from the suffix, and it cannot write
    // GIF. A failed assertion returns from this helper alone, so SetUp carries on, but gtest then
    // skips the test body.
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "PNG"));
}

// Tests of the window by itself, with no server link. The data comes from FillAsAllChars, the
// portraits from a temporary program folder and the walking frames from the sheet put into the
// chat window.
class CharsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.UseAsProgramFolder();
        // These two are the only portraits written to the folder. The tests expect one to be found
        // for Ann's class and one for Bo's.
        WritePicture(folder_.Path() / "avatars" / "pictures" / "Lirreth.gif");
        WritePicture(folder_.Path() / "avatars" / "pictures" / "orc.gif");
        // The sprite tests compare what the timer draws with the cells of this sheet, whose
        // colours tell column and row apart.
        frmChat().picSprites.SetPicture(testsupport::ColouredSheet());
    }
    testsupport::TempFolder folder_;
};

TEST_F(CharsWindow, EachSlotShowsItsDetailsAndPortrait) {
    FillAsAllChars({kAnn, kEmpty, kBo});
    forms::frmChars& window = frmChars();
    EXPECT_EQ(window.lstChars.List(0), "Ann a level 3 Elf");

    struct Case {
        long entry;
        std::string sex;
        // In the order of ValueCaptions.
        std::vector<std::string> values;
        bool portrait;
    };
    // The empty slot comes last, straight after Bo's portrait has been shown, so a missing picture
    // there means the old one was taken away and not merely that none was ever loaded.
    const Case cases[] = {
        {0, "Female", {"60", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"}, true},
        {2, "Male", {"40", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30"}, true},
        // An empty slot holds "0" everywhere: no class, so no portrait and the sex unknown.
        {1, "Unknown", std::vector<std::string>(11, "0"), false},
    };
    for (const Case& c : cases) {
        window.lstChars.SetListIndex(c.entry);
        EXPECT_EQ(window.lblSex.Caption(), c.sex) << "entry " << c.entry;
        EXPECT_EQ(ValueCaptions(), c.values) << "entry " << c.entry;
        EXPECT_EQ(window.picAvatar.HasPicture(), c.portrait) << "entry " << c.entry;
    }
}

TEST_F(CharsWindow, ClassNamesMatchThePortraitsExactly) {
    // Cy goes first because the fill leaves entry 0 selected, and the checks below read that
    // entry.
    FillAsAllChars({kCy, kBo, kEmpty});
    forms::frmChars& window = frmChars();
    // "human" is not "Human".
    EXPECT_EQ(window.lblSex.Caption(), "Unknown");
    // Cy's sex value is "0", the same as Bo's, yet Bo is shown as "Male". The sex label therefore
    // depends on the class being recognised, just as the portrait does.
    EXPECT_FALSE(window.picAvatar.HasPicture());
    // The plain values do not depend on the class and are shown all the same.
    EXPECT_EQ(window.lblSTR.Caption(), "1");
}

TEST_F(CharsWindow, TwoEmptySlotsShowTheFirstOnesDetails) {
    FillAsAllChars({kAnn, kEmpty, kEmpty});
    forms::frmChars& window = frmChars();
    // The fill gives both empty slots "0", which would hide the row that was read. Distinct
    // numbers per row make it visible.
    window.lstHP.Clear();
    for (const char* hp : {"5", "6", "7"}) window.lstHP.AddItem(hp);
    // Entries 1 and 2 carry the same text, so choosing the second of them shows the row of the
    // first: "6" from row 1, not "7" from row 2.
    window.lstChars.SetListIndex(2);
    EXPECT_EQ(window.lblHP.Caption(), "6");
}

TEST_F(CharsWindow, SpriteWalksBetweenTwoFramesOfItsRow) {
    FillAsAllChars({kAnn, kEmpty, kBo});
    forms::frmChars& window = frmChars();
    window.lstChars.SetListIndex(2);  // sprite row 7
    // The columns of the sheet expected on four ticks in a row: the two frames alternate, starting
    // with column 3.
    const int expectedColumn[] = {3, 5, 3, 5};
    for (int column : expectedColumn) {
        // The handler is called directly, so the test neither waits for the timer nor depends on
        // its interval.
        window.tmrSprite_Timer();
        EXPECT_EQ(window.picCharacter.Picture().pixelColor(16, 16),
                  testsupport::CellColour(column, 7));
    }
    // An empty slot walks sprite row 0: its value is "0", not empty.
    window.lstChars.SetListIndex(1);
    // Four ticks have gone by, 3, 5, 3, 5, so the fifth is due column 3 again. Choosing another
    // slot changes the row and leaves the alternation alone.
    window.tmrSprite_Timer();
    EXPECT_EQ(window.picCharacter.Picture().pixelColor(16, 16), testsupport::CellColour(3, 0));
}

TEST_F(CharsWindow, SpriteIsClearedWithoutDetailsAndSkippedWhenNotANumber) {
    FillAsAllChars({kAnn, kEmpty, kBo});
    forms::frmChars& window = frmChars();
    // One good tick first, so that there is a picture for the next step to clear.
    window.tmrSprite_Timer();
    ASSERT_TRUE(window.picCharacter.HasPicture());

    // With the list empty there is no sprite value for the selected entry, which differs from an
    // empty slot, whose value is "0" and which does get drawn.
    window.lstSprite.Clear();
    window.tmrSprite_Timer();
    EXPECT_FALSE(window.picCharacter.HasPicture());

    // A reference to the live record, so boxes shown later in the test are seen through it too.
    const std::vector<pf::MsgBoxCall>& boxes = testsupport::ShownBoxes();
    // One text that is no number and one that is too large for a 32-bit integer, whose maximum is
    // 2147483647. Either way the tick must draw nothing and raise no error box.
    for (const char* sprite : {"x", "99999999999"}) {
        window.lstSprite.Clear();
        // A single item is enough because entry 0 is still selected and reads row 0.
        window.lstSprite.AddItem(sprite);
        window.tmrSprite_Timer();
        EXPECT_FALSE(window.picCharacter.HasPicture()) << sprite;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CharsWindow, EmptiedDetailsShowEmptyValuesButKeepTheEntries) {
    FillAsAllChars({kAnn, kEmpty, kBo});
    forms::frmChars& window = frmChars();
    // All sixteen detail lists are emptied, but not lstChars, so the entries can still be chosen
    // while no row stands behind them.
    for (pf::ListBox* list : {&window.lstName, &window.lstClass, &window.lstLevel, &window.lstSex,
                              &window.lstAlign, &window.lstSTR, &window.lstDef, &window.lstDex,
                              &window.lstSpe, &window.lstEnd, &window.lstCha, &window.lstMAG,
                              &window.lstInt, &window.lstHP, &window.lstMP, &window.lstSprite})
        list->Clear();
    window.lstChars.SetListIndex(2);
    EXPECT_EQ(window.lstChars.ListCount(), 3);
    // Ann's numbers were on the labels after the fill, so empty captions mean the old values were
    // overwritten and not left standing.
    EXPECT_EQ(ValueCaptions(), std::vector<std::string>(11, ""));
    EXPECT_EQ(window.lblSex.Caption(), "Unknown");
    EXPECT_FALSE(window.picAvatar.HasPicture());
}

// The buttons against a connected link: what goes out, what the window asks and shows.
class CharsRequests : public testsupport::LinkFixture {
protected:
    // Adds nothing to the base. The portraits and the sprite sheet of CharsWindow are not set up
    // here, as these tests look at messages, boxes and visibility.
    void SetUp() override { LinkFixture::SetUp(); }

    // True only if all sixteen detail lists are empty; one remaining item makes it false. The
    // entries in lstChars do not count, since they may outlive the details.
    bool DetailsEmpty() {
        forms::frmChars& w = frmChars();
        for (pf::ListBox* list : {&w.lstName, &w.lstClass, &w.lstLevel, &w.lstSex, &w.lstAlign,
                                  &w.lstSTR, &w.lstDef, &w.lstDex, &w.lstSpe, &w.lstEnd, &w.lstCha,
                                  &w.lstMAG, &w.lstInt, &w.lstHP, &w.lstMP, &w.lstSprite})
            if (list->ListCount() != 0) return false;
        return true;
    }

    // Bound to the recorder's own list, so clearing it here clears the record itself.
    std::vector<pf::MsgBoxCall>& boxes_ = testsupport::ShownBoxes();
};

// Builds a message with a single field. The separator follows the last field too, before the end
// mark: name, separator, "1", separator, end.
std::string Framed(const std::string& name, const std::string& slot) {
    return name + kSep + slot + kSep + kEnd;
}

TEST_F(CharsRequests, UseSendsTheSelectedSlotFromButtonDoubleClickAndEnter) {
    struct Case {
        const char* what;
        long entry;
        std::function<void(forms::frmChars&)> act;
    };
    const Case cases[] = {
        {"button", 0, [](forms::frmChars& w) { QTest::mouseClick(&w.picUseChar, Qt::LeftButton); }},
        // Nothing tests whether the slot holds a character.
        {"button on an empty slot", 1, [](forms::frmChars& w) { w.picUseChar_Click(); }},
        {"double click", 2, [](forms::frmChars& w) { w.lstChars_DblClick(); }},
        {"Enter", 2,
         [](forms::frmChars& w) {
             w.lstChars.setFocus();
             QTest::keyClick(&w.lstChars, Qt::Key_Return);
         }},
    };
    // The running total of messages. SentMessages gives back everything sent since the start of
    // the test, so the count grows by one per case and the newest message is the last.
    std::size_t sent = 0;
    for (const Case& c : cases) {
        // Needed in each round, because the request of the round before has emptied the details
        // and hidden the window.
        FillAsAllChars({kAnn, kEmpty, kBo});
        frmChars().Show();
        // A control can take the keyboard focus only in the active window, which the Enter case
        // needs.
        QApplication::setActiveWindow(&frmChars());
        frmChars().lstChars.SetListIndex(c.entry);
        c.act(frmChars());
        std::vector<std::string> messages = SentMessages(++sent);
        ASSERT_EQ(messages.size(), sent) << c.what;
        // The list counts from 0 and the message from 1, so entry 0 goes out as "1" and entry 2 as
        // "3".
        EXPECT_EQ(messages.back(), Framed("usechar", std::to_string(c.entry + 1))) << c.what;
        EXPECT_FALSE(frmChars().Visible()) << c.what;
        EXPECT_TRUE(DetailsEmpty()) << c.what;
    }
}

TEST_F(CharsRequests, NewAsksForTheClassesWhenASlotIsFree) {
    FillAsAllChars({kAnn, kEmpty, kBo});
    frmChars().Show();
    frmChars().picNewChar_Click();
    std::vector<std::string> messages = SentMessages(1);
    ASSERT_EQ(messages.size(), 1u);
    // This message has no fields, just the name, one separator and the end mark, so Framed does
    // not fit it.
    EXPECT_EQ(messages[0], "getclasses" + kSep + kEnd);
    EXPECT_FALSE(frmChars().Visible());
    EXPECT_TRUE(DetailsEmpty());
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(CharsRequests, NewWithoutAFreeSlotOnlySaysSo) {
    // The box is announced before the click that brings it up.
    testsupport::ExpectBox("You have no empty character slots!");
    FillAsAllChars({kAnn, kCy, kBo});
    frmChars().Show();
    frmChars().picNewChar_Click();
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, "You have no empty character slots!");
    EXPECT_EQ(boxes_[0].icon, pf::Icon::Information);
    EXPECT_EQ(boxes_[0].title, "Brindlewood");
    // Zero messages expected: the refusal happens in the window, without asking the server.
    EXPECT_TRUE(SentMessages(0).empty());
    EXPECT_TRUE(frmChars().Visible());
    // The window stays open, so it still needs its details.
    EXPECT_FALSE(DetailsEmpty());
}

TEST_F(CharsRequests, DeleteAsksFirstAndSendsTheSelectedSlotOnYes) {
    struct Case {
        const char* what;
        pf::Answer answer;
        bool sent;
    };
    // Yes comes first, and its request empties the detail lists. The fill for the second case
    // therefore starts from empty lists again.
    const Case cases[] = {{"yes", pf::Answer::Yes, true}, {"no", pf::Answer::No, false}};
    std::size_t sent = 0;
    for (const Case& c : cases) {
        // One character among three slots still asks.
        FillAsAllChars({kEmpty, kEmpty, kBo});
        frmChars().Show();
        frmChars().lstChars.SetListIndex(2);
        // The record would otherwise keep the box of the previous case and the count of one below
        // would fail.
        boxes_.clear();
        testsupport::ExpectBox("Are you sure you wish to delete this character?", c.answer);
        frmChars().picDelChar_Click();
        ASSERT_EQ(boxes_.size(), 1u) << c.what;
        EXPECT_EQ(boxes_[0].text, "Are you sure you wish to delete this character?");
        EXPECT_EQ(boxes_[0].buttons, pf::Buttons::YesNo);
        EXPECT_EQ(boxes_[0].icon, pf::Icon::None);
        EXPECT_EQ(boxes_[0].title, "Brindlewood");
        // The total rises for Yes only. In the No case it stays at 1, so a message sent despite
        // the refusal would make the count wrong.
        if (c.sent) ++sent;
        std::vector<std::string> messages = SentMessages(sent);
        ASSERT_EQ(messages.size(), sent) << c.what;
        if (c.sent) {
            // Entry 2 is slot 3 in the message.
            EXPECT_EQ(messages.back(), Framed("delchar", "3"));
        }
        // After No the window stays up with its details; after Yes it is hidden and they are gone.
        EXPECT_EQ(frmChars().Visible(), !c.sent) << c.what;
        EXPECT_EQ(DetailsEmpty(), c.sent) << c.what;
    }
}

// Three empty slots leave nothing to delete, so the one box is the notice. The question about
// being sure must not appear before or after it.
TEST_F(CharsRequests, DeleteWithNoCharacterOnlySaysSo) {
    testsupport::ExpectBox("You don't have any characters to delete!");
    FillAsAllChars({kEmpty, kEmpty, kEmpty});
    frmChars().Show();
    frmChars().picDelChar_Click();
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, "You don't have any characters to delete!");
    EXPECT_EQ(boxes_[0].icon, pf::Icon::Information);
    EXPECT_EQ(boxes_[0].title, "Brindlewood");
    EXPECT_TRUE(SentMessages(0).empty());
}

TEST_F(CharsRequests, CancelClosesTheLinkAndGoesBackToTheLogin) {
    FillAsAllChars({kAnn, kEmpty, kBo});
    frmChars().Show();
    QTest::mouseClick(&frmChars().picCancel, Qt::LeftButton);
    EXPECT_FALSE(IsConnected());
    EXPECT_FALSE(frmChars().Visible());
    EXPECT_TRUE(frmLogin().Visible());
    // Cancelling empties the details but leaves the three visible entries, as the next check
    // shows.
    EXPECT_TRUE(DetailsEmpty());
    EXPECT_EQ(frmChars().lstChars.ListCount(), 3);
    // The link is closed without a parting message.
    EXPECT_TRUE(SentMessages(0).empty());
}

}  // namespace
