// The character sheet message.
#include "dispatch/character_sheet.h"

#include <QLabel>
#include <algorithm>
#include <cmath>
#include <string>

#include "core/players.h"
#include "frontend/startup.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "windows/frm_guilds.h"
#include "windows/frm_vx.h"

namespace {

// The experience and alignment bars are this wide when full; ratings fill the rating bar at
// 20000, and every hundred points is a rank up to the ninth.
constexpr double kFullBar = 66;
constexpr double kFullRating = 20000;
constexpr long kRatingPerRank = 100;
constexpr long kHighestRank = 8;

const QColor kExperienceFull(146, 248, 78);
const QColor kExperience(28, 142, 11);
constexpr float kExperienceFullFrom = 55;

void SetFill(pf::Shape& bar, const QColor& colour) {
    bar.SetFillColor(colour);
    bar.SetBorderColor(colour);
}

// The field read as a number, written back as the run time writes numbers.
std::string NumberOf(const Fields& fields, long n) {
    return rt::NumberText(fields.Number(n));
}

void ShowExperience(forms::frmVX& vx, const Fields& fields) {
    double toNextLevel = fields.Strict(3);
    std::string tnl = rt::NumberText(std::floor(toNextLevel));
    if (std::floor(toNextLevel) != rt::StrictNumber(vx.lblTNL.Caption())) vx.lblTNL.SetCaption(tnl);
    double experience = fields.Number(2);
    if (experience != rt::StrictNumber(vx.lblEXP.Caption()))
        vx.lblEXP.SetCaption(rt::NumberText(experience));

    double share = fields.Number(3);
    double rest = fields.Strict(2) - fields.Strict(3);
    // Nothing to take a share of (an experience figure of 0): the bar keeps its width.
    if (rest + share != 0) {
        float width = static_cast<float>(share / (rest + share) * kFullBar);
        if (vx.shpXP.Width() != width) vx.shpXP.SetWidth(width);
    }
    QColor colour = vx.shpXP.Width() >= kExperienceFullFrom ? kExperienceFull : kExperience;
    if (vx.shpXP.FillColor() != colour) SetFill(vx.shpXP, colour);
}

// The stored alignment, not the figure of this message, sizes and colours the bar and picks the
// word. Widths between the colour bands keep the colour the bar had.
void ShowAlignmentBarAndWord(forms::frmVX& vx) {
    long alignment = GetPlayerAlignment(OwnIndex);
    vx.shpALGN.SetWidth(static_cast<float>(alignment / 100.0 * kFullBar));
    float width = vx.shpALGN.Width();
    if (width >= 55) {
        SetFill(vx.shpALGN, QColor(165, 155, 25));
    } else if (width >= 11 && width <= 33) {
        SetFill(vx.shpALGN, QColor(185, 185, 185));
    } else if (width <= 10) {
        SetFill(vx.shpALGN, QColor(123, 50, 26));
    }
    const char* word = alignment > 99    ? "Canonical"
                       : alignment >= 60 ? "Lawful"
                       : alignment >= 21 ? "Neutral"
                                         : "Evil";
    vx.lblAlignstatus.SetCaption(word);
}

// A rating below 0 shows the lowest rank and an empty bar.
void ShowRating(forms::frmVX& vx, double rating) {
    vx.getoverall.SetCaption(rt::NumberText(rating));
    // Writing the ratings creates the guild panel, hidden, the first time.
    frmGuilds().lblCharRate.SetCaption("Character Rating: " + rt::NumberText(rating));
    frmGuilds().lblGuildRate.SetCaption("Guild Power Rating: " + rt::NumberText(rating * 2));
    double rank = std::floor(rating / kRatingPerRank);
    rank = std::clamp(rank, 0.0, static_cast<double>(kHighestRank));
    double width = std::max(0.0, std::floor(rating) / kFullRating * 100);
    vx.shpRating.SetWidth(static_cast<float>(width));
    vx.lblRank.SetCaption(RankNames(static_cast<long>(rank)));
}

}  // namespace

// Written in the order of the fields, except that the second experience figure (field 3) comes
// before the first.
Next HandlePicrStats(const Fields& fields) {
    forms::frmVX& vx = frmVX();
    std::string level = "Level: " + NumberOf(fields, 1);
    if (vx.lblLVL.Caption() != level) vx.lblLVL.SetCaption(level);
    ShowExperience(vx, fields);

    pf::Label* const stats[] = {
        &vx.lblSTR,       &vx.lblDEF,      &vx.lblMAGI,      &vx.lblSPEED,
        &vx.lblHIT,       &vx.lblBlock,    &vx.lblDEXTERITY, &vx.lblINTELLIGENCE,
        &vx.lblENDURANCE, &vx.lblCHARISMA, &vx.lblSKILL1,    &vx.lblSKILL2,
        &vx.lblSKILL3,    &vx.lblSKILL4,   &vx.lblSKILL5,    &vx.lblSKILL6};
    long n = 4;
    for (pf::Label* label : stats) label->SetCaption(NumberOf(fields, n++));

    // Dodge adds half of two stored statistics to half of the server's figure.
    double dodge =
        GetPlayerStat5(OwnIndex) / 2.0 + GetPlayerStat3(OwnIndex) / 2.0 + fields.Number(20) / 2.0;
    vx.lblSKILL7.SetCaption(rt::NumberText(dodge));
    n = 21;
    for (pf::Label* label :
         {&vx.lblSKILL8, &vx.lblSKILL9, &vx.lblSKILL10, &vx.lblSKILL11, &vx.lblSKILL12})
        label->SetCaption(NumberOf(fields, n++));

    vx.lblName(0).SetCaption(fields.Text(26));
    vx.lblName(1).SetCaption(fields.Trimmed(26));
    vx.lblName(2).SetCaption("The " + fields.Trimmed(27));
    vx.lblSKILL20.SetCaption(fields.Text(28));
    ShowAlignmentBarAndWord(vx);

    n = 29;
    for (pf::Label* label : {&vx.lblSKILL17, &vx.lblMining, &vx.lblFishing, &vx.lblSmithing})
        label->SetCaption(fields.Text(n++));
    // Fields 33 to 35 are not used.
    n = 36;
    for (pf::Label* label : {&vx.lblHPREGEN, &vx.lblMPREGEN, &vx.lblSPREGEN, &vx.lblSKILL15,
                             &vx.lblSkill18, &vx.lblSkill14, &vx.lblSkill13, &vx.lblSkill16})
        label->SetCaption(NumberOf(fields, n++));
    vx.lblProtection.SetCaption("Protection Rating: " + NumberOf(fields, 44));
    for (long k = 0; k <= 8; ++k) vx.lblMastery(k).SetCaption(NumberOf(fields, 45 + k));

    ShowRating(vx, fields.Number(54));
    return Next::ChatTail;
}
