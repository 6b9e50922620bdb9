// Whether the bytes of a help page read as text. The pages are single-byte
// HTML: a NUL or any other control character than tab, line feed, form feed
// and carriage return means the page was damaged inside the help file.
#pragma once

#include <string_view>

namespace zm {

bool ReadsAsText(std::string_view bytes);

}  // namespace zm
