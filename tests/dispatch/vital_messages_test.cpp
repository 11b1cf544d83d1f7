// The vital bars and the gold in play: one table row per case, from the own row and the game
// window before one message to the row, the captions, the bar sizes and colours and the reports
// after it.
#include "dispatch/vital_messages.h"

#include <gtest/gtest.h>

#include <string>

#include "core/players.h"
#include "dispatch/dispatch_fixture.h"
#include "windows/frm_vx.h"

namespace {

using dispatchtest::HandlerCase;
using dispatchtest::Msg;
using dispatchtest::MsgCut;

struct Vital {
    std::string figures;
    std::string percent;
    float height;
    QColor colour;
    // The percentage's colour when it is not the bar's: a bar already in its band's colour
    // leaves the label as it was (white as designed).
    QColor percentColour = QColor();
};

enum class Which { Hp, Mp, Sp };

void ExpectVital(Which which, const Vital& seen) {
    forms::frmVX& vx = frmVX();
    pf::Label& figures = which == Which::Hp   ? vx.lblHP2
                         : which == Which::Mp ? vx.lblMP2
                                              : vx.lblSP2;
    pf::Label& percent = which == Which::Hp ? vx.lblHP : which == Which::Mp ? vx.lblMP : vx.lblSP;
    pf::Shape& bar = which == Which::Hp ? vx.shpHP : which == Which::Mp ? vx.shpMP : vx.shpSP;
    EXPECT_EQ(figures.Caption(), seen.figures);
    EXPECT_EQ(percent.Caption(), seen.percent);
    EXPECT_FLOAT_EQ(bar.Height(), seen.height);
    EXPECT_EQ(bar.FillColor(), seen.colour);
    EXPECT_EQ(percent.ForeColor(), seen.percentColour.isValid() ? seen.percentColour : seen.colour);
}

void Own() {
    OwnIndex = 3;
}

// The window as designed: empty captions, full bars in their design colours.
void ExpectUntouched(Which which) {
    forms::frmVX& vx = frmVX();
    if (which == Which::Hp) ExpectVital(which, {"", "", 87, QColor(208, 11, 0), Qt::white});
    if (which == Which::Sp) {
        EXPECT_EQ(vx.lblSP2.Caption(), "");
        EXPECT_FLOAT_EQ(vx.shpSP.Height(), 87);
    }
}

const QColor kHp1(208, 11, 0), kHp2(175, 11, 0), kHp3(150, 11, 0);
const QColor kMp1(0, 0, 179), kMp2(15, 15, 255), kMp3(117, 117, 255);
const QColor kSp1(255, 255, 0), kSp2(223, 223, 0), kSp3(193, 193, 0);

HandlerCase Hp(const char* what, const char* cur, const char* max, Vital seen) {
    return {what, Own, Msg("playerhp", {max, cur}), [seen] { ExpectVital(Which::Hp, seen); }};
}
HandlerCase Mp(const char* what, const char* cur, Vital seen) {
    return {what, Own, Msg("playermp", {"100", cur}), [seen] { ExpectVital(Which::Mp, seen); }};
}
HandlerCase Sp(const char* what, const char* cur, Vital seen) {
    return {what, Own, Msg("playersp", {"100", cur, "50"}),
            [seen] { ExpectVital(Which::Sp, seen); }};
}

const HandlerCase kCases[] = {
    // Hit points: figures, percentage rounded down, height 87 when full, three colour bands.
    Hp("Hp45Of120", "45", "120", {"45 / 120", "37%", 32.625f, kHp3}),
    Hp("HpAboveTheMaximumIsTheMaximum", "250", "100", {"100 / 100", "100%", 87, kHp1, Qt::white}),
    Hp("Hp74IsInTheGapBelowTheTopBand", "74", "100", {"74 / 100", "74%", 64.38f, kHp3}),
    Hp("Hp76", "76", "100", {"76 / 100", "76%", 66.12f, kHp1, Qt::white}),
    {"HpBackInTheTopBandColoursTheLabelAgain",
     [] {
         Own();
         HandleServerMessage(Msg("playerhp", {"100", "50"}));
     },
     Msg("playerhp", {"100", "90"}),
     [] {
         ExpectVital(Which::Hp, {"90 / 100", "90%", 78.3f, kHp1});
     }},
    Hp("Hp60", "60", "100", {"60 / 100", "60%", 52.2f, kHp2}),
    Hp("Hp47", "47", "100", {"47 / 100", "47%", 40.89f, kHp3}),
    Hp("HpBelowZeroKeepsItsFigure", "-5", "100", {"-5 / 100", "-5%", -4.35f, kHp3}),
    {"HpStoresTheValuesThroughTheSetter", Own, Msg("playerhp", {"120", "130.5"}),
     [] {
         EXPECT_EQ(Players(3).MaxHP, 120);
         EXPECT_EQ(Players(3).HP, 120);
     }},
    {"HpWithAMaximumOf0StoresAndShowsNothing", Own, Msg("playerhp", {"0", "30"}),
     [] {
         EXPECT_EQ(Players(3).MaxHP, 0);
         EXPECT_EQ(Players(3).HP, 0);
         ExpectUntouched(Which::Hp);
     }},
    {"HpWithOneFieldStoresTheMaximumOnly",
     Own,
     MsgCut("playerhp", {"120"}),
     [] {
         EXPECT_EQ(Players(3).MaxHP, 120);
         ExpectUntouched(Which::Hp);
     },
     {9}},
    {"HpBeforeTheOwnRowIsKnownStoresNothing",
     [] { OwnIndex = 0; },
     Msg("playerhp", {"10", "5"}),
     nullptr,
     {9}},
    {"HpOutsideThe32BitRange",
     Own,
     Msg("playerhp", {"3000000000", "5"}),
     [] { EXPECT_EQ(Players(3).MaxHP, 0); },
     {6}},

    // Mana's bands leave 33 to 55 to the third colour.
    Mp("Mp46InTheGapTakesTheThirdColour", "46", {"46 / 100", "46%", 40.02f, kMp3}),
    Mp("Mp5", "5", {"5 / 100", "5%", 4.35f, kMp3}),
    Mp("Mp20", "20", {"20 / 100", "20%", 17.4f, kMp2}),
    Mp("Mp70", "70", {"70 / 100", "70%", 60.9f, kMp1}),

    // Stamina, with the alignment before it.
    Sp("Sp50", "50", {"50 / 100", "50%", 43.5f, kSp2}),
    Sp("Sp80", "80", {"80 / 100", "80%", 69.6f, kSp1}),
    Sp("Sp30", "30", {"30 / 100", "30%", 26.1f, kSp3}),
    {"SpStoresTheAlignmentAndDrawsItsBar", Own, Msg("playersp", {"100", "50", "84"}),
     [] {
         EXPECT_EQ(Players(3).Alignment, 84);
         EXPECT_FLOAT_EQ(frmVX().shpALGN.Width(), 55.44f);
         EXPECT_EQ(frmVX().lblSKILL20.Caption(), "84");
     }},
    {"SpAlignmentBelowOneIsOne", Own, Msg("playersp", {"100", "50", "-5"}),
     [] {
         EXPECT_EQ(Players(3).Alignment, 1);
         EXPECT_FLOAT_EQ(frmVX().shpALGN.Width(), 0.66f);
         EXPECT_EQ(frmVX().lblSKILL20.Caption(), "1");
     }},
    {"SpWithAMaximumOf0StillShowsTheAlignment", Own, Msg("playersp", {"0", "50", "30"}),
     [] {
         EXPECT_FLOAT_EQ(frmVX().shpALGN.Width(), 19.8f);
         EXPECT_EQ(frmVX().lblSKILL20.Caption(), "30");
         ExpectUntouched(Which::Sp);
     }},
    {"SpWithTwoFieldsStopsBeforeTheAlignment",
     Own,
     MsgCut("playersp", {"100", "40"}),
     [] {
         EXPECT_EQ(Players(3).SP, 40);
         EXPECT_EQ(Players(3).Alignment, 0);
         ExpectUntouched(Which::Sp);
     },
     {9}},
    // The character sheet writes the server's alignment text into the number's caption; the
    // comparison reads it leniently, so the stamina display keeps up.
    {"SpAfterAWordedAlignmentCaptionStillUpdates",
     [] {
         Own();
         frmVX().lblSKILL20.SetCaption("Good");
     },
     Msg("playersp", {"100", "50", "40"}),
     [] {
         EXPECT_EQ(frmVX().lblSKILL20.Caption(), "40");
         ExpectVital(Which::Sp, {"50 / 100", "50%", 43.5f, kSp2});
     }},
    // Only the alignment's own figure stands; a caption that merely starts with it is replaced.
    {"SpAlignmentCaptionOtherThanItsFigureIsReplaced",
     [] {
         Own();
         frmVX().lblSKILL20.SetCaption("40 points");
     },
     Msg("playersp", {"100", "50", "40"}),
     [] {
         EXPECT_EQ(frmVX().lblSKILL20.Caption(), "40");
         ExpectVital(Which::Sp, {"50 / 100", "50%", 43.5f, kSp2});
     }},

    // Gold in play.
    {"GoldRoundsHalfToEven", nullptr, Msg("getallgold", {"1234.5"}),
     [] {
         EXPECT_EQ(EconomyGold, 1234);
         EXPECT_EQ(frmVX().lblGoldOnHand.Caption(), "Economy: 1234");
     }},
    {"GoldOfLettersIsZero", [] { EconomyGold = 5; }, Msg("getallgold", {"lots"}),
     [] { EXPECT_EQ(frmVX().lblGoldOnHand.Caption(), "Economy: 0"); }},
    {"GoldWithoutItsField",
     nullptr,
     MsgCut("getallgold", {}),
     [] { EXPECT_EQ(frmVX().lblGoldOnHand.Caption(), "Economy"); },
     {9}},
};

class VitalMessages : public dispatchtest::HandlerTest {};

TEST_P(VitalMessages, Case) {
    RunCase();
}

INSTANTIATE_TEST_SUITE_P(Table, VitalMessages, ::testing::ValuesIn(kCases), dispatchtest::CaseName);

class VitalRewrites : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.UseAsProgramFolder();
        OwnIndex = 1;
    }
    testsupport::TempFolder folder_;
};

// Only what changed is written: the same hit points twice leave the captions, the bar and its
// colour as they stand, and a changed caption on the window is compared as it stands, not with
// what was last written.
TEST_F(VitalRewrites, HitPointsWriteOnlyWhatDiffersFromTheControls) {
    forms::frmVX& vx = frmVX();
    HandleServerMessage(Msg("playerhp", {"100", "60"}));
    vx.lblHP.SetForeColor(Qt::white);
    HandleServerMessage(Msg("playerhp", {"100", "60"}));
    EXPECT_EQ(vx.lblHP.ForeColor(), QColor(Qt::white)) << "the bar already had its band's colour";
    vx.lblHP2.SetCaption("edited");
    vx.shpHP.SetHeight(10);
    HandleServerMessage(Msg("playerhp", {"100", "60"}));
    EXPECT_EQ(vx.lblHP2.Caption(), "60 / 100");
    EXPECT_FLOAT_EQ(vx.shpHP.Height(), 52.2f);
    EXPECT_EQ(vx.shpHP.height(), 52) << "drawn in whole pixels";
}

TEST_F(VitalRewrites, AHitPointBarBelowZeroDrawsNothing) {
    HandleServerMessage(Msg("playerhp", {"100", "-20"}));
    EXPECT_EQ(frmVX().shpHP.height(), 0);
    EXPECT_EQ(frmVX().shpHP.y(), 132) << "the top edge stays";
}

}  // namespace
