#include "sections/kouzai.h"

#include <charconv>
#include <cstddef>

#include "platform/cp932.h"
#include "platform/errors.h"
#include "platform/fpcheck.h"
#include "platform/numfmt.h"
#include "platform/quote.h"

namespace fremoa {
namespace {

constexpr const char* kMsgNoComma = "カンマが見当たりません。";
constexpr const char* kMsgIndexTooLarge = "インデックスが大き過ぎます。:";
constexpr const char* kMsgIndexNegative = "インデックスが0以下です。";
constexpr const char* kMsgUnknownKind = "鋼材の種類が不明です。:";
constexpr const char* kMsgNotSet = "鋼材がセットされていません。";
constexpr const char* kMsgKindUnspecified = "鋼材の種類が未指定です。";

constexpr const char* kStateHead =
    "kind,name,A[cm^2],W[kg/m],Ix[cm^4],Iy[cm^4],ix[cm],iy[cm],Zx[cm^3],Zy[cm^3]";

struct KindShape {
  int count;                // dimension values read from the line
  const char* names[6];     // slot names, slot order
  const char* stateSuffix;  // the header's dimension columns
};

// Kinds 1 to 8 (index kind - 1). Kind 9 names its slots on the line itself.
constexpr KindShape kShapes[8] = {
    {2, {"H", "t1"}, ",H[mm],t1[mm]"},
    {3, {"H", "B", "t"}, ",H[mm],B[mm],t1[mm]"},
    {5, {"H", "B", "t1", "t2", "r1"}, ",H[mm],B[mm],t1[mm],t2[mm],r1[mm]"},
    {5, {"H", "B", "t1", "t2", "r1"}, ",H[mm],B[mm],t1[mm],t2[mm],r1[mm]"},
    {5, {"H", "B", "t1", "r1", "r2"}, ",H[mm],B[mm],t1[mm],r1[mm],r2[mm]"},
    {6, {"H", "B", "t1", "r1", "r2", "t2"}, ",H[mm],B[mm],t1[mm],t2[mm],r1[mm],r2[mm]"},
    {4, {"H", "As", "C", "t"}, ",H[mm],As[mm],C[mm],t[mm]"},
    {6, {"H", "B", "t1", "t2", "r1", "r2"}, ",H[mm],B[mm],t1[mm],t2[mm],r1[mm],r2[mm]"},
};

constexpr int kFreeKind = 9;  // slot names carried on the line

// ASCII letters compared without regard to case; other bytes must match exactly.
bool EqualsIgnoreCase(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return i == a.size() && b[i] == '\0';
}

float FieldAsSingle(const std::string& line, int index) {
  return ToSingle(ParseFloat(GetCommaField(line, index)));
}

// The fields a line of the kind holds: kind, designation, eight properties, the
// dimensions (kind 9: six values and six names).
int FieldsOfKind(int kind) {
  return kind == kFreeKind ? 10 + 2 * Tkouzai::kDimSlots : 10 + kShapes[kind - 1].count;
}

// The value as short as it reads back ("0.004", "1e+30"), for messages.
std::string ValueText(float v) {
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

bool IsRadius(const std::string& slotName) { return slotName == "r1" || slotName == "r2"; }

void RequireNoControl(const std::string& text, const char* what) {
  if (FindControlChar(text) != std::string::npos) {
    throw ConversionError(std::string(what) + "に制御文字は使えません: 「" + QuoteForMessage(text) + "」");
  }
}

}  // namespace

int CountCommaFields(const std::string& line) {
  int commas = 0;
  for (char c : line) {
    if (c == ',') ++commas;
  }
  if (commas == 0) throw CommandAborted(kMsgNoComma);
  return commas + 1;
}

std::string GetCommaField(const std::string& line, int index) {
  const int count = CountCommaFields(line);
  if (index >= count) {
    // The line follows on a line of its own, by its beginning only.
    throw CommandAborted(std::string(kMsgIndexTooLarge) + std::to_string(index) + "\n" + QuoteForMessage(line));
  }
  if (index < 0) throw CommandAborted(kMsgIndexNegative);
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) start = line.find(',', start) + 1;
  const std::size_t end = line.find(',', start);
  return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

Tkouzai::Tkouzai() { paramclear(); }

void Tkouzai::paramclear() {
  FKind = 0;
  FName.clear();
  FA = FW = FIx = FIy = Fixs = Fiys = FZx = FZy = 0.0f;
  FDimValues.fill(-1.0f);
  for (auto& n : FDimNames) n.clear();
  FStateString.clear();
  FText.clear();
}

void Tkouzai::SetString(const std::string& line) {
  const std::string kindField = GetCommaField(line, 0);
  const int kind = ParseInt(kindField);
  if (kind < 1 || kind > 9) throw CommandAborted(std::string(kMsgUnknownKind) + kindField);
  const int fields = CountCommaFields(line);
  if (fields < FieldsOfKind(kind)) {
    throw CommandAborted("鋼材の行の値が足りません（" + std::to_string(fields) + " 個。種類 " +
                         std::to_string(kind) + " の鋼材は " + std::to_string(FieldsOfKind(kind)) +
                         " 個です）: 「" + QuoteForMessage(line) + "」");
  }
  // Refused before anything changes: a designation or slot name that could not be
  // written back to a table or design file, or that would reach a terminal or a sheet
  // with a control character in it.
  RequireCp932(line, "鋼材の行");
  RequireNoControl(GetCommaField(line, 1), "鋼材名");
  if (kind == kFreeKind) {
    for (int slot = 0; slot < kDimSlots; ++slot) RequireNoControl(GetCommaField(line, 16 + slot), "寸法の名前");
  }

  paramclear();
  FKind = static_cast<std::uint8_t>(kind);
  FName = TruncateCp932(GetCommaField(line, 1), kNameBytes);

  float* const properties[8] = {&FA, &FW, &FIx, &FIy, &Fixs, &Fiys, &FZx, &FZy};
  for (int i = 0; i < 8; ++i) *properties[i] = FieldAsSingle(line, 2 + i);

  if (kind == kFreeKind) {
    for (int slot = 0; slot < kDimSlots; ++slot) {
      FDimValues[slot] = FieldAsSingle(line, 10 + slot);
      FDimNames[slot] = TruncateCp932(GetCommaField(line, 16 + slot), kDimNameBytes);
    }
    FStateString = kStateHead;
    for (const auto& n : FDimNames) FStateString += "," + n;
  } else {
    const KindShape& shape = kShapes[kind - 1];
    for (int slot = 0; slot < shape.count; ++slot) {
      FDimValues[slot] = FieldAsSingle(line, 10 + slot);
      FDimNames[slot] = shape.names[slot];
    }
    FStateString = kou_GetStateString(kind);
  }

  // The text form: every number with at most two decimals. A kind-9 section writes all
  // six values and then its six slot names, so that the text reads back as it was. The
  // other kinds write the values of the slots they use (the unused ones hold -1). Even a
  // used slot whose value is, or rounds to, -1 is written: the text must hold as many
  // values as the kind reads, or a copy would lose the slot and shift the next into it.
  std::string text = std::to_string(kind) + "," + FName;
  for (float* p : properties) text += "," + Fmt2(*p);
  if (kind == kFreeKind) {
    for (float v : FDimValues) text += "," + Fmt2(v);
    for (const auto& n : FDimNames) text += "," + n;
  } else {
    for (int slot = 0; slot < kShapes[kind - 1].count; ++slot) text += "," + Fmt2(FDimValues[slot]);
  }
  FText = std::move(text);
}

std::string Tkouzai::ValueProblem() const {
  if (FKind == 0) return std::string();
  static constexpr const char* kLabels[8] = {"断面積 A",         "単位重量 W",       "断面二次モーメント Ix",
                                             "断面二次モーメント Iy", "断面二次半径 ix", "断面二次半径 iy",
                                             "断面係数 Zx",      "断面係数 Zy"};
  const float properties[8] = {FA, FW, FIx, FIy, Fixs, Fiys, FZx, FZy};
  const auto problem = [&](const std::string& label, float v, bool zeroAllowed) -> std::string {
    const std::string where = "鋼材「" + QuoteForMessage(FName) + "」の" + label + "「" + ValueText(v) + "」";
    if (!(v <= kMaxValue)) return where + "は大き過ぎます（" + Fmt2(kMaxValue) + " まで）。";
    if (zeroAllowed && v == 0.0f) return std::string();
    if (!(v > 0.0f)) return where + (zeroAllowed ? "は 0 以上の数ではありません。" : "は正の数ではありません。");
    if (Fmt2(v) == "0") return where + "は小さ過ぎます（小数点以下 2 桁で 0 になります）。";
    return std::string();
  };
  for (int i = 0; i < 8; ++i) {
    const std::string p = problem(kLabels[i], properties[i], false);
    if (!p.empty()) return p;
  }
  if (FKind == kFreeKind) return std::string();
  for (int slot = 0; slot < kShapes[FKind - 1].count; ++slot) {
    const std::string& name = FDimNames[static_cast<std::size_t>(slot)];
    const std::string p = problem("寸法 " + name, FDimValues[static_cast<std::size_t>(slot)], IsRadius(name));
    if (!p.empty()) return p;
  }
  return std::string();
}

std::string Tkouzai::GetString() const {
  if (FKind == 0) throw CommandAborted(kMsgNotSet);
  return FText;
}

std::string Tkouzai::kou_GetStateString(int kind) {
  if (kind >= 1 && kind <= 8) return std::string(kStateHead) + kShapes[kind - 1].stateSuffix;
  if (kind == kFreeKind) return std::string(kStateHead) + ",,,,,,";  // names unknown here
  return kMsgKindUnspecified;
}

std::string Tkouzai::GetStateString() const { return FStateString; }

std::string Tkouzai::getName() const {
  if (FKind == 0) throw CommandAborted(kMsgNotSet);
  return FName;
}

int Tkouzai::getKind() const { return FKind; }

float Tkouzai::getState(const std::string& key) const {
  if (FKind == 0) throw CommandAborted(kMsgNotSet);
  static constexpr const char* kKeys[8] = {"A", "W", "Ix", "Iy", "ixs", "iys", "Zx", "Zy"};
  const float values[8] = {FA, FW, FIx, FIy, Fixs, Fiys, FZx, FZy};
  for (int i = 0; i < 8; ++i) {
    if (EqualsIgnoreCase(key, kKeys[i])) return values[i];
  }
  for (int slot = 0; slot < kDimSlots; ++slot) {
    if (EqualsIgnoreCase(key, FDimNames[slot].c_str())) return FDimValues[slot];
  }
  return -1.0f;
}

void Tkouzai::Assign(const Tkouzai& source) { SetString(source.GetString()); }

void Tkouzai::Clear() { FKind = 0; }

}  // namespace fremoa
