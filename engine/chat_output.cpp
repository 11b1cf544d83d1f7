// Chat and fight output.
#include "engine/chat_output.h"

#include <array>
#include <string>

#include "platform/runtime.h"
#include "windows/frm_vx.h"

namespace {

constexpr std::array<std::array<int, 3>, 16> kConsoleColours = {{
    {0, 0, 0}, {0, 0, 128}, {0, 128, 0}, {0, 128, 128},
    {128, 0, 0}, {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
    {128, 128, 128}, {0, 0, 255}, {0, 255, 0}, {0, 255, 255},
    {255, 0, 0}, {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
}};

void AddLine(pf::RichTextBox& box, std::string_view msg, long colour) {
    QColor screenColour = ConsoleColour(colour);
    std::string line = "\r\n" + std::string(msg);
    box.SetSelStart(box.TextLength());
    box.AppendText(line, pf::TextFormat{.color = screenColour});
    // One character before the end keeps the newest line in view.
    box.SetSelStart(std::max(0L, box.TextLength() - 1));
}

}  // namespace

QColor ConsoleColour(long colour) {
    if (colour < 0 || colour > 15) rt::Raise(rt::kInvalidArgument);
    const auto& rgb = kConsoleColours[static_cast<std::size_t>(colour)];
    return QColor(rgb[0], rgb[1], rgb[2]);
}

void AddChatText(std::string_view msg, long colour) { AddLine(frmVX().txtDefault, msg, colour); }

void AddFightText(std::string_view msg, long colour) { AddLine(frmVX().txtFight, msg, colour); }
