#include "report/csv_export.h"

#include "platform/linefile.h"

namespace fremoa {

void WriteReportCsv(const std::string& path, const std::string& reportText) {
  // The report as shown, one line per line; code page 932, CR LF, written beside the
  // target and renamed over it, so a failed export leaves any old file whole.
  WriteLineFile(path, SplitLines(reportText));
}

}  // namespace fremoa
