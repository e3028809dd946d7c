/*
 * Names the derived loads, puts them into the form of the model's own loads, gives them their
 * case, and supplies the words, units and ranges for the figures behind them. The functions keep
 * no state, and the lookups end in an empty text or LoadCase::None for a value they do not list.
 */
#include "model/derived_loads.h"

#include "platform/numfmt.h"

namespace fremoa {

std::string DerivedLoadName(const derive::GeneratedLoad& g, bool faceHasTwoParts) {
  using derive::Surface;
  // Snow and earthquake leave before the surface and pattern are read, so their names carry
  // neither.
  if (g.generator == derive::Generator::Snow) return std::string("積雪") + kDerivedMark;
  if (g.generator == derive::Generator::Earthquake) return std::string("地震力") + kDerivedMark;
  std::string name;
  switch (g.surface) {
    case Surface::WindwardWall: name = "風上壁面"; break;
    case Surface::LeewardWall: name = "風下壁面"; break;
    case Surface::WindwardRoof: name = "風上屋根面"; break;
    case Surface::LeewardRoof: name = "風下屋根面"; break;
    default: name = "風"; break;
  }
  name += " W" + std::to_string(g.pattern);
  const bool roof = g.surface == Surface::WindwardRoof || g.surface == Surface::LeewardRoof;
  // Walls never get this word, even with faceHasTwoParts set. A leeward roof part of pattern 2
  // that is not vertical becomes "風下屋根面 W2 水平(算定)".
  if (roof && faceHasTwoParts) name += g.axis == derive::Axis::Vertical ? " 鉛直" : " 水平";
  return name + kDerivedMark;
}

TLoadObject DerivedLoadObject(const std::string& name, int kind, int position, double sizeKN,
                              double point0, double point1) {
  std::string line;
  // The line carries only name, kind and position, with zeros for size and places; SetExact
  // supplies those as doubles. Both codes are narrowed to one byte, so they must lie in 0 to 255.
  MakeLoadLine(name, static_cast<std::uint8_t>(kind), {0}, {0}, static_cast<std::uint8_t>(position), line);
  TLoadObject load;
  load.SetStrings(line);
  load.SetExact(sizeKN, point0, point1);
  return load;
}

std::string FigureName(derive::Figure figure) {
  using derive::Figure;
  switch (figure) {
    case Figure::Spacing: return "骨組の間隔";
    case Figure::SnowDepth: return "垂直積雪量";
    case Figure::SnowUnit: return "積雪の単位荷重";
    case Figure::SnowGuards: return "雪止め";
    case Figure::WindSpeed: return "基準風速 V0";
    case Figure::WindClass: return "地表面粗度区分";
    case Figure::SeismicZ: return "地震地域係数 Z";
    case Figure::SeismicC0: return "標準せん断力係数 C0";
    case Figure::SeismicSoil: return "地盤種別";
  }
  return "";
}

std::string FigureUnit(derive::Figure figure) {
  using derive::Figure;
  switch (figure) {
    case Figure::Spacing:
    case Figure::SnowDepth: return "cm";
    case Figure::SnowUnit: return "N/m2/cm";
    case Figure::WindSpeed: return "m/s";
    default: return "";
  }
}

std::string FigureRangeText(derive::Figure figure) {
  const derive::Range r = derive::RangeOf(figure);
  const std::string unit = FigureUnit(figure);
  // The blank before the unit is added only with a unit, since the ending brings its own.
  return FormatGeneral15(r.min) + "〜" + FormatGeneral15(r.max) + (unit.empty() ? "" : " " + unit) +
         (derive::IsWholeFigure(figure) ? " の整数" : " の数");
}

const char* GeneratorKey(derive::Generator g) {
  switch (g) {
    case derive::Generator::Snow: return "snow";
    case derive::Generator::Wind: return "wind";
    case derive::Generator::Earthquake: return "earthquake";
  }
  return "";
}

// The case decides which combinations take the load. Wind and earthquake are derived from the left
// only; the combinations reach the other side by mirroring W and K.
LoadCase GeneratorCase(derive::Generator g) {
  switch (g) {
    case derive::Generator::Snow: return LoadCase::S;
    case derive::Generator::Wind: return LoadCase::W;
    case derive::Generator::Earthquake: return LoadCase::K;
  }
  return LoadCase::None;
}

}  // namespace fremoa
