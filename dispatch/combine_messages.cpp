// Item combine messages.
#include "dispatch/combine_messages.h"

#include <QColor>
#include <string>

#include "core/trade_state.h"
#include "windows/frm_rune_forge.h"
#include "windows/frm_vx.h"

Next HandlePlayerCombine(const Fields& fields) {
    fields.Number(1);
    frmRuneForge().Show(frmVX());
    return Next::End;
}

// The combined items are gone whatever the verdict; the window's timer shows the places empty.
Next HandleCombineMessege(const Fields& fields) {
    std::string verdict = fields.Trimmed(2);
    forms::frmRuneForge& forge = frmRuneForge();
    forge.lblCombine.SetCaption(verdict);
    std::int32_t colour = rt::ToInt32(fields.Strict(3));
    forge.lblCombine.SetForeColor(
        QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    for (long i = 0; i <= 3; ++i) CombineSlot(i) = 0;
    return Next::ChatTail;
}
