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

// A file that was read but whose content is refused (design file, steel table).
class FileFormatError : public FileError {
 public:
  using FileError::FileError;
};

// Division by zero, an invalid operation or an overflow in floating-point arithmetic.
class FloatError : public Error {
 public:
  using Error::Error;
};

}  // namespace fremoa
