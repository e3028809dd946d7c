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
  // messages, ConversionError for a bad number or for text that code page 932 cannot hold.
  void SetString(const std::string& line);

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
