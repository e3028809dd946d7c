// Text files as lists of lines: code page 932 on disk, UTF-8 in memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fremoa {

// Splits at CR LF, a lone CR or a lone LF; a break after the last line adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);
// The fields of a line split at every comma: one more than the commas (one for no comma).
std::vector<std::string> SplitFields(std::string_view line);

// Every line followed by CR LF.
std::string JoinLinesCrlf(const std::vector<std::string>& lines);

// The most a design file or a steel table may hold; a full design with twenty loads is
// about 20 KB.
inline constexpr std::size_t kMaxReadBytes = 1024 * 1024;

// The whole file as bytes. Only a regular file is read: a folder, a FIFO or a device is
// refused at once (the open never waits for a writer), and so is a file larger than
// maxBytes, before any of it is read. Raises FileError with a message naming the file.
std::string ReadFileBytes(const std::string& path, std::size_t maxBytes = kMaxReadBytes);

// Writes the bytes to a new file of a unique name beside the target, created exclusively
// (an existing file or link of that name is never opened), and renames it over the
// target, so that the target is either the old file or the complete new one, even with
// several writers at once. A target that is a symbolic link is written through to the
// file it names; a replaced file keeps its permission bits; the folder is synced after
// the rename. Raises FileError on failure; the old file is then left as it was. A
// program ended by SIGINT, SIGTERM or SIGHUP during the write removes the temporary file
// first: the first write handles each of these signals whose action is still the default
// (the handler removes the file and raises the signal again with its default action).
void WriteFileAtomic(const std::string& path, std::string_view bytes);

// Called by WriteFileAtomic once its temporary file exists and before anything is
// written to it; for tests that interrupt a write there. Null in the program.
extern void (*gWriteHookForTests)();

// Whether the two paths name the same file: the same device and inode, or, where either
// does not exist yet, the same path once made absolute and tidied.
bool IsSameFile(const std::string& a, const std::string& b);

// Raises FileError when the output would replace the input file it is made from.
void RequireOutputIsNotInput(const std::string& input, const std::string& output);

// A code page 932 text file as UTF-8 lines. Raises FileError or ConversionError.
std::vector<std::string> ReadLineFile(const std::string& path);

// UTF-8 lines written as code page 932, each with CR LF, atomically. Raises
// ConversionError (nothing written) for text that code page 932 cannot hold, FileError
// when the file cannot be written.
void WriteLineFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace fremoa
