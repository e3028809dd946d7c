// Until the sheet is built as data where it is calculated: the sheet's blocks made from the
// two comma texts of today's report. Lines the C and E sheets share are headings ("▼…"),
// separators, blank lines or lines of cells; a line where they differ is a load formula's
// value (C) and its expression (E), with the formula line above it. The comma text of the
// result is the report's, byte for byte, in both forms.
#pragma once

#include "report/sheet.h"

namespace fremoa {

class TBaseRamen;
struct DesignResult;

// The sheet of the design as calculated in `result`; empty when a section is not chosen.
sheet::Document BuildSheet(TBaseRamen& model, const DesignResult* result);

}  // namespace fremoa
