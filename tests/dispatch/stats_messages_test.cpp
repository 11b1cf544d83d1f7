// The character statistics message: the own row's statistics, alignment, title and texts, and the
// progress window's count from 50% to 81% between the stores.
#include <gtest/gtest.h>

#include <QObject>
#include <string>
#include <vector>

#include "core/players.h"
#include "dispatch/dispatch_fixture.h"
#include "frontend/frm_send_get_data.h"

namespace {

using dispatchtest::Msg;
using dispatchtest::MsgCut;

// Statistic n is n * 10; alignment, a field not used, title, free text, the further number.
std::vector<std::string> StatFields() {
    // There are 32 fields, counted from 1 in the tests below: 1 to 27 are the statistics, 28 the
    // alignment, 29 the unused one, 30 the title, 31 the free text and 32 the further number.
    std::vector<std::string> fields;
    for (int n = 1; n <= 27; ++n) fields.push_back(std::to_string(n * 10));
    for (const char* rest : {"70", "anything", "  Sir", " free text ", "9"}) fields.push_back(rest);
    return fields;
}

// The field number is counted from 1, so 28 changes index 27, the alignment. Only 1 to 32 are
// valid, as nothing is checked.
std::vector<std::string> With(std::size_t field, std::string value) {
    std::vector<std::string> fields = StatFields();
    fields[field - 1] = std::move(value);
    return fields;
}

std::string Percent(int percent) {
    return "Receiving game data... [" + std::to_string(percent) + "% Complete]- Brindlewood";
}

class PlayerStats : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.UseAsProgramFolder();
        OwnIndex = 4;
        // Every change of the window's title is recorded in order, which lets a test see the steps
        // of the count and not just its end.
        QObject::connect(&frmSendGetData(), &QWidget::windowTitleChanged,
                         [this](const QString& title) { titles_.push_back(title.toStdString()); });
    }

    void Handle(const std::string& message) {
        // Reports and titles are dropped first, so each check sees those of one message only. The
        // player's row is not reset and carries over between calls.
        boxes_.Clear();
        titles_.clear();
        HandleServerMessage(message);
    }

    testsupport::TempFolder folder_;
    dispatchtest::Boxes boxes_;
    std::vector<std::string> titles_;
};

TEST_F(PlayerStats, StoresEveryFieldWhileCountingFrom50To81) {
    Handle(Msg("playerstats", StatFields()));
    const Player& own = Players(4);
    for (long n = 1; n <= 27; ++n) EXPECT_EQ(own.Stat(n), n * 10) << n;
    EXPECT_EQ(own.Alignment, 70);
    // The title is stored with its leading blanks; only the getter trims them.
    EXPECT_EQ(own.Title, "  Sir");
    EXPECT_EQ(GetPlayerTitle(4), "Sir");
    EXPECT_EQ(own.ExtraText, " free text ");
    EXPECT_EQ(own.StatsExtra, 9);
    std::vector<std::string> expected;
    // This gives 16 titles, 50, 52 and so on to 80, and the one below makes 17. Comparing whole
    // vectors also catches a step that is missing, repeated or out of order.
    for (int percent = 50; percent <= 80; percent += 2) expected.push_back(Percent(percent));
    expected.push_back(Percent(81));
    EXPECT_EQ(titles_, expected);
    EXPECT_TRUE(boxes_.ReportedErrors().empty());
}

TEST_F(PlayerStats, ReadsEachNumberAsTheFieldWidthTakesIt) {
    // Halves go to the even neighbour, so 7.5 becomes 8 and 6.5 becomes 6. Letters count as 0 in a
    // statistic, and an alignment below 1 is raised to 1.
    const struct {
        std::size_t field;
        std::string value;
        long stored;
    } rows[] = {{1, "7.5", 8}, {2, "6.5", 6},    {3, "abc", 0}, {28, "-3", 1},
                {28, "0", 1},  {28, "100", 100}, {29, "", 0}};
    for (const auto& row : rows) {
        Handle(Msg("playerstats", With(row.field, row.value)));
        // Field 29 is stored nowhere, so its row compares 0 with 0 and really tests that an empty
        // text causes no report and the count still ends at 81.
        long stored = row.field == 28   ? Players(4).Alignment
                      : row.field == 29 ? 0
                                        : Players(4).Stat(static_cast<long>(row.field));
        EXPECT_EQ(stored, row.stored) << row.field << " " << row.value;
        EXPECT_TRUE(boxes_.ReportedErrors().empty());
        EXPECT_EQ(titles_.back(), Percent(81));
    }
}

TEST_F(PlayerStats, MalformedMessagesStopWhereTheyFailAndKeepWhatWasStored) {
    dispatchtest::ExpectErrorReports({13, 9, 6, 9});
    // Unlike a statistic, the last number must be numeric: letters are reported as 13, after the
    // fields before it were stored.
    Handle(Msg("playerstats", With(32, "nine")));
    EXPECT_EQ(boxes_.ReportedErrors(), std::vector<int>{13});
    EXPECT_EQ(Players(4).ExtraText, " free text ");
    EXPECT_EQ(titles_.back(), Percent(80));

    std::vector<std::string> short31 = StatFields();
    short31.pop_back();
    // A value other than the 9 that StatFields sends shows that the missing last field leaves the
    // old number in place.
    Players(4).StatsExtra = 5;
    Handle(MsgCut("playerstats", short31));
    EXPECT_EQ(boxes_.ReportedErrors(), std::vector<int>{9});
    EXPECT_EQ(Players(4).StatsExtra, 5);
    EXPECT_EQ(titles_.back(), Percent(80));

    // 3000000000 is above the 32-bit maximum of 2147483647, and the count stops where the fifth
    // statistic fails, at 54%.
    Handle(Msg("playerstats", With(5, "3000000000")));
    EXPECT_EQ(boxes_.ReportedErrors(), std::vector<int>{6});
    EXPECT_EQ(titles_.back(), Percent(54));

    // With no own row the first store already fails, so the title gets no further than 50%.
    OwnIndex = 0;
    Handle(Msg("playerstats", StatFields()));
    EXPECT_EQ(boxes_.ReportedErrors(), std::vector<int>{9});
    EXPECT_EQ(titles_, std::vector<std::string>{Percent(50)});

    OwnIndex = 4;
    Handle(Msg("getallgold", {"5"}));
    EXPECT_TRUE(boxes_.ReportedErrors().empty()) << "the next message is handled";
}

}  // namespace
