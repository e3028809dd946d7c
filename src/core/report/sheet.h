// The calculation sheet as data: a list of blocks (headings, lines, tables, formulas, moment
// lists, pictures), made once per calculation and written three ways from the same blocks:
// the comma text (the C and E sheets, `fremoa report`, `fremoa csv`), the typeset PDF and the
// window's sheet pane. No writer adds a number of its own: every figure is a text of a block.
#pragma once

#include <exception>
#include <string>
#include <variant>
#include <vector>

namespace fremoa::sheet {

// The sheet's parts, for the writers that place or find one (the PDF's page 1 takes the node
// moments and reactions; the window's pane keeps its place by them).
enum class Part {
  None,
  Notice,        // ▼注意
  Dimensions,    // ▼建物の大きさ, the sections and lengths
  Derivation,    // ▼荷重の算定
  Loads,         // ▼荷重の計算: the frame constant and every load's formulas
  MaxMoment,     // ▼…の最大モーメント
  MomentList,    // ▼…のモーメント一覧(pt/5cm)
  LoadList,      // ▼荷重一覧
  NodeMoments,   // ▼節点モーメント
  Forces,        // ▼軸方向力・せん断力
  Deflection,    // ▼たわみ
  Drift,         // ▼層間変形角
  Reactions,     // ▼支点反力
  Combinations,  // ▼荷重の組合せ
  DesignValues,  // ▼設計用の値
  Conventions,   // ▼符号と仮定
  Check,         // ▼断面検定
};

// "▼荷重一覧": a heading of the sheet, the start of a part.
struct Heading {
  std::string text;
  Part part = Part::None;
};

// One line of cells, which the comma text joins with commas ("鋼種,SS400,F＝235 [N/mm2]"); a
// line of no cells is an empty line.
struct Text {
  enum class Style {
    Plain,
    Title,    // a load's or a member's title: "荷重名：…", "■左柱"
    Note,     // an explanation under a heading: conventions, what a table holds
    Summary,  // a closing verdict: "断面検定: すべて OK（…）", "検定比の最大,…"
  };
  std::vector<std::string> cells;
  Style style = Style::Plain;
};

// `count` empty lines.
struct Blank {
  int count = 1;
};

// The line of dashes between the loads' blocks.
struct Separator {};

// How the comma text writes a column's unit.
enum class UnitForm {
  None,       // no unit
  Head,       // in the head, after a space: "始点 [m]"; the cells bare
  HeadTight,  // in the head, without a space: "A[cm^2]"; the cells bare
  Cell,       // in every cell, after a space: "6 [kN/m]"; the head bare
  Column,     // a column of its own, after each value: head "Ｎ,kN", cells "-69.94,kN"
};

struct Column {
  std::string head;
  std::string unit;  // without brackets: "kN･m"; a cell may have its own
  UnitForm form = UnitForm::None;
  bool number = false;  // set flush right in the typeset forms
  // A word the comma text writes as a cell of its own before this column's cell in every
  // row that has it: "位置" in "左柱の最大,-19.877 [kN･m],位置,0 [m] (柱頭から)".
  std::string label;
  Column(std::string h, std::string u = {}, UnitForm f = UnitForm::None, bool n = false, std::string l = {})
      : head(std::move(h)), unit(std::move(u)), form(f), number(n), label(std::move(l)) {}
  Column(const char* h) : Column(std::string(h)) {}  // NOLINT: a column of words
};

struct Cell {
  std::string text;
  std::string unit;  // this cell's own unit where the column's varies by row; else the column's
  std::string note;  // written after the value and its unit, after a space: "(柱頭から)"
  Cell() = default;
  Cell(std::string t) : text(std::move(t)) {}  // NOLINT: a bare text is the usual cell
  Cell(const char* t) : text(t) {}             // NOLINT
  Cell(std::string t, std::string u, std::string n = {})
      : text(std::move(t)), unit(std::move(u)), note(std::move(n)) {}
};

// Rows of cells under column heads. A row may be shorter than the columns: its cells are the
// first ones. The comma text writes the head line only when `headInText` (some of the sheet's
// tables have their heads in words above them); the typeset forms always set the heads.
struct Table {
  std::vector<Column> columns;
  std::vector<std::vector<Cell>> rows;
  bool headInText = true;
  // A table only the typeset forms set: a summary of what the comma text gives line by line
  // elsewhere (the check's ratios of every member).
  bool typesetOnly = false;
};

// A formula with what it becomes. The load formulas have the numbers put in as the evaluator
// reads them (`expression`) and their value ("0.###"): the C sheet writes the value under the
// formula, the E sheet "=" and the expression. The other formulas (the frame constants, the
// section check, the load derivation) carry their worked lines, the numbers put in and the
// result, written as they are in both sheets.
struct Formula {
  std::string text;  // the formula line, unit included: "▼Ｖa＝Ｖd＝w･l/2 [kN]"; empty: none
  // A load formula: the expression and its value.
  bool evaluated = false;
  std::string expression;
  std::string value;
  std::exception_ptr valueError;  // the evaluator refused `expression`: the C sheet cannot be written
  // Any other: its worked lines (none for a formula whose numbers follow as lines of their own).
  std::vector<std::string> worked;
};

// A member's moments every 5 cm ("0.####" texts), from the member's start.
struct MomentList {
  std::vector<std::string> values;
  double step_m = 0.05;
  std::string from;  // where the places count from: "柱頭", "左の軒"
};

// A picture of the frame, which only the typeset forms draw: its loads, or the moment
// diagram of one state (a load combination, or 全荷重).
struct Picture {
  enum class Kind { Loads, Moments };
  Kind kind = Kind::Loads;
  std::string state;
};

using Block = std::variant<Heading, Text, Blank, Separator, Table, Formula, MomentList, Picture>;

struct Document {
  std::vector<Block> blocks;

  // Building, for the sheet's makers.
  void Add(Block b) { blocks.push_back(std::move(b)); }
  void AddHeading(std::string text, Part part) { Add(Heading{std::move(text), part}); }
  void AddLine(std::vector<std::string> cells, Text::Style style = Text::Style::Plain) {
    Add(Text{std::move(cells), style});
  }
  void AddLine(std::string line, Text::Style style = Text::Style::Plain) {
    Add(Text{{std::move(line)}, style});
  }
  void AddBlank(int count = 1) { Add(Blank{count}); }
  // The other's blocks after these.
  void Append(Document other);
};

// Which comma text: the values (C) or the numbers put in (E).
enum class Form { Values, Expressions };

// The comma text: every line ending in CR LF. The C form raises the evaluator's error when a
// load formula's expression could not be evaluated.
std::string CommaText(const Document& doc, Form form);

// The comma text's lines of one block (without line ends).
void CommaLines(const Block& block, Form form, std::vector<std::string>& out);

}  // namespace fremoa::sheet
