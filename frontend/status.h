// The program's status line: the title of the progress window.
#pragma once

#include <string_view>

void SetStatusCaption(std::string_view text);
