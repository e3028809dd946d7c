// The building's figures as lines of a design file's extension block:
//   spacing,<cm>                 骨組の間隔
//   snow,<d>,<unit>[,1]          垂直積雪量 (cm), 単位荷重 (N/m²/cm), 1 with snow guards
//   wind,<V0>,<class>            基準風速 (m/s), 地表面粗度区分 1–4
//   seismic,<Z>,<C0>,<soil>      地震地域係数, 標準せん断力係数, 地盤種別 1–3
// Reading takes a line already split at its commas (the key first) and says which field
// is wrong, without text: the block's reader words the message and names the line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "derive/derivation.h"

namespace fremoa::derive {

inline constexpr const char* kSpacingKey = "spacing";
inline constexpr const char* kSnowKey = "snow";
inline constexpr const char* kWindKey = "wind";
inline constexpr const char* kSeismicKey = "seismic";

// Whether a key is one of the four above.
bool IsFigureKey(std::string_view key);

struct FigureLineFault {
  enum class Kind {
    NotFigureLine,  // the key is none of the four: the line is someone else's
    FieldCount,     // too few or too many fields for the key
    NotANumber,     // `field` is no number (no whole number for a whole figure)
    OutOfRange,     // `field` lies outside RangeOf(figure)
    Repeated,       // a line of this key was read before
  };
  Kind kind;
  std::size_t field = 0;          // the wrong field (from 0, the key's); 0 for the line as a whole
  std::optional<Figure> figure;   // the figure of the wrong field, for NotANumber and OutOfRange
  bool operator==(const FigureLineFault&) const = default;
};

// Reads one line into `figures`. Nothing when it was read; otherwise the fault, and
// `figures` is as it was. A line read leaves the spacing a generator needs unchecked: run
// ValidateFigures once the whole block is read.
std::optional<FigureLineFault> ReadFigureLine(const std::vector<std::string>& fields,
                                              Figures& figures);

// The lines for the figures given, in the order above; none for no figures. The guards
// field is written only when the roof has them. Reading them back gives the same figures.
std::vector<std::string> WriteFigureLines(const Figures& figures);

}  // namespace fremoa::derive
