// The bank and backpack content messages: what is stored and listed, in and out of play, and
// where a bad field stops them.
#include <gtest/gtest.h>

#include "core/content.h"
#include "core/players.h"
#include "dispatch/dispatch_fixture.h"
#include "engine/game_loop.h"
#include "windows/frm_backpack.h"
#include "windows/frm_bank.h"

namespace {

using dispatchtest::Msg;

class StorageMessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.UseAsProgramFolder();
        OwnIndex = 3;
        // A fresh row keeps values stored by an earlier test from being taken for those of the
        // current one.
        Players(3) = Player{};
        // A slot sent as 0 is expected in the lists as "Empty", the name given here to item 1200.
        Items(1200).Name = rt::FixedText("Empty", kNameLength);
        Items(4).Name = rt::FixedText("  Rope ", kNameLength);
    }
    void TearDown() override {
        GameActive = 0;
        // The loaded state is asked by type first, so a window that the test never opened is left
        // alone.
        if (pf::IsLoaded<forms::frmBank>()) pf::Unload(frmBank());
        if (pf::IsLoaded<forms::frmBackpack>()) pf::Unload(frmBackpack());
    }

    testsupport::TempFolder folder_;
    dispatchtest::Boxes boxes_;
};

TEST_F(StorageMessagesTest, OutOfPlayTheBankIsOnlyCheckedAndTheBackpackUntouched) {
    GameActive = 0;
    HandleServerMessage(Msg("sendplayerbank", {"4", "4", "4", "4", "4", "4", "4", "9"}));
    // Two fields of letters would fail if they were read, so the absence of a report shows that
    // this message is skipped whole out of play.
    HandleServerMessage(Msg("sendplayerbackpack", {"x", "y"}));
    EXPECT_EQ(Players(3).BankItem(1), 0);
    EXPECT_FALSE(pf::IsLoaded<forms::frmBank>());
    EXPECT_TRUE(boxes_.ReportedErrors().empty());
    dispatchtest::ExpectErrorReports({rt::kTypeMismatch});
    // The bank's fields are still converted out of play, so the letter in the third slot is
    // reported even though nothing would be stored.
    HandleServerMessage(Msg("sendplayerbank", {"4", "4", "x", "4", "4", "4", "4", "9"}));
    EXPECT_EQ(boxes_.ReportedErrors(), std::vector<int>{rt::kTypeMismatch});
}

TEST_F(StorageMessagesTest, InPlayTheBankFillsAHiddenWindowAndStopsAtAnUnknownItem) {
    GameActive = 1;
    dispatchtest::ExpectErrorReports({rt::kSubscript});
    // All values are stored before the list is filled: slot 3 keeps 1501 and the gold 12.5 becomes
    // 12, the even neighbour, although listing item 1501 then fails after two entries.
    HandleServerMessage(Msg("sendplayerbank", {"0", "4", "1501", "0", "0", "0", "0", "12.5"}));
    EXPECT_EQ(boxes_.ReportedErrors(), std::vector<int>{rt::kSubscript});
    EXPECT_EQ(Players(3).BankItem(3), 1501);
    EXPECT_EQ(Players(3).BankGold, 12);
    forms::frmBank& bank = frmBank();
    EXPECT_FALSE(bank.Visible());
    ASSERT_EQ(bank.lstItemBank.ListCount(), 2);
    EXPECT_EQ(bank.lstItemBank.List(0), "Empty");
    EXPECT_EQ(bank.lstItemBank.List(1), "Rope");

    // Five slots are followed by the gold, and letters there count as 0 without a report.
    HandleServerMessage(Msg("sendplayerbackpack", {"4", "0", "0", "0", "0", "junk"}));
    EXPECT_EQ(Players(3).BackpackItem(1), 4);
    EXPECT_EQ(frmBackpack().lstItemBank.ListCount(), 5);
    EXPECT_EQ(frmBackpack().txtBankGold.Text(), "0");
}

}  // namespace
