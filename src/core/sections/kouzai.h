// One steel section: kind code, designation, the eight properties of a steel table row
// and up to six shape dimensions, with its one-line comma text form.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace fremoa {

// Number of comma-separated fields of the line (commas plus one). A line without a
// comma raises CommandAborted("カンマが見当たりません。").
int CountCommaFields(const std::string& line);

// Field `index` (0-based) of the line, untrimmed. Raises CommandAborted with
// "カンマが見当たりません。", "インデックスが大き過ぎます。:<index>", a line break and the line (its first 60
// characters) or
// "インデックスが0以下です。", checked in that order.
std::string GetCommaField(const std::string& line, int index);

class Tkouzai {
 public:
  static constexpr int kDimSlots = 6;
  static constexpr std::size_t kNameBytes = 51;     // code page 932 bytes of a designation
  static constexpr std::size_t kDimNameBytes = 15;  // code page 932 bytes of a slot name

  Tkouzai();  // an unset record

  // Resets every field: kind 0, empty names and texts, properties 0, dimensions -1.
  void paramclear();

  // Parses a section line (kind, designation, A, W, Ix, Iy, ix, iy, Zx, Zy, the kind's
  // dimensions; kind 9 then its six slot names). Raises CommandAborted with the fixed
  // messages or, for a line with fewer values than its kind has, one that says so;
  // ConversionError for a bad number, for text that code page 932 cannot hold and for a
  // designation or slot name with a control character. A refused line changes nothing
  // unless a number of it is refused.
  void SetString(const std::string& line);

  // The largest value a section may give the calculation (any of its properties or
  // dimensions); far beyond every steel section.
  static constexpr double kMaxValue = 1e9;

  // What makes the values unfit for a calculation, "" when nothing does: A, W, Ix, Iy,
  // ix, iy, Zx, Zy and every dimension the kind uses must be positive (a fillet radius
  // may be 0), at most kMaxValue, and not so small that the text form (two decimals)
  // writes them as 0. A free-form section's dimensions are its own. The message names
  // the value and the section. An unset record has nothing unfit.
  std::string ValueProblem() const;

  // The text form; raises CommandAborted("鋼材がセットされていません。") when unset.
  std::string GetString() const;

  // The header line of a kind; for 0 the text "鋼材の種類が未指定です。".
  static std::string kou_GetStateString(int kind);

  // The header line stored by the last SetString (empty for an unset record).
  std::string GetStateString() const;

  // The designation; raises CommandAborted("鋼材がセットされていません。") when unset.
  std::string getName() const;

  int getKind() const;

  // A property or dimension by key (case-insensitive): "A", "W", "Ix", "Iy", "ixs", "iys",
  // "Zx", "Zy", then the slot names; -1 when nothing matches. Raises CommandAborted when unset.
  float getState(const std::string& key) const;

  // Becomes a copy of the source through its text form.
  void Assign(const Tkouzai& source);

  // Sets the kind to 0 only.
  void Clear();

 private:
  std::uint8_t FKind;
  std::string FName;  // UTF-8, at most kNameBytes bytes in code page 932
  float FA, FW, FIx, FIy, Fixs, Fiys, FZx, FZy;
  std::array<float, kDimSlots> FDimValues;
  std::array<std::string, kDimSlots> FDimNames;
  std::string FStateString;
  std::string FText;
};

}  // namespace fremoa
