// The comma-text export: the report text as shown, line by line, in code page 932 with
// CR LF after every line, written atomically.
#pragma once

#include <string>

namespace fremoa {

void WriteReportCsv(const std::string& path, const std::string& reportText);

}  // namespace fremoa
