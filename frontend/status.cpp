// The status line.
#include "frontend/status.h"

#include <string>

#include "frontend/frm_send_get_data.h"

// Sets the progress window's title to the caller's text plus a fixed suffix, adding no space
// between them.
void SetStatusCaption(std::string_view text) {
    frmSendGetData().SetCaption(std::string(text) + "- Brindlewood");
}
