// The progress window: stands on the screen while the program starts, connects and waits; its
// title is the program's status line.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/timer.h"

namespace forms {

class frmSendGetData : public pf::Form {
public:
    explicit frmSendGetData(pf::FormKey);

    // The two walkers, index 0 and 1.
    pf::PictureBox& picSprite(long index);
    pf::Image imgLoadBar;
    // The twelve bar segments, index 0 leftmost.
    pf::Image& imgBar(long index);
    pf::Label Label1;
    pf::Timer tmrLoad;

    // Copy sprite frame `frame` of the first (sheet row 4) or second (row 8) walker's character
    // into its picture; a missing sheet leaves the walker black.
    void DrawLoadingWalker1(long frame);
    void DrawLoadingWalker2(long frame);

    void tmrLoad_Timer();
    void Form_KeyPress(int& keyAscii) override;

private:
    static constexpr long kWalkers = 2;
    static constexpr long kBarSegments = 12;

    void PlaceWalker(long index);

    std::array<std::unique_ptr<pf::PictureBox>, kWalkers> picSprite_;
    std::array<std::unique_ptr<pf::Image>, kBarSegments> imgBar_;
    // The walkers' left edges in twips (15 to a pixel), which their steps of 64 are counted in.
    std::array<int, kWalkers> walkerLeft_{};
    std::uint8_t WalkerFrame = 9;
    std::uint8_t BarStep = 0;
};

}  // namespace forms

forms::frmSendGetData& frmSendGetData();
