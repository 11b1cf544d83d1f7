// The world map window.
#include "windows/frm_map.h"

#include <QImage>
#include <algorithm>

#include "core/players.h"
#include "platform/form_picture.h"
#include "platform/runtime.h"

namespace forms {

namespace {

// Positions are kept in pixels and shown in twips, fifteen to the pixel.
constexpr int kTwipsPerPixel = 15;
constexpr int kCellSize = 25;
constexpr int kCellStep = 24;
constexpr int kFirstCellLeft = 8;
constexpr int kFirstCellTop = 32;
constexpr int kRows = 16;

}  // namespace

frmMap::frmMap(pf::FormKey)
    : pf::Form("frmMap"),
      picLoc(this, "picLoc", 488, 8, kCellSize, kCellSize),
      txtMap(this, "txtMap", 8, kFirstCellTop + kCellStep * kRows + 8, 224, 21),
      txtX(this, "txtX", 240, kFirstCellTop + kCellStep * kRows + 8, 72, 21),
      txtY(this, "txtY", 320, kFirstCellTop + kCellStep * kRows + 8, 72, 21),
      tmrLoc(this, "tmrLoc", 15000) {
    SetCaption("World Map");
    SetClientSize(kFirstCellLeft * 2 + kCellStep * (kColumns - 1) + kCellSize,
                  kFirstCellTop + kCellStep * kRows + 37);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    for (long i = 0; i <= kLastZone; ++i) {
        int column = static_cast<int>(i % kColumns);
        int row = static_cast<int>(i / kColumns);
        pf::PictureBox& cell = Zone.Create(i, this, "Zone", kFirstCellLeft + kCellStep * column,
                                           kFirstCellTop + kCellStep * row, kCellSize, kCellSize);
        cell.SetVisible(false);
    }
    QImage marker(kCellSize, kCellSize, QImage::Format_RGB32);
    marker.fill(Qt::yellow);
    picLoc.SetPicture(marker);
    picLoc.raise();
    for (pf::TextBox* box : {&txtMap, &txtX, &txtY}) box->SetLocked(true);
    tmrLoc.Tick = [this] { tmrLoc_Timer(); };
}

void frmMap::Form_Load() {
    UpdateLocation();
    pf::SetFormBackColor(*this, Qt::black);
    pf::LoadFormPicture(*this, "graphics\\worldmap.jpg");
    tmrLoc.SetEnabled(true);
}

void frmMap::tmrLoc_Timer() {
    if (!Visible()) {
        tmrLoc.SetEnabled(false);
        return;
    }
    UpdateLocation();
}

void frmMap::UpdateLocation() {
    // Out of play there is no own row yet: the mark stays on the first zone.
    long mapNum = Players.InRange(OwnIndex) ? GetPlayerMap(OwnIndex) : 0;
    long zone = WorldMapZone(mapNum);
    pf::PictureBox& cell = Zone(zone);
    picLoc.Move(cell.Left(), cell.Top());
    txtMap.SetText(std::to_string(zone) + ": Everwood");
    txtX.SetText(std::to_string(cell.Left() * kTwipsPerPixel));
    txtY.SetText(std::to_string(cell.Top() * kTwipsPerPixel));
}

}  // namespace forms

forms::frmMap& frmMap() {
    return pf::Use<forms::frmMap>();
}

// A negative map number (only a faulty message carries one) lands on the first zone instead of
// naming a cell that does not exist.
long WorldMapZone(long mapNum) {
    double zone = rt::RoundHalfEven(static_cast<double>(mapNum) / 2);
    return static_cast<long>(std::clamp(zone, 0.0, static_cast<double>(forms::frmMap::kLastZone)));
}
