// The sections of one steel section table file.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "sections/kouzai.h"

namespace fremoa {

class TkouzaiList {
 public:
  static constexpr int kMaxItems = 260;

  TkouzaiList();
  ~TkouzaiList();
  TkouzaiList(const TkouzaiList&) = delete;
  TkouzaiList& operator=(const TkouzaiList&) = delete;

  // Fills the table from a table file (code page 932). The whole file is checked first:
  // a file that is refused (a line that cannot be read raises FileFormatError naming the
  // file and the line) leaves the table and its text exactly as they were. A section
  // whose values a calculation cannot use (Tkouzai::ValueProblem) is left out of the
  // table and of its text, and Notice says so.
  void LoadFromFile(const std::string& path);

  // What the last fill left out: "<file>: 5, 9 行目の鋼材は…（5 行目: reason）", or "".
  const std::string& Notice() const { return FNotice; }

  // The text the table was last filled from, header included, every line ending in
  // CR LF; raises CommandAborted("管理されている鋼材オブジェクトはありません。") when empty.
  std::string GetStrings() const;

  // The section at the index, still owned by the table; raises
  // CommandAborted("インデックスが範囲を超えました。") for an index not below the count.
  Tkouzai& GetItems(int index);
  const Tkouzai& GetItems(int index) const;

  // The section at the index becomes a copy of the given one (through its text form).
  void SetItems(int index, const Tkouzai& section);

  // Appends a copy of the section (through its text form).
  void Add(const Tkouzai& section);

  // Frees every section; the stored text stays.
  void Clear();

  // Fills the table from a text in the file's form (UTF-8); the first line is the header.
  // Lines are refused and left out as by LoadFromFile, without a file's name.
  void SetStrings(const std::string& text);

  int Count() const { return FCount; }

 private:
  int FCount = 0;
  std::array<std::unique_ptr<Tkouzai>, kMaxItems> FItems;
  std::string FStrings;
  std::string FNotice;
};

}  // namespace fremoa
