// The vital bars and the gold in play.
#include "dispatch/vital_messages.h"

#include <cmath>
#include <string>

#include "core/players.h"
#include "windows/frm_vx.h"

std::int32_t EconomyGold = 0;

namespace {

// A full vital bar is this tall, a full alignment bar this wide; shares are out of 100.
constexpr double kFullVitalBar = 87;
constexpr double kFullAlignmentBar = 66;
constexpr double kScale = 100;

// Each vital's bar colour by the bar's height: the first band whose test holds.
struct Band {
    double from;
    double below;
    QColor colour;
};
struct Bands {
    Band first;
    Band second;
    QColor otherwise;

    QColor For(double height) const {
        if (height >= first.from && height < first.below) return first.colour;
        if (height >= second.from && height < second.below) return second.colour;
        return otherwise;
    }
};

constexpr double kNoLimit = INFINITY;

// The middle bands leave a gap (64 to 65 for hit points, 33 to 55 for mana) that takes the third
// colour, as the bars always have.
const Bands kHpBands{
    {65, kNoLimit, QColor(208, 11, 0)}, {41, 64, QColor(175, 11, 0)}, QColor(150, 11, 0)};
const Bands kMpBands{
    {55, kNoLimit, QColor(0, 0, 179)}, {11, 33, QColor(15, 15, 255)}, QColor(117, 117, 255)};
const Bands kSpBands{
    {66, kNoLimit, QColor(255, 255, 0)}, {33, 66, QColor(223, 223, 0)}, QColor(193, 193, 0)};

struct VitalControls {
    pf::Label& figures;
    pf::Label& percent;
    pf::Shape& bar;
};

std::string FiguresText(long current, long maximum) {
    return rt::NumberText(static_cast<long long>(current)) + " / " +
           rt::NumberText(static_cast<long long>(maximum));
}

std::string PercentText(long current, long maximum) {
    double share = static_cast<double>(current) / static_cast<double>(maximum) * kScale;
    return rt::NumberText(std::floor(share)) + "%";
}

float BarHeight(long current, long maximum) {
    return static_cast<float>((current / kScale) / (maximum / kScale) * kFullVitalBar);
}

void SetCaptionIfChanged(pf::Label& label, const std::string& caption) {
    if (label.Caption() != caption) label.SetCaption(caption);
}

// The band's colour goes to the bar first and to the percentage second.
void Colour(const VitalControls& vital, const Bands& bands, bool onlyWhenChanged) {
    QColor colour = bands.For(vital.bar.Height());
    if (onlyWhenChanged && vital.bar.FillColor() == colour) return;
    vital.bar.SetFillColor(colour);
    vital.bar.SetBorderColor(colour);
    vital.percent.SetForeColor(colour);
}

// The alignment bar and number; the caption may hold any text the character sheet wrote into
// it, so it is compared as text: anything but the alignment's own figure is replaced, and no
// caption stops the stamina display.
void ShowAlignment() {
    forms::frmVX& vx = frmVX();
    long alignment = GetPlayerAlignment(OwnIndex);
    float width = static_cast<float>(alignment / kScale * kFullAlignmentBar);
    if (vx.shpALGN.Width() != width) vx.shpALGN.SetWidth(width);
    std::string figure = rt::NumberText(static_cast<long long>(alignment));
    if (vx.lblSKILL20.Caption() != figure) vx.lblSKILL20.SetCaption(figure);
}

}  // namespace

Next HandleGetAllGold(const Fields& fields) {
    EconomyGold = fields.Long(1);
    frmVX().lblGoldOnHand.SetCaption("Economy: " +
                                     rt::NumberText(static_cast<long long>(EconomyGold)));
    return Next::End;
}

// Every write is made only when it changes what the control shows.
Next HandlePlayerHp(const Fields& fields) {
    Players(OwnIndex).MaxHP = fields.Long(1);
    SetPlayerHP(OwnIndex, fields.Long(2));
    long maximum = GetPlayerMaxHP(OwnIndex);
    // A maximum below 1 has no share to show.
    if (maximum < 1) return Next::End;
    long current = GetPlayerHP(OwnIndex);
    forms::frmVX& vx = frmVX();
    VitalControls hp{vx.lblHP2, vx.lblHP, vx.shpHP};
    SetCaptionIfChanged(hp.figures, FiguresText(current, maximum));
    SetCaptionIfChanged(hp.percent, PercentText(current, maximum));
    float height = BarHeight(current, maximum);
    if (hp.bar.Height() != height) hp.bar.SetHeight(height);
    Colour(hp, kHpBands, true);
    return Next::End;
}

// Mana is written whole every time.
Next HandlePlayerMp(const Fields& fields) {
    Players(OwnIndex).MaxMP = fields.Long(1);
    SetPlayerMP(OwnIndex, fields.Long(2));
    long maximum = GetPlayerMaxMP(OwnIndex);
    if (maximum < 1) return Next::End;
    long current = GetPlayerMP(OwnIndex);
    forms::frmVX& vx = frmVX();
    VitalControls mp{vx.lblMP2, vx.lblMP, vx.shpMP};
    mp.percent.SetCaption(PercentText(current, maximum));
    mp.bar.SetHeight(BarHeight(current, maximum));
    mp.figures.SetCaption(FiguresText(current, maximum));
    Colour(mp, kMpBands, false);
    return Next::End;
}

// The alignment comes with the stamina and is shown even when the stamina cannot be.
Next HandlePlayerSp(const Fields& fields) {
    Players(OwnIndex).MaxSP = fields.Long(1);
    SetPlayerSP(OwnIndex, fields.Long(2));
    SetPlayerAlignment(OwnIndex, fields.Long(3));
    ShowAlignment();
    long maximum = GetPlayerMaxSP(OwnIndex);
    if (maximum < 1) return Next::End;
    long current = GetPlayerSP(OwnIndex);
    forms::frmVX& vx = frmVX();
    VitalControls sp{vx.lblSP2, vx.lblSP, vx.shpSP};
    SetCaptionIfChanged(sp.percent, PercentText(current, maximum));
    sp.bar.SetHeight(BarHeight(current, maximum));
    sp.figures.SetCaption(FiguresText(current, maximum));
    Colour(sp, kSpBands, false);
    return Next::End;
}
