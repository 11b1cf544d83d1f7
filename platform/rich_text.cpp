// The rich text box over QTextEdit, with a reader for the plain text of rich-text files.
#include "platform/rich_text.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/control.h"
#include "platform/controls.h"
#include "platform/text_codec.h"

namespace pf {

namespace {

// Groups whose text is not part of the document.
bool IsHiddenDestination(const std::string& word) {
    // Matched against the whole control word without its number. A destination marked with \*
    // needs no entry here, since RichTextToPlain hides such a group by its mark.
    return word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info" ||
           word == "pict" || word == "header" || word == "footer" || word == "generator";
}

// The document's text: control words dropped, paragraph marks as line breaks, hex escapes decoded.
std::string RichTextToPlain(const std::string& rtf) {
    std::string text;
    // hiddenDepth is the depth of the outermost hidden group, or -1 while text counts. Groups
    // nested inside it must not overwrite it, or their closing brace would end the hiding too
    // early.
    int depth = 0, hiddenDepth = -1;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        char c = rtf[i];
        bool hidden = hiddenDepth >= 0;
        if (c == '{') {
            ++depth;
            if (i + 2 < rtf.size() && rtf[i + 1] == '\\' && rtf[i + 2] == '*' && !hidden)
                hiddenDepth = depth;
        } else if (c == '}') {
            // Compared before depth drops, because hiddenDepth was stored after the opening brace
            // had been counted.
            if (hiddenDepth == depth) hiddenDepth = -1;
            --depth;
        } else if (c == '\\' && i + 1 < rtf.size()) {
            char next = rtf[i + 1];
            if (next == '\'' && i + 3 < rtf.size()) {
                char* end = nullptr;
                std::string hex = rtf.substr(i + 2, 2);
                long byte = std::strtol(hex.c_str(), &end, 16);
                // Both characters must be hex digits: \'41 gives the byte 0x41, while \'4g adds
                // nothing. The escape is skipped whole either way.
                if (!hidden && end == hex.c_str() + 2) text.push_back(static_cast<char>(byte));
                i += 3;
            } else if (next == '\\' || next == '{' || next == '}') {
                if (!hidden) text.push_back(next);
                ++i;
            } else if (std::isalpha(static_cast<unsigned char>(next))) {
                // The whole word is read before it is compared, so \pard is not taken for \par. A
                // number after it is dropped, and one space is swallowed as the delimiter; a
                // second space is text.
                std::size_t j = i + 1;
                while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
                std::string word = rtf.substr(i + 1, j - i - 1);
                while (j < rtf.size() &&
                       (std::isdigit(static_cast<unsigned char>(rtf[j])) || rtf[j] == '-'))
                    ++j;
                if (j < rtf.size() && rtf[j] == ' ') ++j;
                // Stops on the last character consumed, as the loop's own ++i steps past it.
                i = j - 1;
                if (IsHiddenDestination(word) && !hidden) hiddenDepth = depth;
                if (!hidden && (word == "par" || word == "line")) text += "\r\n";
                if (!hidden && word == "tab") text.push_back('\t');
            } else {
                ++i;
            }
        } else if (c != '\r' && c != '\n' && !hidden && depth > 0) {
            // Raw line ends in the file are only layout, and whatever lies outside the outermost
            // group is not text.
            text.push_back(c);
        }
    }
    return text;
}

}  // namespace

RichTextBox::RichTextBox(QWidget* parent, const char* name, int x, int y, int width, int height)
    : QTextEdit(parent) {
    setObjectName(name);
    setAccessibleName(name);
    setGeometry(x, y, width, height);
    // Pasted or dropped content comes in as plain text; the formats AppendText sets are not
    // affected.
    setAcceptRichText(false);
    StartNoTextDrag(*this);
    WatchControlMenus();
}

std::string RichTextBox::Text() const {
    return WithCrLf(FromQt(toPlainText()));
}

void RichTextBox::SetText(std::string_view text) {
    setPlainText(ToQt(WithoutCr(text)));
}

// Counted without building the text: the boxes grow long and every appended line asks for it.
long RichTextBox::TextLength() const {
    const QTextDocument* doc = document();
    long characters = doc->characterCount() - 1;  // without the document's closing separator
    long breaks = doc->blockCount() - 1;          // each break is one more character as CR LF
    // For "ab", a break and "cd", 5 characters and 1 break give 6, the length of what Text
    // returns.
    return characters + breaks;
}

void RichTextBox::AppendText(std::string_view text, const TextFormat& format) {
    // A cursor of its own, so a selection in the box is neither replaced nor cleared.
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // Starts from the format at the end, so bold set by one call carries on until a later call
    // turns it off.
    QTextCharFormat charFormat = cursor.charFormat();
    if (format.color) charFormat.setForeground(*format.color);
    if (format.bold) charFormat.setFontWeight(*format.bold ? QFont::Bold : QFont::Normal);
    if (format.italic) charFormat.setFontItalic(*format.italic);
    if (format.fontName) charFormat.setFontFamilies({QString::fromStdString(*format.fontName)});
    if (format.fontSize) charFormat.setFontPointSize(*format.fontSize);
    cursor.insertText(ToQt(WithoutCr(text)), charFormat);
}

void RichTextBox::SetSelStart(long position) {
    QTextCursor cursor = textCursor();
    long length = TextLength();
    long end = document()->characterCount() - 1;
    // The end and the place just before it are where the chat output puts the caret every line.
    if (position >= length) {
        cursor.setPosition(static_cast<int>(end));
    } else if (position == length - 1) {
        // Both shortcuts spare building the whole text. With "ab" and a closing break, position 3
        // of 4 falls between CR and LF and lands before the break. The max covers an empty box
        // asked for -1.
        cursor.setPosition(static_cast<int>(std::max(0L, end - 1)));
    } else {
        cursor.setPosition(static_cast<int>(LfPosition(Text(), position)));
    }
    // textCursor() gave a copy, so the box's caret moves only here.
    setTextCursor(cursor);
}

bool RichTextBox::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file without the rich-text signature is refused before the box is touched.
    if (content.rfind("{\\rtf", 0) != 0) return false;
    setPlainText(ToQt(WithoutCr(RichTextToPlain(content))));
    return true;
}

}  // namespace pf
