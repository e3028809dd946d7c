// The comma-text export: the report text as shown, line by line, in code page 932 with
// CR LF after every line, written atomically.
#pragma once

#include <string>
#include <vector>

namespace fremoa {

class TBaseRamen;

// The names a design brings into its sheet: its loads' and its sections' names.
std::vector<std::string> SheetNames(const TBaseRamen& model);

// The report's lines as the comma text holds them. A cell that begins with one of `names`
// and would start a spreadsheet formula (=, +, -, −, @, tab, CR) gets an apostrophe in
// front, so that a spreadsheet takes it as text. Numbers and the sheet's own formula
// cells ("=" and an expression the sheet's evaluator reads) stay as they are, unless the
// cell is a name itself.
std::vector<std::string> CsvLines(const std::string& reportText, const std::vector<std::string>& names);

void WriteReportCsv(const std::string& path, const std::string& reportText,
                    const std::vector<std::string>& names);

}  // namespace fremoa
