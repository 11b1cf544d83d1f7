// The fight log and private message lines from the server.
#include "dispatch/chat_messages.h"

#include <algorithm>
#include <string>

#include "engine/chat_output.h"
#include "platform/rich_text.h"
#include "platform/runtime.h"
#include "platform/sound.h"
#include "windows/frm_options.h"
#include "windows/frm_vx.h"

namespace {

// A line break and the line at the end of the box, the caret left one character before the end.
// A colour outside 16 bits stops the message before anything is inserted; one outside the console
// colours only gives up the colour, and the line takes the colour the box has at its end.
void AppendServerLine(pf::RichTextBox& box, const Fields& fields) {
    std::string line = "\r\n" + std::string(fields.Text(1));
    long colour = fields.Long(2);
    box.SetSelStart(box.TextLength());
    pf::TextFormat format;
    RunStep([&] { format.color = ConsoleColour(rt::ToInt16(colour)); });
    box.AppendText(line, format);
    box.SetSelStart(std::max(0L, box.TextLength() - 1));
}

}  // namespace

Next HandleFightMsg(const Fields& fields) {
    AppendServerLine(frmVX().txtFight, fields);
    return Next::ChatTail;
}

Next HandlePlayerPmMsg(const Fields& fields) {
    AppendServerLine(frmVX().txtPmChat, fields);
    if (frmOptions().chkOption7.Value() != 0) pf::Beep();
    return Next::ChatTail;
}
