// The progress window.
#include "frontend/frm_send_get_data.h"

#include <QPainter>
#include <string>

#include "engine/game_loop.h"
#include "frontend/front_window.h"
#include "platform/runtime.h"
#include "windows/frm_chat.h"
#include "windows/frm_vx.h"

namespace forms {

namespace {

// Runs a small animation from one timer: on each tick two walkers step to the right, their shared
// walking frame advances and one more segment of a loading bar appears. The constructor places the
// controls, hides the segments and ties the timer to tmrLoad_Timer, which reaches the pictures
// through the range-checked picSprite and imgBar. Walker positions stay in twips and become pixels
// only when a picture is moved. The tick switches the timer off once the game window is visible,
// and ESC shuts the game down.
constexpr int kTwipsPerPixel = 15;
constexpr int kWalkerStartTwips[2] = {240, 840};
constexpr int kWalkerStepTwips = 64;
constexpr int kWalkerWrapTwips = 7995;
constexpr int kSpriteCell = 32;
// The rows of the sheet where the two walking characters begin.
constexpr int kWalker1Row = 128;
constexpr int kWalker2Row = 256;
constexpr std::uint8_t kFirstWalkFrame = 9;
constexpr std::uint8_t kLastWalkFrame = 11;

// Adding 7 before the whole-number division rounds to the nearest pixel: 304 twips give 311 / 15 =
// 20. This holds for values from 0 up; below that the division rounds towards zero.
int Pixels(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// The bar's frame and segments are drawn here rather than shipped as pictures.
QImage BarFrame(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(24, 24, 24));
    QPainter painter(&picture);
    painter.setPen(QColor(150, 150, 150));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so the 1 taken
    // off keeps the right and bottom edges inside the picture.
    painter.drawRect(0, 0, width - 1, height - 1);
    return picture;
}

QImage BarSegment(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(200, 150, 20));
    QPainter painter(&picture);
    painter.fillRect(0, 0, width, height / 3, QColor(250, 210, 80));
    return picture;
}

}  // namespace

frmSendGetData::frmSendGetData(pf::FormKey)
    : pf::Form("frmSendGetData"),
      imgLoadBar(this, "imgLoadBar", Pixels(3000), Pixels(600), Pixels(1890), Pixels(330)),
      Label1(this, "Label1", 0, 60, 527, 14, "press ESC to exit"),
      tmrLoad(this, "tmrLoad", 100, false) {
    SetCaption("Brindlewood 2D RPG");
    SetClientSize(Pixels(7905), Pixels(1125));
    SetFixedSingleBorder(*this, true);
    SetBlackBackground(*this);
    setFocusPolicy(Qt::StrongFocus);
    SetKeyPreview(true);

    for (long i = 0; i < kWalkers; ++i) {
        std::string name = "picSprite(" + std::to_string(i) + ")";
        picSprite_[i] = std::make_unique<pf::PictureBox>(this, name.c_str(), 0, Pixels(120),
                                                         Pixels(495), Pixels(495));
        picSprite_[i]->SetBackColor(Qt::black);
        // Black until the first frame is drawn, as the window was designed.
        picSprite_[i]->Cls();
        walkerLeft_[i] = kWalkerStartTwips[i];
        PlaceWalker(i);
    }
    imgLoadBar.SetPicture(BarFrame(imgLoadBar.Width(), imgLoadBar.Height()));
    // Segments are 8 pixels wide and start 10 apart, from 206 to 316, so the last ends at 324,
    // inside the frame that spans 200 to 326.
    for (long i = 0; i < kBarSegments; ++i) {
        std::string name = "imgBar(" + std::to_string(i) + ")";
        imgBar_[i] = std::make_unique<pf::Image>(this, name.c_str(), Pixels(3090 + 150 * i),
                                                 Pixels(600), Pixels(120), Pixels(330));
        imgBar_[i]->SetPicture(BarSegment(imgBar_[i]->Width(), imgBar_[i]->Height()));
        imgBar_[i]->SetVisible(false);
    }
    Label1.setAlignment(Qt::AlignCenter);
    Label1.SetForeColor(Qt::white);
    Label1.SetFont("Verdana", 6.75, true);

    tmrLoad.Tick = [this] { tmrLoad_Timer(); };
    CentreOnScreen(*this);
}

// The array's own operator does not check its index, so a bad one raises the subscript error here
// first.
pf::PictureBox& frmSendGetData::picSprite(long index) {
    if (index < 0 || index >= kWalkers) rt::Raise(rt::kSubscript);
    return *picSprite_[static_cast<std::size_t>(index)];
}

pf::Image& frmSendGetData::imgBar(long index) {
    if (index < 0 || index >= kBarSegments) rt::Raise(rt::kSubscript);
    return *imgBar_[static_cast<std::size_t>(index)];
}

void frmSendGetData::PlaceWalker(long index) {
    picSprite(index).Move(Pixels(walkerLeft_[static_cast<std::size_t>(index)]), Pixels(120));
}

void frmSendGetData::DrawLoadingWalker1(long frame) {
    // Fetching the sheet is guarded together with the copy, so a failure in either does not keep
    // the tick from moving the walkers and the bar.
    pf::PassOverErrors([&] {
        picSprite(0).BitBlt(0, 0, kSpriteCell, kSpriteCell, ::frmChat().picSprites.Picture(),
                            static_cast<int>(frame) * kSpriteCell, kWalker1Row);
    });
}

void frmSendGetData::DrawLoadingWalker2(long frame) {
    pf::PassOverErrors([&] {
        picSprite(1).BitBlt(0, 0, kSpriteCell, kSpriteCell, ::frmChat().picSprites.Picture(),
                            static_cast<int>(frame) * kSpriteCell, kWalker2Row);
    });
}

void frmSendGetData::tmrLoad_Timer() {
    // Once play has begun nothing waits any more; this last tick still draws.
    if (pf::IsLoaded<forms::frmVX>() && ::frmVX().Visible()) tmrLoad.SetEnabled(false);

    for (long i = 0; i < kWalkers; ++i) {
        int& left = walkerLeft_[static_cast<std::size_t>(i)];
        left += kWalkerStepTwips;
        // 7995 twips are pixel 533, past the window's width of 527, so a walker is out of sight
        // before it starts again at the left edge.
        if (left > kWalkerWrapTwips) left = 0;
        PlaceWalker(i);
        DrawLoadingWalker1(WalkerFrame);
        DrawLoadingWalker2(WalkerFrame);
        // The frame advances once per walker, twice a tick, and both walkers are redrawn each
        // time. Starting from 9, the first tick draws 9 and then 10, the second 11 and then 9.
        ++WalkerFrame;
        if (WalkerFrame > kLastWalkFrame) WalkerFrame = kFirstWalkFrame;
    }

    imgBar(BarStep).SetVisible(true);
    ++BarStep;
    // After segment 11 the step becomes 12, an index imgBar would refuse, so it returns to 0 and
    // the bar starts empty again.
    if (BarStep == kBarSegments) {
        BarStep = 0;
        for (long i = 0; i < kBarSegments; ++i) imgBar(i).SetVisible(false);
    }
}

void frmSendGetData::Form_KeyPress(int& keyAscii) {
    if (keyAscii == 27) ShutdownGame();
}

}  // namespace forms

forms::frmSendGetData& frmSendGetData() {
    return pf::Use<forms::frmSendGetData>();
}
