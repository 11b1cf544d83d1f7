// The location label of the game window.
#include "windows/location_label.h"

#include <QApplication>
#include <QPalette>
#include <string>

#include "core/maps.h"
#include "platform/runtime.h"
#include "windows/frm_options.h"
#include "windows/frm_vx.h"

namespace {

// Maps a map's moral to the label's text colour. The arena case alone is not a fixed value: it
// takes the application palette's window colour at the moment of the call.
QColor MoralColour(int moral) {
    switch (moral) {
        case kMoralNone:
            return QColor(255, 0, 0);
        case kMoralSafeZone:
            return QColor(224, 224, 224);
        case kMoralSavage:
            return QColor(128, 128, 0);
        case kMoralWar:
            return QColor(128, 0, 0);
        case kMoralLight:
            return QColor(255, 255, 192);
        case kMoralDark:
            return QColor(0, 0, 192);
        case kMoralInside:
            return QColor(255, 192, 128);
        case kMoralOutside:
            return QColor(28, 142, 11);
        case kMoralArena:
            return QApplication::palette().color(QPalette::Window);
        case kMoralCombat:
            return QColor(255, 128, 0);
        case kMoralSpells:
            return QColor(0, 255, 255);
        // Kinds the program does not know show their number as a shade of red.
        default:
            // The number goes in as the red part, so a moral of 40 gives the very dark red (40, 0,
            // 0); QColor takes parts from 0 to 255.
            return QColor(moral, 0, 0);
    }
}

}  // namespace

void ShowLocationName() {
    std::string name = rt::Trim(CurrentMap.Name);
    frmVX().lblLocation.SetForeColor(MoralColour(CurrentMap.Moral));
    // Tested after the trim, so a name of nothing but blanks also becomes UNKNOWN.
    if (name.empty()) name = "UNKNOWN";
    // An unticked box empties the caption, UNKNOWN included.
    frmVX().lblLocation.SetCaption(frmOptions().chkOption6.Value() == 1 ? name : "");
}
