// Game text is Windows-1252 bytes; Qt speaks Unicode. The two meet only here.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace pf {

QString ToQt(std::string_view text);
// Characters with no Windows-1252 form become "?".
std::string FromQt(const QString& text);

// The program counts a line break as CR LF, as the run time's boxes report it; Qt's documents keep
// one LF. These translate text and caret positions between the two.
std::string WithCrLf(std::string_view lfText);
std::string WithoutCr(std::string_view crlfText);
// The document position of a position counted in CR LF text (clamped to the text).
long LfPosition(std::string_view crlfText, long position);

}  // namespace pf
