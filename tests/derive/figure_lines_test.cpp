// The building's figures as lines of the extension block: written and read back, and
// every line refused with the field that is wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "derive/figure_lines.h"

namespace fremoa::derive {
namespace {

using Lines = std::vector<std::string>;
using Kind = FigureLineFault::Kind;

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = line.find(',', start);
    fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return fields;
    start = comma + 1;
  }
}

// Reads lines in order into fresh figures; every line must be read.
Figures ReadAll(const Lines& lines) {
  Figures f;
  for (const std::string& line : lines) {
    const auto fault = ReadFigureLine(Split(line), f);
    EXPECT_EQ(fault, std::nullopt) << line;
  }
  return f;
}

TEST(FigureLines, RoundTrip) {
  const struct {
    Figures figures;
    Lines lines;
  } cases[] = {
      {{}, {}},
      {{600, SnowFigures{30, 20, false}, WindFigures{34, 3}, SeismicFigures{1, 0.2, 2}},
       {"spacing,600", "snow,30,20", "wind,34,3", "seismic,1,0.2,2"}},
      {{455.5, SnowFigures{150, 30, true}, std::nullopt, std::nullopt},
       {"spacing,455.5", "snow,150,30,1"}},
      {{std::nullopt, std::nullopt, std::nullopt, SeismicFigures{0.85, 0.3, 3}},
       {"seismic,0.85,0.3,3"}},
      {{5000, std::nullopt, WindFigures{46, 1}, std::nullopt}, {"spacing,5000", "wind,46,1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.empty() ? "none" : c.lines[0]);
    EXPECT_EQ(WriteFigureLines(c.figures), c.lines);
    EXPECT_EQ(ReadAll(c.lines), c.figures);
  }
  // Read in any order, with blanks about numbers and a guards field of 0.
  const Figures read = ReadAll({"seismic, 0.7 ,1.0,1", "snow,1,50,0", "wind,30.5,4", "spacing,10"});
  EXPECT_EQ(read, (Figures{10, SnowFigures{1, 50, false}, WindFigures{30.5, 4},
                           SeismicFigures{0.7, 1.0, 1}}));
  EXPECT_EQ(WriteFigureLines(read),
            (Lines{"spacing,10", "snow,1,50", "wind,30.5,4", "seismic,0.7,1,1"}));
}

TEST(FigureLines, RefusedLinesNameTheirField) {
  const struct {
    const char* line;
    Kind kind;
    std::size_t field;
    std::optional<Figure> figure;
  } cases[] = {
      // Each figure just outside its range, at both ends.
      {"spacing,9.99", Kind::OutOfRange, 1, Figure::Spacing},
      {"spacing,5000.01", Kind::OutOfRange, 1, Figure::Spacing},
      {"snow,0.9,20", Kind::OutOfRange, 1, Figure::SnowDepth},
      {"snow,1001,20", Kind::OutOfRange, 1, Figure::SnowDepth},
      {"snow,30,19.9", Kind::OutOfRange, 2, Figure::SnowUnit},
      {"snow,30,51", Kind::OutOfRange, 2, Figure::SnowUnit},
      {"snow,30,20,2", Kind::OutOfRange, 3, Figure::SnowGuards},
      {"snow,30,20,-1", Kind::OutOfRange, 3, Figure::SnowGuards},
      {"wind,29,3", Kind::OutOfRange, 1, Figure::WindSpeed},
      {"wind,46.5,3", Kind::OutOfRange, 1, Figure::WindSpeed},
      {"wind,34,0", Kind::OutOfRange, 2, Figure::WindClass},
      {"wind,34,5", Kind::OutOfRange, 2, Figure::WindClass},
      {"seismic,0.69,0.2,2", Kind::OutOfRange, 1, Figure::SeismicZ},
      {"seismic,1.01,0.2,2", Kind::OutOfRange, 1, Figure::SeismicZ},
      {"seismic,1,0.19,2", Kind::OutOfRange, 2, Figure::SeismicC0},
      {"seismic,1,1.1,2", Kind::OutOfRange, 2, Figure::SeismicC0},
      {"seismic,1,0.2,0", Kind::OutOfRange, 3, Figure::SeismicSoil},
      {"seismic,1,0.2,4", Kind::OutOfRange, 3, Figure::SeismicSoil},
      // Numbers too large for any range, whole or not.
      {"spacing,1e400", Kind::OutOfRange, 1, Figure::Spacing},
      {"wind,34,99999999999", Kind::OutOfRange, 2, Figure::WindClass},
      // No number, or no whole number where one is needed.
      {"spacing,", Kind::NotANumber, 1, Figure::Spacing},
      {"spacing,六百", Kind::NotANumber, 1, Figure::Spacing},
      {"snow,30,20,yes", Kind::NotANumber, 3, Figure::SnowGuards},
      {"wind,34,2.5", Kind::NotANumber, 2, Figure::WindClass},
      {"wind,34,III", Kind::NotANumber, 2, Figure::WindClass},
      {"seismic,1,0.2,2.0", Kind::NotANumber, 3, Figure::SeismicSoil},
      {"seismic,nan,0.2,2", Kind::NotANumber, 1, Figure::SeismicZ},
      // Fields too few or too many.
      {"spacing", Kind::FieldCount, 0, std::nullopt},
      {"spacing,600,1", Kind::FieldCount, 0, std::nullopt},
      {"snow,30", Kind::FieldCount, 0, std::nullopt},
      {"snow,30,20,1,1", Kind::FieldCount, 0, std::nullopt},
      {"wind,34", Kind::FieldCount, 0, std::nullopt},
      {"seismic,1,0.2", Kind::FieldCount, 0, std::nullopt},
      {"seismic,1,0.2,2,", Kind::FieldCount, 0, std::nullopt},
      // Someone else's lines.
      {"case,1,G", Kind::NotFigureLine, 0, std::nullopt},
      {"Spacing,600", Kind::NotFigureLine, 0, std::nullopt},
  };
  const Figures before;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Figures f = before;
    const auto fault = ReadFigureLine(Split(c.line), f);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->kind, c.kind);
    EXPECT_EQ(fault->field, c.field);
    EXPECT_EQ(fault->figure, c.figure);
    EXPECT_EQ(f, before);  // nothing read from a refused line
  }

  // A second line of a key is refused, whatever it says.
  Figures f = ReadAll({"spacing,600", "wind,34,3"});
  const Figures read = f;
  for (const char* again : {"spacing,600", "wind,30,1", "wind,34"}) {
    SCOPED_TRACE(again);
    const auto fault = ReadFigureLine(Split(again), f);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->kind, std::string(again) == "wind,34" ? Kind::FieldCount : Kind::Repeated);
    EXPECT_EQ(f, read);
  }
  EXPECT_EQ(ReadFigureLine({}, f), (FigureLineFault{Kind::NotFigureLine, 0, std::nullopt}));
}

}  // namespace
}  // namespace fremoa::derive
