// One named load: concentrated or uniformly distributed, on the beam or a column.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fremoa {

class TLoadObject {
 public:
  static constexpr std::size_t kNameBytes = 50;  // code page 932 bytes of a name

  // Kind codes.
  static constexpr int kConcentrated = 0;  // 集中荷重
  static constexpr int kDistributed = 1;   // 等分布荷重
  // The largest size either way, N or N/m (100 kN, 100 kN/m): what the window takes.
  static constexpr int kMaxSize = 100000;
  // Member codes.
  static constexpr int kBeam = 0;         // 梁
  static constexpr int kRightColumn = 1;  // 右柱
  static constexpr int kLeftColumn = 2;   // 左柱

  TLoadObject() = default;

  // Builds the load text form "LoadObject,name,kind,size0,size1,point0,point1,member,",
  // stores it and returns it.
  std::string GetStrings();

  // Reads a load text form. A text without "LoadObject" changes nothing. A bad number,
  // a name that code page 932 cannot hold, or a name that holds a control character
  // (below 0x20, or 0x7F) raises ConversionError and changes nothing.
  void SetStrings(const std::string& text);

  std::string Getname() const { return FName; }
  int GetKind() const { return FKind; }
  int GetPosition() const { return FPosition; }
  int GetSize(int i) const;   // i = 0 or 1; other indices give 0
  int Getpoint(int i) const;  // i = 0 or 1; other indices give 0
  void SetPoint(int i, int value);  // other indices change nothing
  const std::string& Text() const { return FText; }

  // ---- a load the program derives (snow, wind, earthquake) ------------------------------
  // Its size in kN (kN/m) and its two places in cm exactly, as the derivation made them;
  // the size fields hold the size rounded to whole N, the points the places rounded to
  // whole cm. A load entered or read has none. The text form never holds them, so a load
  // made from the text (SetStrings, AddLoad's copy) has none either; SetStrings and
  // SetPoint drop them.
  void SetExact(double sizeKN, double point0, double point1);
  std::optional<double> ExactSize() const { return FExact ? std::optional<double>(FExact->size) : std::nullopt; }
  // The places in cm: the exact ones, else the points.
  double ExactPoint(int i) const;
  bool IsExact() const { return FExact.has_value(); }

 private:
  struct Exact {
    double size = 0;
    std::array<double, 2> points{};
  };
  std::optional<Exact> FExact;
  std::string FName;  // UTF-8, at most kNameBytes bytes in code page 932
  std::uint8_t FKind = 0;
  int FSizes[2] = {0, 0};
  int FPoints[2] = {0, 0};
  std::uint8_t FPosition = 0;
  std::string FText;
};

// The load text form for the given inputs. More than two sizes or points raise
// CommandAborted("配列が多すぎます。") and `line` keeps its value.
void MakeLoadLine(const std::string& name, std::uint8_t kind, const std::vector<int>& sizes,
                  const std::vector<int>& points, std::uint8_t position, std::string& line);

}  // namespace fremoa
