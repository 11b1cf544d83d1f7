// The rich text box: styled text appended at the caret, and loading a rich-text file.
#pragma once

#include <QTextEdit>
#include <filesystem>
#include <string>
#include <string_view>

namespace pf {

class RichTextBox : public QTextEdit {
public:
    RichTextBox(QWidget* parent, const char* name, int x, int y, int width, int height);

    std::string Text() const;
    void SetText(std::string_view text);

    // Replaces the whole content with the file's; an empty document clears the box. Returns false
    // and leaves the box as it was when the file cannot be read.
    bool LoadFile(const std::filesystem::path& file);
};

}  // namespace pf
