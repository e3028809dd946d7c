// Values quoted in messages: a bad value may be a whole line of any length, so a message
// shows only its beginning, and never passes a control character through raw.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fremoa {

// Characters of a value that a message shows at most.
inline constexpr std::size_t kQuotedChars = 60;

// The first kQuotedChars characters of the UTF-8 text, followed by "…" when there is
// more. A control character (below 0x20, or 0x7F) is shown as "\x1B" and the like, and
// counts as one character. A byte that does not begin a UTF-8 character is shown the
// same way.
std::string QuoteForMessage(std::string_view text);

// The first control character (below 0x20, or 0x7F) of the text, or npos.
std::size_t FindControlChar(std::string_view text);

}  // namespace fremoa
