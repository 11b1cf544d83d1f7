// Setting the link up at start-up.
#include "frontend/socket_settings.h"

#include "core/link.h"
#include "frontend/status.h"
#include "windows/frm_vx.h"

void InitSocketSettings() {
    InitLinkSettings();
    SetStatusCaption("Initializing TCP settings...");
    frmVX();
}
