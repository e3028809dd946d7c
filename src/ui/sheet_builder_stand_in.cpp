/*
 * Runs the model's report twice, as values and as expressions, and walks the two texts in step,
 * turning line pairs into blocks. The document's last block doubles as the walk's memory: a
 * formula takes its caption back out of it, and a run of empty lines counts up on it.
 */
#include "ui/sheet_builder_stand_in.h"

#include <string>
#include <vector>

#include "model/baseramen.h"

namespace fremoa {
namespace {

// A closing line break adds no empty last line, while an empty line between others is kept:
// "a\r\n\r\nb" gives "a", "", "b".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Empty cells are kept, so n commas give n + 1 cells: "a,,b" gives three, and an empty line one
// empty cell.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = line.find(',', start);
    cells.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return cells;
}

}  // namespace

sheet::Document BuildSheet(TBaseRamen& model, const DesignResult* result) {
  sheet::Document doc;
  if (!model.HasSections()) return doc;
  std::string values, expressions;
  model.BuildReport(true, values, result);
  model.BuildReport(false, expressions, result);
  const std::vector<std::string> c = Lines(values);
  const std::vector<std::string> e = Lines(expressions);
  if (c.size() != e.size()) {
    // Not line for line: the values' sheet as lines (the E form then writes it too).
    for (const std::string& line : c) doc.AddLine(Cells(line));
    return doc;
  }
  for (std::size_t i = 0; i < c.size(); ++i) {
    const std::string& line = c[i];
    // "12.5" against "=5*2.5" becomes a formula; a differing line without "=" falls through and
    // keeps its value text.
    if (line != e[i] && !e[i].empty() && e[i][0] == '=') {
      sheet::Formula f;
      f.expression = e[i].substr(1);
      f.value = line;
      // The formula line is the one above (taken as a heading or a line of one cell).
      if (!doc.blocks.empty()) {
        if (const auto* h = std::get_if<sheet::Heading>(&doc.blocks.back())) {
          // The text is copied before the pop, which destroys the block h points into.
          f.text = h->text;
          doc.blocks.pop_back();
        } else if (const auto* t = std::get_if<sheet::Text>(&doc.blocks.back()); t && t->cells.size() == 1) {
          f.text = t->cells[0];
          doc.blocks.pop_back();
        }
      }
      doc.Add(std::move(f));
    } else if (line.empty()) {
      if (!doc.blocks.empty()) {
        if (auto* b = std::get_if<sheet::Blank>(&doc.blocks.back())) {
          ++b->count;
          continue;
        }
      }
      doc.AddBlank();
    } else if (line.rfind("-----", 0) == 0 && line.find_first_not_of('-') == std::string::npos) {
      doc.Add(sheet::Separator{});
    } else if (line.rfind("▼", 0) == 0 && line.find(',') == std::string::npos) {
      doc.AddHeading(line, sheet::Part::None);
    } else {
      doc.AddLine(Cells(line));
    }
  }
  return doc;
}

}  // namespace fremoa
