// The rich text box: styled text appended at the caret, and loading a rich-text file.
#pragma once

#include <QColor>
#include <QTextEdit>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pf {

// The selection's format when text is inserted; what is not set stays as the box has it at its end.
struct TextFormat {
    std::optional<QColor> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<std::string> fontName;
    std::optional<int> fontSize;
};

class RichTextBox : public QTextEdit {
public:
    RichTextBox(QWidget* parent, const char* name, int x, int y, int width, int height);

    std::string Text() const;
    void SetText(std::string_view text);
    // Length of the text in characters, a line break counting as two, as the run time counts it.
    long TextLength() const;

    // Inserts plain text at the end in the given format; never interpreted as markup.
    void AppendText(std::string_view text, const TextFormat& format);
    // Puts the caret at a position of the text (line breaks counting two), the selection empty.
    void SetSelStart(long position);

    // Replaces the whole content with the file's; an empty document clears the box. Returns false
    // and leaves the box as it was when the file cannot be read.
    bool LoadFile(const std::filesystem::path& file);
};

}  // namespace pf
