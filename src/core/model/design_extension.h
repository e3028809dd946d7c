// The extension block of a design file: what this program adds to a design beyond the
// lines every design file has, written after the last load line.
//
// Form (code page 932, CR LF like the rest of the file):
//   FremoaExtension,1         the first line, exactly
//   heavy_snow,1              the design stands in a 多雪区域 (written only when it does)
//   case,<load>,<letter>      the case of load number <load> (from 1, in the order of the
//                             load lines): G, P, S, W or K; one line per load that has a
//                             case; a load without a line is 未分類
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

#include "model/loadcase.h"

namespace fremoa {

class TBaseRamen;

// The first line of the block.
inline constexpr const char* kDesignExtensionHeader = "FremoaExtension,1";

// The content of a block, read but not yet given to a model.
struct DesignExtension {
  std::vector<LoadCase> cases;      // one per load of the file; None where no line names it
  bool heavySnow = false;
  std::vector<std::string> others;  // lines of unknown keys, as read
};

// Reads a block: `lines` from its header line to the end of the file, `loadCount` the
// number of load lines the file has, `firstLineNo` the header's line number in the file
// (from 1), for the messages. Raises FileFormatError naming the line for a header other
// than kDesignExtensionHeader, a line not of the form above, a load number outside the
// file's loads, a letter that is no case, a load or a heavy_snow line given twice, and a
// heavy_snow value other than 0 or 1. Nothing is changed by a refusal: the caller gives
// the result to the model only after the whole file has been read.
DesignExtension ParseDesignExtension(const std::vector<std::string>& lines, int loadCount,
                                     int firstLineNo);

// Gives the cases and the flag to the model, whose loads are those of the file (cases
// past the model's loads are ignored, loads past the list stay 未分類). The kept lines
// are the caller's to keep.
void ApplyDesignExtension(const DesignExtension& extension, TBaseRamen& model);

// The block for the model, header first: heavy_snow, then the case lines in load order,
// then `others` (lines of unknown keys kept from the file read; lines of keys this
// version writes itself are dropped from them, since the model now says what they
// say). No lines at all when the model has no case, the flag is off and nothing is kept.
std::vector<std::string> WriteDesignExtension(const TBaseRamen& model,
                                              const std::vector<std::string>& others);

}  // namespace fremoa
