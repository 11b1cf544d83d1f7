// The rich text box over QTextEdit, with a reader for the plain text of rich-text files.
#include "platform/rich_text.h"

#include <QTextCursor>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/text_codec.h"

namespace pf {

namespace {

// Groups whose text is not part of the document.
bool IsHiddenDestination(const std::string& word) {
    return word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info" ||
           word == "pict" || word == "header" || word == "footer" || word == "generator";
}

// The document's text: control words dropped, paragraph marks as line breaks, hex escapes decoded.
std::string RichTextToPlain(const std::string& rtf) {
    std::string text;
    int depth = 0, hiddenDepth = -1;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        char c = rtf[i];
        bool hidden = hiddenDepth >= 0;
        if (c == '{') {
            ++depth;
            if (i + 2 < rtf.size() && rtf[i + 1] == '\\' && rtf[i + 2] == '*' && !hidden)
                hiddenDepth = depth;
        } else if (c == '}') {
            if (hiddenDepth == depth) hiddenDepth = -1;
            --depth;
        } else if (c == '\\' && i + 1 < rtf.size()) {
            char next = rtf[i + 1];
            if (next == '\'' && i + 3 < rtf.size()) {
                char* end = nullptr;
                std::string hex = rtf.substr(i + 2, 2);
                long byte = std::strtol(hex.c_str(), &end, 16);
                if (!hidden && end == hex.c_str() + 2) text.push_back(static_cast<char>(byte));
                i += 3;
            } else if (next == '\\' || next == '{' || next == '}') {
                if (!hidden) text.push_back(next);
                ++i;
            } else if (std::isalpha(static_cast<unsigned char>(next))) {
                std::size_t j = i + 1;
                while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
                std::string word = rtf.substr(i + 1, j - i - 1);
                while (j < rtf.size() &&
                       (std::isdigit(static_cast<unsigned char>(rtf[j])) || rtf[j] == '-'))
                    ++j;
                if (j < rtf.size() && rtf[j] == ' ') ++j;
                i = j - 1;
                if (IsHiddenDestination(word) && !hidden) hiddenDepth = depth;
                if (!hidden && (word == "par" || word == "line")) text += "\r\n";
                if (!hidden && word == "tab") text.push_back('\t');
            } else {
                ++i;
            }
        } else if (c != '\r' && c != '\n' && !hidden && depth > 0) {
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
    setAcceptRichText(false);
}

std::string RichTextBox::Text() const {
    std::string text = FromQt(toPlainText());
    // The box keeps a line break as CR LF, as the run time's rich text box reports it.
    std::string result;
    for (char c : text) {
        if (c == '\n') result += '\r';
        result += c;
    }
    return result;
}

void RichTextBox::SetText(std::string_view text) { setPlainText(ToQt(text)); }

long RichTextBox::TextLength() const { return static_cast<long>(Text().size()); }

void RichTextBox::AppendText(std::string_view text, const TextFormat& format) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat charFormat = cursor.charFormat();
    if (format.color) charFormat.setForeground(*format.color);
    if (format.bold) charFormat.setFontWeight(*format.bold ? QFont::Bold : QFont::Normal);
    if (format.italic) charFormat.setFontItalic(*format.italic);
    if (format.fontName) charFormat.setFontFamilies({QString::fromStdString(*format.fontName)});
    if (format.fontSize) charFormat.setFontPointSize(*format.fontSize);
    // The run time's boxes keep CR LF; the document keeps one paragraph break for it.
    std::string unified;
    for (char c : text) {
        if (c != '\r') unified.push_back(c);
    }
    cursor.insertText(ToQt(unified), charFormat);
}

void RichTextBox::SetSelStart(long position) {
    // Translate a position counted with two characters per line break into the document's.
    std::string text = Text();
    long clamped = std::clamp(position, 0L, static_cast<long>(text.size()));
    long documentPosition = 0;
    for (long i = 0; i < clamped; ++i) {
        if (text[static_cast<std::size_t>(i)] != '\r') ++documentPosition;
    }
    QTextCursor cursor = textCursor();
    cursor.setPosition(static_cast<int>(documentPosition));
    setTextCursor(cursor);
}

bool RichTextBox::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (content.rfind("{\\rtf", 0) != 0) return false;
    std::string plain = RichTextToPlain(content);
    std::string unified;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (plain[i] == '\r') continue;
        unified.push_back(plain[i]);
    }
    setPlainText(ToQt(unified));
    return true;
}

}  // namespace pf
