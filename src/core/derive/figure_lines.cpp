#include "derive/figure_lines.h"

#include <cmath>

#include "platform/errors.h"
#include "platform/numfmt.h"

namespace fremoa::derive {
namespace {

using Kind = FigureLineFault::Kind;

// A field read as a figure, or the fault that refuses it.
struct Read {
  double value = 0;
  std::optional<FigureLineFault> fault;
};

Read ReadField(const std::vector<std::string>& fields, std::size_t i, Figure figure) {
  const std::string& text = fields[i];
  const Range range = RangeOf(figure);
  const FigureLineFault notANumber{Kind::NotANumber, i, figure};
  const FigureLineFault outOfRange{Kind::OutOfRange, i, figure};
  double v = 0;
  try {
    v = ParseFloat(text);
  } catch (const ConversionError&) {
    return {0, notANumber};
  } catch (const FloatError&) {
    return {0, outOfRange};  // a number beyond any range
  }
  if (!std::isfinite(v)) return {0, outOfRange};
  if (IsWholeFigure(figure)) {
    try {
      v = ParseInt(text);
    } catch (const ConversionError&) {
      // A number, but not written as a whole one: too large for one, or with a point.
      return {0, range.Holds(v) ? notANumber : outOfRange};
    }
  }
  if (!range.Holds(v)) return {0, outOfRange};
  return {v, std::nullopt};
}

}  // namespace

bool IsFigureKey(std::string_view key) {
  return key == kSpacingKey || key == kSnowKey || key == kWindKey || key == kSeismicKey;
}

std::optional<FigureLineFault> ReadFigureLine(const std::vector<std::string>& fields,
                                              Figures& figures) {
  if (fields.empty() || !IsFigureKey(fields[0])) return FigureLineFault{Kind::NotFigureLine, 0, std::nullopt};
  const std::string& key = fields[0];
  const std::size_t n = fields.size();

  // The key's figures, field by field from field 1.
  std::vector<Figure> layout;
  bool given = false;
  if (key == kSpacingKey) {
    layout = {Figure::Spacing};
    given = figures.spacing_cm.has_value();
  } else if (key == kSnowKey) {
    layout = {Figure::SnowDepth, Figure::SnowUnit, Figure::SnowGuards};
    given = figures.snow.has_value();
  } else if (key == kWindKey) {
    layout = {Figure::WindSpeed, Figure::WindClass};
    given = figures.wind.has_value();
  } else {
    layout = {Figure::SeismicZ, Figure::SeismicC0, Figure::SeismicSoil};
    given = figures.seismic.has_value();
  }
  // The snow guards' field may be left out.
  const std::size_t fewest = key == kSnowKey ? 3 : layout.size() + 1;
  if (n < fewest || n > layout.size() + 1) return FigureLineFault{Kind::FieldCount, 0, std::nullopt};
  if (given) return FigureLineFault{Kind::Repeated, 0, std::nullopt};

  std::vector<double> values;
  for (std::size_t i = 1; i < n; ++i) {
    const Read r = ReadField(fields, i, layout[i - 1]);
    if (r.fault) return r.fault;
    values.push_back(r.value);
  }
  if (key == kSpacingKey) {
    figures.spacing_cm = values[0];
  } else if (key == kSnowKey) {
    figures.snow = SnowFigures{values[0], values[1], values.size() > 2 && values[2] == 1};
  } else if (key == kWindKey) {
    figures.wind = WindFigures{values[0], static_cast<int>(values[1])};
  } else {
    figures.seismic = SeismicFigures{values[0], values[1], static_cast<int>(values[2])};
  }
  return std::nullopt;
}

std::vector<std::string> WriteFigureLines(const Figures& figures) {
  std::vector<std::string> lines;
  const auto number = [](double v) { return "," + FormatGeneral15(v); };
  if (figures.spacing_cm) lines.push_back(kSpacingKey + number(*figures.spacing_cm));
  if (const auto& s = figures.snow) {
    lines.push_back(kSnowKey + number(s->d_cm) + number(s->unit_N_per_m2_cm) + (s->guards ? ",1" : ""));
  }
  if (const auto& w = figures.wind) {
    lines.push_back(kWindKey + number(w->V0) + "," + std::to_string(w->class_));
  }
  if (const auto& e = figures.seismic) {
    lines.push_back(kSeismicKey + number(e->Z) + number(e->C0) + "," + std::to_string(e->soil));
  }
  return lines;
}

}  // namespace fremoa::derive
