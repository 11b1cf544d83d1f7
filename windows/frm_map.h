// The world map: marks the zone of the player's map on a picture of the world, following the
// player every 15 seconds while it is shown.
#pragma once

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/timer.h"

namespace forms {

class frmMap : public pf::Form {
public:
    static constexpr long kLastZone = 335;
    static constexpr int kColumns = 21;

    explicit frmMap(pf::FormKey);

    // Invisible cells over the world picture, 21 to a row.
    pf::ControlArray<pf::PictureBox, 0, kLastZone> Zone;
    pf::PictureBox picLoc;
    pf::TextBox txtMap;
    pf::TextBox txtX;
    pf::TextBox txtY;
    pf::Timer tmrLoc;

    void tmrLoc_Timer();

protected:
    void Form_Load() override;

private:
    void UpdateLocation();
};

}  // namespace forms

forms::frmMap& frmMap();

// The zone of a map on the world map: half the map number, halves to the even zone, kept within
// the zones.
long WorldMapZone(long mapNum);
