// Chat and fight output.
#include "engine/chat_output.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "windows/frm_vx.h"

namespace {

constexpr std::array<std::array<int, 3>, 16> kConsoleColours = {{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

enum class TagStyle { Colour, Bold, Italic };

struct Tag {
    std::string_view text;
    TagStyle style;
    long colour;  // for colour tags
};

// In the order they are looked for: the first kind found in a line is its only markup.
constexpr std::array<Tag, 11> kTags = {{
    {"<b>", TagStyle::Colour, 1},
    {"<g>", TagStyle::Colour, 2},
    {"<r>", TagStyle::Colour, 4},
    {"<y>", TagStyle::Colour, 14},
    {"<br>", TagStyle::Colour, 6},
    {"<c>", TagStyle::Colour, 11},
    {"<m>", TagStyle::Colour, 5},
    {"<bb>", TagStyle::Colour, 9},
    {"<rb>", TagStyle::Colour, 12},
    {"<bold>", TagStyle::Bold, 0},
    {"<italic>", TagStyle::Italic, 0},
}};

constexpr const char* kChatFont = "Verdana";
constexpr int kChatFontSize = 9;

// Text is always inserted at the end, whatever the caret; every writer puts the caret once, after
// its last piece. Putting it at the end before each piece as well scrolled the box to it, which
// lays the document out, only for the next placing to replace it.
void PutCaretBeforeEnd(pf::RichTextBox& box) {
    box.SetSelStart(std::max(0L, box.TextLength() - 1));
}

// Plain lines go back to the box's own font, so a line after an announcement is not written in
// the announcement's large type.
void AddLine(pf::RichTextBox& box, std::string_view msg, long colour) {
    QColor screenColour = ConsoleColour(colour);
    QFont base = box.font();
    box.AppendText("\r\n" + std::string(msg),
                   pf::TextFormat{.color = screenColour,
                                  .bold = base.bold(),
                                  .italic = false,
                                  .fontName = base.family().toStdString(),
                                  .fontSize = static_cast<int>(base.pointSizeF())});
    PutCaretBeforeEnd(box);
}

// One piece of a tagged line, with its whole format set.
void AppendPiece(pf::RichTextBox& box, std::string_view piece, const QColor& colour, bool italic,
                 bool bold) {
    if (piece.empty()) return;
    box.AppendText(piece, pf::TextFormat{.color = colour,
                                         .bold = bold,
                                         .italic = italic,
                                         .fontName = kChatFont,
                                         .fontSize = kChatFontSize});
}

}  // namespace

QColor ConsoleColour(long colour) {
    if (colour < 0 || colour > 15) rt::Raise(rt::kInvalidArgument);
    const auto& rgb = kConsoleColours[static_cast<std::size_t>(colour)];
    return QColor(rgb[0], rgb[1], rgb[2]);
}

void AddChatText(std::string_view msg, long colour) {
    AddLine(frmVX().txtDefault, msg, colour);
}

void AddFightText(std::string_view msg, long colour) {
    AddLine(frmVX().txtFight, msg, colour);
}

// The colour is a 16-bit value: one beyond it is the overflow error, before anything is inserted.
void AddTaggedText(std::string_view msg, long colour) {
    QColor lineColour = ConsoleColour(rt::ToInt16(static_cast<double>(colour)));
    pf::RichTextBox& box = frmVX().txtDefault;
    const Tag* tag = nullptr;
    for (const Tag& candidate : kTags) {
        if (msg.find(candidate.text) != std::string_view::npos) {
            tag = &candidate;
            break;
        }
    }
    if (!tag) {
        AppendPiece(box, msg, lineColour, false, false);
        PutCaretBeforeEnd(box);
        return;
    }
    QColor tagColour = tag->style == TagStyle::Colour ? ConsoleColour(tag->colour) : lineColour;
    bool italic = tag->style == TagStyle::Italic;
    bool bold = tag->style == TagStyle::Bold;
    std::size_t start = 0;
    bool first = true;
    for (;;) {
        std::size_t found = msg.find(tag->text, start);
        std::string_view piece = msg.substr(
            start, found == std::string_view::npos ? std::string_view::npos : found - start);
        if (first) {
            AppendPiece(box, piece, lineColour, false, false);
            first = false;
        } else {
            AppendPiece(box, piece, tagColour, italic, bold);
        }
        if (found == std::string_view::npos) break;
        start = found + tag->text.size();
    }
    PutCaretBeforeEnd(box);
}

void AddBigText(std::string_view msg, long colour) {
    QColor screenColour = ConsoleColour(rt::ToInt16(static_cast<double>(colour)));
    pf::RichTextBox& box = frmVX().txtDefault;
    box.AppendText(msg, pf::TextFormat{.color = screenColour,
                                       .bold = true,
                                       .italic = true,
                                       .fontName = "Arial",
                                       .fontSize = 14});
    PutCaretBeforeEnd(box);
}

void AppendToTextBox(pf::MultiLineTextBox& box, std::string_view msg, bool newLine) {
    std::string text = box.Text() + std::string(msg);
    if (newLine) text += "\r\n";
    box.SetText(text);
    box.SetSelStart(std::max(0L, static_cast<long>(text.size()) - 1));
}

std::string GetComputerNameString() {
    std::string name = pf::ComputerName();
    std::size_t nul = name.find('\0');
    return nul == std::string::npos ? name : name.substr(0, nul);
}
