#include "model/loadobject.h"

#include <cmath>

#include "platform/cp932.h"
#include "platform/errors.h"
#include "platform/numfmt.h"
#include "platform/quote.h"

namespace fremoa {
namespace {

constexpr const char* kTag = "LoadObject";

// The text up to the next comma, removed together with that comma. Without a comma the
// field is empty and nothing is removed (a missing closing comma then fails as a number).
std::string TakeField(std::string& rest) {
  const std::size_t comma = rest.find(',');
  if (comma == std::string::npos) return std::string();
  std::string field = rest.substr(0, comma);
  rest.erase(0, comma + 1);
  return field;
}

std::string LoadLine(const std::string& name, int kind, int size0, int size1, int point0,
                     int point1, int position) {
  std::string line = std::string(kTag) + "," + name + ",";
  for (int v : {kind, size0, size1, point0, point1, position}) line += std::to_string(v) + ",";
  return line;
}

}  // namespace

std::string TLoadObject::GetStrings() {
  FText = LoadLine(FName, FKind, FSizes[0], FSizes[1], FPoints[0], FPoints[1], FPosition);
  return FText;
}

void TLoadObject::SetStrings(const std::string& text) {
  if (text.find(kTag) == std::string::npos) return;

  std::string rest = text;
  TakeField(rest);  // the tag
  const std::string name = TakeField(rest);
  RequireCp932(name, "荷重名");  // before anything changes
  if (FindControlChar(name) != std::string::npos) {
    // A name is printed in the report and shown in the window: an escape sequence or a
    // line break in it must not get that far.
    throw ConversionError("荷重名に制御文字は使えません: 「" + QuoteForMessage(name) + "」");
  }

  // Every field is read before any is kept: a refused text leaves the load as it was.
  const auto kind = static_cast<std::uint8_t>(ParseInt(TakeField(rest)));
  const int size0 = ParseInt(TakeField(rest));
  const int size1 = ParseInt(TakeField(rest));
  const int point0 = ParseInt(TakeField(rest));
  const int point1 = ParseInt(TakeField(rest));
  const auto position = static_cast<std::uint8_t>(ParseInt(TakeField(rest)));

  FText = text;
  FExact.reset();
  FName = TruncateCp932(name, kNameBytes);
  FKind = kind;
  FSizes[0] = size0;
  FSizes[1] = size1;
  FPoints[0] = point0;
  FPoints[1] = point1;
  FPosition = position;
}

int TLoadObject::GetSize(int i) const { return i == 0 || i == 1 ? FSizes[i] : 0; }

int TLoadObject::Getpoint(int i) const { return i == 0 || i == 1 ? FPoints[i] : 0; }

void TLoadObject::SetPoint(int i, int value) {
  if (i != 0 && i != 1) return;
  FPoints[i] = value;
  FExact.reset();
}

namespace {
// The nearest whole number, kept inside the int range.
int NearestInt(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(std::lround(v));
}
}  // namespace

void TLoadObject::SetExact(double sizeKN, double point0, double point1) {
  FSizes[0] = FSizes[1] = NearestInt(sizeKN * 1000.0);
  FPoints[0] = NearestInt(point0);
  FPoints[1] = NearestInt(point1);
  GetStrings();
  FExact = Exact{sizeKN, {point0, point1}};
}

double TLoadObject::ExactPoint(int i) const {
  if (i != 0 && i != 1) return 0.0;
  return FExact ? FExact->points[static_cast<std::size_t>(i)] : FPoints[i];
}

void MakeLoadLine(const std::string& name, std::uint8_t kind, const std::vector<int>& sizes,
                  const std::vector<int>& points, std::uint8_t position, std::string& line) {
  if (sizes.size() > 2 || points.size() > 2) throw CommandAborted("配列が多すぎます。");
  if (sizes.empty() || points.empty()) throw IndexError("荷重の大きさと位置は 1 つか 2 つです。");
  const int size1 = sizes.size() == 2 ? sizes[1] : sizes[0];
  const int point1 = points.size() == 2 ? points[1] : points[0];
  line = LoadLine(name, kind, sizes[0], size1, points[0], point1, position);
}

}  // namespace fremoa
