// Text in code page 932 (Shift-JIS, Windows flavour) and UTF-8.
//
// Inside the program every text is UTF-8; files and byte limits are code page 932.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fremoa {

// Code page 932 bytes to UTF-8. Raises ConversionError on bytes that are not valid
// code page 932.
std::string Cp932ToUtf8(std::string_view bytes);

// UTF-8 to code page 932 bytes. Raises ConversionError (naming the character) when the
// text holds a character that code page 932 cannot hold, or is not valid UTF-8.
std::string Utf8ToCp932(std::string_view utf8);

// Whether every character of the UTF-8 text has a code page 932 form.
bool IsCp932Representable(std::string_view utf8);

// Length of the text in code page 932 bytes. Raises ConversionError like Utf8ToCp932.
std::size_t Cp932ByteLength(std::string_view utf8);

// The longest leading part of the UTF-8 text whose code page 932 form has at most
// maxBytes bytes; a double-byte character is never cut in half. Raises ConversionError
// like Utf8ToCp932.
std::string TruncateCp932(std::string_view utf8, std::size_t maxBytes);

// Raises ConversionError with a message naming `what` when the text cannot be held in
// code page 932. Used where text enters the program (names typed or read).
void RequireCp932(std::string_view utf8, std::string_view what);

}  // namespace fremoa
