// The character sheet message: one table row per case, from the own row and the game window
// before one message to the captions, bar widths and colours and the reports after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/players.h"
#include "dispatch/dispatch_fixture.h"
#include "frontend/startup.h"
#include "platform/controls.h"
#include "platform/rich_text.h"
#include "windows/frm_guilds.h"
#include "windows/frm_vx.h"

namespace {

using dispatchtest::HandlerCase;
using dispatchtest::Msg;
using dispatchtest::MsgCut;

// Level 12, experience 1000 with 250 to go, field n of 4..53 holds n unless set otherwise, name,
// second line, alignment text, rating 150.
std::vector<std::string> SheetFields() {
    // The message has 54 fields counted from 1, so field n lies at index n - 1.
    std::vector<std::string> fields(54);
    // Each field first holds its own number, so a caption shows at once which field it came from:
    // "31" can only be field 31.
    for (int n = 1; n <= 54; ++n) fields[n - 1] = std::to_string(n);
    fields[0] = "12";
    fields[1] = "1000";
    fields[2] = "250";
    fields[19] = "10";
    // The blanks around the name and the second line are deliberate: one name label must keep
    // them, the others must show the text trimmed.
    fields[25] = "  Wren  ";
    fields[26] = " Brave ";
    fields[27] = "84";
    fields[28] = "high";
    fields[53] = "150";
    return fields;
}

std::vector<std::string> WithoutRating() {
    std::vector<std::string> fields = SheetFields();
    // Drops field 54 and leaves 53, so the message ends just before the rating.
    fields.pop_back();
    return fields;
}

// Takes the standard sheet and replaces single fields, named by their number in the message. The
// numbers must lie in 1 to 54, as they are used as indexes without a check.
std::vector<std::string> With(std::initializer_list<std::pair<int, std::string>> changes) {
    std::vector<std::string> fields = SheetFields();
    for (const auto& [field, value] : changes) fields[field - 1] = value;
    return fields;
}

// Own row 2 with statistics 3 and 5 at 7 and 8 and the stored alignment; the rank words filled as
// at start-up.
void OwnRow(long alignment = 84) {
    const char* ranks[] = {"Newbie", "Fighter", "Warrior", "Knight", "Master",
                           "Hero",   "Lord",    "Warlord", "WarGod"};
    // Index 0 is the lowest rank and 8 the highest; the rating cases rely on this order.
    for (long i = 0; i <= 8; ++i) RankNames(i) = ranks[i];
    OwnIndex = 2;
    Players(2).Stat(3) = 7;
    Players(2).Stat(5) = 8;
    Players(2).Alignment = static_cast<std::int32_t>(alignment);
}

std::string Sheet(std::initializer_list<std::pair<int, std::string>> changes = {}) {
    return Msg("picrstats", With(changes));
}

// Adds the bar's name to a failure, since the compared colours alone do not tell which bar is
// wrong.
void ExpectColour(const pf::Shape& bar, const QColor& colour) {
    EXPECT_EQ(bar.FillColor(), colour) << bar.Name();
}

// Colours of the high, middle and low alignment bands. kPlum belongs to none of them and marks a
// bar whose colour was not touched.
const QColor kAlignHigh(165, 155, 25), kAlignMid(185, 185, 185), kAlignLow(123, 50, 26);
const QColor kPlum(1, 2, 3);

// An alignment in the own player row and what the bar and the word must show for it. The message
// itself says 84 in every one of these cases.
struct Alignment {
    long stored;
    float width;
    QColor colour;
    const char* word;
};

// Starts from a colour no band gives, so a width between the bands shows it is kept.
HandlerCase AlignmentCase(const char* what, Alignment seen) {
    // The lambdas copy seen, because they are stored in the table and run long after this function
    // has returned.
    return {what,
            [seen] {
                OwnRow(seen.stored);
                frmVX().shpALGN.SetFillColor(kPlum);
            },
            Sheet(),
            [seen] {
                // The full bar is 66 wide for an alignment of 100, so 84 gives 84 * 0.66 = 55.44.
                EXPECT_FLOAT_EQ(frmVX().shpALGN.Width(), seen.width);
                ExpectColour(frmVX().shpALGN, seen.colour);
                EXPECT_EQ(frmVX().lblAlignstatus.Caption(), seen.word);
                // This caption comes from field 28 of the message and stays 84 even when the
                // stored alignment, which drives the bar, is different.
                EXPECT_EQ(frmVX().lblSKILL20.Caption(), "84");
            }};
}

struct Rating {
    const char* field;
    const char* shown;
    float width;
    const char* rank;
};

// Only field 54 varies. The shown text keeps a fraction that the bar ignores: 1234.5 appears as
// sent, but the width is 1234 / 200 = 6.17. A rating below zero gives width 0 and the first rank;
// 799 still gives the eighth word, 800 the ninth and last, which higher ratings keep.
HandlerCase RatingCase(const char* what, Rating seen) {
    return {what, [] { OwnRow(); }, Sheet({{54, seen.field}}),
            [seen] {
                forms::frmVX& vx = frmVX();
                EXPECT_EQ(vx.getoverall.Caption(), seen.shown);
                EXPECT_FLOAT_EQ(vx.shpRating.Width(), seen.width);
                EXPECT_EQ(vx.lblRank.Caption(), seen.rank);
            }};
}

// A row holds the case name, the preparation, the message, the checks and, where the handler
// breaks off, the numbers of the expected reports. The messages are built together with the table,
// before any test runs, so a preparation cannot influence them.
const HandlerCase kCases[] = {
    {"EveryLabelOfTheSheet", [] { OwnRow(); }, Sheet(),
     [] {
         forms::frmVX& vx = frmVX();
         EXPECT_EQ(vx.lblLVL.Caption(), "Level: 12");
         EXPECT_EQ(vx.lblEXP.Caption(), "1000");
         EXPECT_EQ(vx.lblTNL.Caption(), "250");
         // The bar shows the share still to go, not the share earned: 250 / 1000 * 66 = 16.5.
         EXPECT_FLOAT_EQ(vx.shpXP.Width(), 16.5f);
         ExpectColour(vx.shpXP, QColor(28, 142, 11));
         // Most captions equal their field number. lblSKILL7 does not: field 20 is 10 and the
         // label shows 12.5, because the own player row enters into it.
         const std::pair<pf::Label*, const char*> numbers[] = {
             {&vx.lblSTR, "4"},
             {&vx.lblDEF, "5"},
             {&vx.lblMAGI, "6"},
             {&vx.lblSPEED, "7"},
             {&vx.lblHIT, "8"},
             {&vx.lblBlock, "9"},
             {&vx.lblDEXTERITY, "10"},
             {&vx.lblINTELLIGENCE, "11"},
             {&vx.lblENDURANCE, "12"},
             {&vx.lblCHARISMA, "13"},
             {&vx.lblSKILL1, "14"},
             {&vx.lblSKILL2, "15"},
             {&vx.lblSKILL3, "16"},
             {&vx.lblSKILL4, "17"},
             {&vx.lblSKILL5, "18"},
             {&vx.lblSKILL6, "19"},
             {&vx.lblSKILL7, "12.5"},
             {&vx.lblSKILL8, "21"},
             {&vx.lblSKILL9, "22"},
             {&vx.lblSKILL10, "23"},
             {&vx.lblSKILL11, "24"},
             {&vx.lblSKILL12, "25"},
             {&vx.lblName(0), "  Wren  "},
             {&vx.lblName(1), "Wren"},
             {&vx.lblName(2), "The Brave"},
             {&vx.lblSKILL17, "high"},
             {&vx.lblMining, "30"},
             {&vx.lblFishing, "31"},
             {&vx.lblSmithing, "32"},
             {&vx.lblHPREGEN, "36"},
             {&vx.lblMPREGEN, "37"},
             {&vx.lblSPREGEN, "38"},
             {&vx.lblSKILL15, "39"},
             {&vx.lblSkill18, "40"},
             {&vx.lblSkill14, "41"},
             {&vx.lblSkill13, "42"},
             {&vx.lblSkill16, "43"},
             {&vx.lblProtection, "Protection Rating: 44"},
             {&vx.getoverall, "150"},
             {&vx.lblRank, "Fighter"}};
         for (const auto& [label, caption] : numbers)
             EXPECT_EQ(label->Caption(), caption) << label->Name();
         // The nine mastery labels take fields 45 to 53, the last ones before the rating.
         for (long k = 0; k <= 8; ++k)
             EXPECT_EQ(vx.lblMastery(k).Caption(), std::to_string(45 + k));
     }},
    {"LettersInTheSkillFieldsShowAsSentOnlyWhereTheyAreText", [] { OwnRow(); },
     Sheet({{14, "abc"}, {29, "abc"}, {33, "x"}, {34, ""}, {35, "y"}}),
     [] {
         // Field 14 is read as a number, so letters become 0, while field 29 is text and shows as
         // sent. Junk in fields 33 to 35, which none of the labels listed above shows, must not
         // stop the sheet.
         EXPECT_EQ(frmVX().lblSKILL1.Caption(), "0");
         EXPECT_EQ(frmVX().lblSKILL17.Caption(), "abc");
     }},

    // Experience.
    {"ExperienceNearlyThereTurnsTheBarBright", [] { OwnRow(); }, Sheet({{3, "900"}}),
     [] {
         // 900 / 1000 * 66 = 59.4, which is also far enough along for the second bar colour.
         EXPECT_FLOAT_EQ(frmVX().shpXP.Width(), 59.4f);
         ExpectColour(frmVX().shpXP, QColor(146, 248, 78));
     }},
    {"ExperienceToGoIsShownRoundedDownButCountedWhole", [] { OwnRow(); }, Sheet({{3, "250.7"}}),
     [] {
         // The caption drops the fraction, but the bar is computed from 250.7, giving about 16.55
         // instead of 16.5.
         EXPECT_EQ(frmVX().lblTNL.Caption(), "250");
         EXPECT_FLOAT_EQ(frmVX().shpXP.Width(), static_cast<float>(250.7 / 1000 * 66));
     }},
    {"ExperienceToGoAboveTheTotalMakesAWideBar", [] { OwnRow(); }, Sheet({{3, "2000"}}),
     [] { EXPECT_FLOAT_EQ(frmVX().shpXP.Width(), 132); }},
    {"ExperienceOfZeroKeepsTheBar",
     [] {
         OwnRow();
         // A width that the sheet would not produce by itself. With a total of 0 there is no share
         // to compute, so 40 has to survive while the later labels are still filled.
         frmVX().shpXP.SetWidth(40);
     },
     Sheet({{2, "0"}, {3, "0"}}),
     [] {
         EXPECT_FLOAT_EQ(frmVX().shpXP.Width(), 40);
         EXPECT_EQ(frmVX().lblEXP.Caption(), "0");
         EXPECT_EQ(frmVX().lblRank.Caption(), "Fighter") << "the rest of the sheet is filled";
     }},
    {"ExperienceToGoOfJunkStopsBeforeTheFigures",
     [] { OwnRow(); },
     Sheet({{3, "lots"}}),
     [] {
         // The level is written before the experience is worked out, so it is there although the
         // handler stops. The valid total of 1000 no longer reaches its label.
         EXPECT_EQ(frmVX().lblLVL.Caption(), "Level: 12");
         EXPECT_EQ(frmVX().lblTNL.Caption(), "0");
         EXPECT_EQ(frmVX().lblEXP.Caption(), "0");
     },
     {13}},
    {"ExperienceOfJunkStopsAtTheBar",
     [] { OwnRow(); },
     Sheet({{2, "lots"}}),
     [] {
         // Here the amount to go is readable and gets shown; the junk total stops the handler
         // before the bar is set to 16.5 and before the statistics, so lblSTR stays empty.
         EXPECT_EQ(frmVX().lblTNL.Caption(), "250");
         EXPECT_EQ(frmVX().lblEXP.Caption(), "0");
         EXPECT_FLOAT_EQ(frmVX().shpXP.Width(), 66);
         EXPECT_EQ(frmVX().lblSTR.Caption(), "");
     },
     {13}},

    // Alignment, from the stored value.
    AlignmentCase("Alignment84", {84, 55.44f, kAlignHigh, "Lawful"}),
    AlignmentCase("Alignment83KeepsTheColour", {83, 54.78f, kPlum, "Lawful"}),
    AlignmentCase("Alignment50", {50, 33, kAlignMid, "Neutral"}),
    AlignmentCase("Alignment16KeepsTheColour", {16, 10.56f, kPlum, "Evil"}),
    AlignmentCase("Alignment15", {15, 9.9f, kAlignLow, "Evil"}),
    AlignmentCase("Alignment100", {100, 66, kAlignHigh, "Canonical"}),
    AlignmentCase("Alignment60", {60, 39.6f, kPlum, "Lawful"}),
    AlignmentCase("Alignment59", {59, 38.94f, kPlum, "Neutral"}),
    AlignmentCase("Alignment21", {21, 13.86f, kAlignMid, "Neutral"}),
    AlignmentCase("Alignment20", {20, 13.2f, kAlignMid, "Evil"}),

    // Rating and rank.
    RatingCase("Rating0", {"0", "0", 0, "Newbie"}),
    RatingCase("Rating150", {"150", "150", 0.75f, "Fighter"}),
    RatingCase("Rating799", {"799", "799", 3.995f, "Warlord"}),
    RatingCase("Rating800", {"800", "800", 4, "WarGod"}),
    RatingCase("Rating5000", {"5000", "5000", 25, "WarGod"}),
    RatingCase("Rating20000", {"20000", "20000", 100, "WarGod"}),
    RatingCase("Rating1234Point5", {"1234.5", "1234.5", 6.17f, "WarGod"}),
    RatingCase("RatingBelowZeroIsTheLowestRank", {"-250", "-250", 0, "Newbie"}),

    // Level captions and malformed messages.
    {"LevelLeftWhenItReadsTheSame",
     [] {
         OwnRow();
         frmVX().lblLVL.SetCaption("Level: 12");
     },
     Sheet(), [] { EXPECT_EQ(frmVX().lblLVL.Caption(), "Level: 12"); }},
    {"WithoutTheOwnRowStopsAtDodge",
     [] { OwnIndex = 0; },
     Sheet(),
     [] {
         // Fields are handled in order: number 19 needs no player row and is shown, while the next
         // label needs the row's statistics and is never written.
         EXPECT_EQ(frmVX().lblSKILL6.Caption(), "19");
         EXPECT_EQ(frmVX().lblSKILL7.Caption(), "");
     },
     {9}},
    {"WithoutTheRatingKeepsEverythingBefore",
     [] { OwnRow(); },
     MsgCut("picrstats", WithoutRating()),
     [] {
         // Field 53 is the last one present. Everything up to it has been written when the missing
         // rating ends the handling, and the rank keeps "None".
         EXPECT_EQ(frmVX().lblMastery(8).Caption(), "53");
         EXPECT_EQ(frmVX().lblRank.Caption(), "None");
     },
     {9}},
};

class CharacterSheet : public dispatchtest::HandlerTest {};

TEST_P(CharacterSheet, Case) {
    RunCase();
}

// Turns each table row into a test of its own, so one failing case does not hide the others.
INSTANTIATE_TEST_SUITE_P(Table, CharacterSheet, ::testing::ValuesIn(kCases),
                         dispatchtest::CaseName);

// The guild panel's two ratings: writing them creates the panel, hidden, when it is not loaded.
TEST(CharacterSheetGuildRatings, ReachTheGuildPanelCreatingItHidden) {
    testsupport::TempFolder folder;
    folder.UseAsProgramFolder();
    OwnRow();
    // Asked before the message and before frmGuilds() is first called here, so that a panel found
    // afterwards is one the handler created.
    ASSERT_FALSE(pf::IsLoaded<forms::frmGuilds>());
    HandleServerMessage(Sheet({{54, "1234.5"}}));
    ASSERT_TRUE(pf::IsLoaded<forms::frmGuilds>());
    EXPECT_FALSE(frmGuilds().Visible());
    EXPECT_EQ(frmGuilds().lblCharRate.Caption(), "Character Rating: 1234.5");
    // The guild figure is twice the character rating with the fraction counted: 1234.5 * 2 = 2469,
    // where a rating cut to 1234 would give 2468.
    EXPECT_EQ(frmGuilds().lblGuildRate.Caption(), "Guild Power Rating: 2469");
}

}  // namespace
