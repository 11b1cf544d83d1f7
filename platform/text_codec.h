// Game text is Windows-1252 bytes; Qt speaks Unicode. The two meet only here.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace pf {

QString ToQt(std::string_view text);
// Characters with no Windows-1252 form become "?".
std::string FromQt(const QString& text);

}  // namespace pf
