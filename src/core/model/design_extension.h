// The extension block of a design file: what this program adds to a design beyond the
// lines every design file has, written after the last load line.
//
// Form (code page 932, CR LF like the rest of the file):
//   FremoaExtension,1         the first line, exactly
//   heavy_snow,1              the design stands in a 多雪区域 (written only when it does)
//   case,<load>,<letter>      the case of load number <load> (from 1, in the order of the
//                             load lines): G, P, S, W or K; one line per load that has a
//                             case; a load without a line is 未分類. P, S, W and K may be
//                             followed by the load's pattern number, one digit 1 to 9
//                             ("S2"); without it, and always for G, the pattern is 1, and
//                             1 is never written ("S1" reads as "S")
//   self_weight,1             the members' weight is a load (written only when it is)
//   grade,<part>,<name>       the steel grade of "beam" (the beam or both rafters) or
//                             "column" (both columns), as the check names it (SS400, ...);
//                             without a line, the default of the section's table
//   lb,<member>,<cm>          a length of the section check given for one member, in cm
//   lkx,<member>,<cm>         (lateral restraint spacing, in-plane and out-of-plane
//   lky,<member>,<cm>         buckling length); <member> is left_column, right_column,
//                             beam, left_rafter or right_rafter; without a line, the
//                             length the check derives
//   lb_bottom,<member>,<cm>   the bottom flange's own lateral restraint spacing of beam,
//                             left_rafter or right_rafter, where it differs from lb (which
//                             then holds for the top flange); written after the member's
//                             lb line; without a line, lb holds for both flanges
//   spacing,<cm>              the building's figures its loads are derived from (see
//   snow,<d>,<unit>[,1]       derive/figure_lines.h): 骨組の間隔, 垂直積雪量 and 単位荷重
//   wind,<V0>,<class>         (1 with snow guards), 基準風速 and 地表面粗度区分, 地震地域係数,
//   seismic,<Z>,<C0>,<soil>   標準せん断力係数 and 地盤種別; each at most once, each figure
//                             in its range; snow and wind need the spacing
//   <key>,<values...>         any other fact, one a line
// A key is lower-case ASCII letters, digits and "_", starting with a letter, and is
// always followed by a comma. Lines of keys this version does not know are kept as they
// were read and written back after its own lines, in their order, so that a file of a
// later version passes through this one unharmed.
//
// A design without cases, with the flag off and with no kept lines has no block: its file
// is exactly what it was before cases existed.
#pragma once

#include <string>
#include <vector>

#include "model/baseramen.h"
#include "model/loadcase.h"

namespace fremoa {

// The first line of the block.
inline constexpr const char* kDesignExtensionHeader = "FremoaExtension,1";

// The content of a block, read but not yet given to a model.
struct DesignExtension {
  std::vector<LoadCase> cases;      // one per load of the file; None where no line names it
  std::vector<int> patterns;        // aligned with cases; 1 where no number is given
  bool heavySnow = false;
  CheckSettings check;              // grades, lengths and the self-weight flag
  derive::Figures figures;          // the building's figures
  std::vector<std::string> others;  // lines of unknown keys, as read
};

// Reads a block: `lines` from its header line to the end of the file, `loadCount` the
// number of load lines the file has, `firstLineNo` the header's line number in the file
// (from 1), for the messages. Raises FileFormatError naming the line for a header other
// than kDesignExtensionHeader, a line not of the form above, a load number outside the
// file's loads, a letter that is no case, a pattern number after G, or one that is not a
// single digit 1 to 9, a load or a heavy_snow line given twice, and a
// heavy_snow value other than 0 or 1; a self_weight value other than 0 or 1, a grade line
// for another part or with a name that is not letters and digits, a length line for an
// unknown member (an lb_bottom line for a column) or with a value that is not a positive number, and any of these given
// twice; a figure line with the wrong number of fields, a figure that is no number or lies
// outside its range, a figure line given twice, and a snow or wind line without a spacing
// line (refused at the snow or wind line). A grade name the check does not know is kept: the check reports it. Nothing is changed by a refusal: the caller gives
// the result to the model only after the whole file has been read.
DesignExtension ParseDesignExtension(const std::vector<std::string>& lines, int loadCount,
                                     int firstLineNo);

// Gives the cases, the flag and the check settings to the model, whose loads are those of the file (cases
// past the model's loads are ignored, loads past the list stay 未分類). The kept lines
// are the caller's to keep.
void ApplyDesignExtension(const DesignExtension& extension, TBaseRamen& model);

// Whether a line of a block is one this version writes itself from the model (its key is
// case, heavy_snow, self_weight, grade, lb, lb_bottom, lkx, lky, spacing, snow, wind or
// seismic): the save writes what the model holds in its place, in its own order and form.
// Any other line is kept as it was read.
bool IsOwnExtensionLine(const std::string& line);

// The block for the model, header first: heavy_snow, then the case lines in load order,
// self_weight, the grades (beam, column), the lengths (members in frame order, each lb,
// lb_bottom, lkx, lky), the figures (spacing, snow, wind, seismic), then `others` (lines of unknown keys kept from the file read; lines of keys this
// version writes itself are dropped from them, since the model now says what they
// say). No lines at all when the model has no case, both flags are off, no grade,
// length or figure is given and nothing is kept.
std::vector<std::string> WriteDesignExtension(const TBaseRamen& model,
                                              const std::vector<std::string>& others);

}  // namespace fremoa
