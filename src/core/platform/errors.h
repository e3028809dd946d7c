// The program's error types. Every message is Japanese text in UTF-8.
//
// CommandAborted carries one of the fixed messages of a record operation
// ("鋼材がセットされていません。" and the like): the window shows it in an OK box and
// abandons the command. The other types are the general errors (number conversion,
// list index, file, floating point), shown by the window's general error display.
#pragma once

#include <stdexcept>
#include <string>

namespace fremoa {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// A fixed message of a record operation; the command stops after it is shown.
class CommandAborted : public Error {
 public:
  using Error::Error;
};

// Text that is not a number where one is needed, or text that code page 932 cannot hold.
class ConversionError : public Error {
 public:
  using Error::Error;
};

// A list or line index outside its list.
class IndexError : public Error {
 public:
  using Error::Error;
};

// A file that cannot be opened, read or written.
class FileError : public Error {
 public:
  using Error::Error;
};

// A file that was read but whose content is refused (design file, steel table). A
// refusal of one line carries the line and its cause; the reader that knows the file's
// name gives it with InFile, so that the message says which file of several failed.
class FileFormatError : public FileError {
 public:
  explicit FileFormatError(const std::string& message) : FileError(message) {}
  // "<what>の <line> 行目を読めません: <cause>" until the file's name is known.
  FileFormatError(const std::string& what, int line, const std::string& cause)
      : FileError(what + "の " + std::to_string(line) + " 行目を読めません: " + cause),
        line_(line),
        cause_(cause) {}

  // The line refused (from 1), or 0 for a refusal of the whole file.
  int Line() const { return line_; }

  // The same refusal naming the file: "<file>: <line> 行目を読めません: <cause>", or
  // "<file>: <message>" for one of the whole file. One that names its file is kept.
  FileFormatError InFile(const std::string& file) const {
    if (named_) return *this;
    FileFormatError named(file + ": " + (line_ > 0 ? std::to_string(line_) + " 行目を読めません: " + cause_
                                                    : std::string(what())));
    named.line_ = line_;
    named.cause_ = cause_;
    named.named_ = true;
    return named;
  }

 private:
  int line_ = 0;
  std::string cause_;
  bool named_ = false;
};

// Division by zero, an invalid operation or an overflow in floating-point arithmetic.
class FloatError : public Error {
 public:
  using Error::Error;
};

}  // namespace fremoa
