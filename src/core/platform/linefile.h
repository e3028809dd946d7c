// Text files as lists of lines: code page 932 on disk, UTF-8 in memory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fremoa {

// Splits at CR LF, a lone CR or a lone LF; a break after the last line adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);

// Every line followed by CR LF.
std::string JoinLinesCrlf(const std::vector<std::string>& lines);

// The whole file as bytes. Raises FileError when it cannot be opened or read.
std::string ReadFileBytes(const std::string& path);

// Writes the bytes beside the target and renames them over it, so that the target is
// either the old file or the complete new one. Raises FileError on failure; the old file
// is then left as it was.
void WriteFileAtomic(const std::string& path, std::string_view bytes);

// A code page 932 text file as UTF-8 lines. Raises FileError or ConversionError.
std::vector<std::string> ReadLineFile(const std::string& path);

// UTF-8 lines written as code page 932, each with CR LF, atomically. Raises
// ConversionError (nothing written) for text that code page 932 cannot hold, FileError
// when the file cannot be written.
void WriteLineFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace fremoa
