// fremoa_tables: writes the steel section tables of the data folder.
//
//   fremoa_tables [DIR]          writes the tables into DIR (default: data)
//   fremoa_tables --check DIR    compares the tables in DIR with what would be written;
//                                exit 1 and the names of the files that differ
//
// Every property is computed from the nominal dimensions (section_shapes.h); the lists
// below are the common sizes of each series. A table is code page 932 with CR LF: the
// header of its kind, then one section line per row, every number written with at most
// two decimals so that a row read into a section gives back exactly its line.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/fpcheck.h"
#include "platform/linefile.h"
#include "platform/numfmt.h"
#include "section_shapes.h"

namespace {

using fremoa::tables::Properties;

constexpr const char* kHeadCommon =
    "kind,name,A[cm^2],W[kg/m],Ix[cm^4],Iy[cm^4],ix[cm],iy[cm],Zx[cm^3],Zy[cm^3]";

// A number as the section's text form writes it, chosen so that it survives being read
// back as a single-precision value and written again.
std::string Num(double v) {
  std::string s = fremoa::Fmt2(v);
  for (int i = 0; i < 4; ++i) {
    const std::string again = fremoa::Fmt2(fremoa::ToSingle(fremoa::ParseFloat(s)));
    if (again == s) return s;
    s = again;
  }
  return s;
}

// "×" between the dimensions of a designation.
std::string Times(const std::vector<double>& dims) {
  std::string s;
  for (std::size_t i = 0; i < dims.size(); ++i) {
    if (i > 0) s += "×";
    s += Num(dims[i]);
  }
  return s;
}

struct Table {
  std::string file;  // name inside the data folder
  int kind;
  std::string headSuffix;
  std::vector<std::string> rows;

  void Add(const std::string& name, const Properties& p, const std::vector<double>& dims) {
    std::string line = std::to_string(kind) + "," + name;
    for (double v : {p.A, p.W, p.Ix, p.Iy, p.ix, p.iy, p.Zx, p.Zy}) line += "," + Num(v);
    for (double d : dims) line += "," + Num(d);
    rows.push_back(line);
  }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines{std::string(kHeadCommon) + headSuffix};
    lines.insert(lines.end(), rows.begin(), rows.end());
    return lines;
  }
};

// Carbon steel tubes for general structure (STK400): outer diameter, wall thicknesses.
Table Pipes() {
  Table t{"鋼管.dat", 1, ",H[mm],t1[mm]", {}};
  const struct {
    double D;
    std::vector<double> walls;
  } series[] = {
      {48.6, {2.3, 2.8, 3.2}},           {60.5, {2.3, 3.2, 4.0}},
      {76.3, {2.8, 3.2, 4.0}},           {89.1, {2.8, 3.2, 4.0}},
      {101.6, {3.2, 4.0, 5.0}},          {114.3, {3.2, 3.5, 4.5, 6.0}},
      {139.8, {3.6, 4.0, 4.5, 6.0}},     {165.2, {4.5, 5.0, 6.0, 7.1}},
      {190.7, {4.5, 5.3, 6.0, 7.0, 8.2}}, {216.3, {4.5, 5.8, 6.0, 7.0, 8.2}},
      {267.4, {6.0, 6.6, 7.0, 8.0, 9.3}}, {318.5, {6.0, 6.9, 8.0, 9.0, 10.3}},
  };
  for (const auto& s : series) {
    for (double w : s.walls) {
      t.Add("○-" + Times({s.D, w}), fremoa::tables::Pipe(s.D, w), {s.D, w});
    }
  }
  return t;
}

// Square and rectangular hollow sections (STKR400): depth, width, wall thicknesses.
Table Tubes() {
  Table t{"角パイプ.dat", 2, ",H[mm],B[mm],t1[mm]", {}};
  const struct {
    double H, B;
    std::vector<double> walls;
  } series[] = {
      {50, 50, {2.3, 3.2}},
      {60, 60, {2.3, 3.2}},
      {75, 75, {2.3, 3.2, 4.5}},
      {100, 100, {2.3, 3.2, 4.0, 4.5, 6.0}},
      {125, 125, {3.2, 4.5, 6.0}},
      {150, 150, {3.2, 4.5, 5.0, 6.0, 9.0}},
      {175, 175, {4.5, 6.0}},
      {200, 200, {4.5, 6.0, 8.0, 9.0, 12.0}},
      {250, 250, {6.0, 8.0, 9.0, 12.0}},
      {300, 300, {6.0, 9.0, 12.0}},
      {75, 45, {2.3, 3.2}},
      {100, 50, {2.3, 3.2, 4.5}},
      {125, 75, {3.2, 4.5}},
      {150, 100, {3.2, 4.5, 6.0}},
      {200, 100, {4.5, 6.0}},
      {200, 150, {4.5, 6.0}},
      {250, 150, {6.0, 9.0}},
      {300, 200, {6.0, 9.0}},
  };
  for (const auto& s : series) {
    for (double w : s.walls) {
      t.Add("□-" + Times({s.H, s.B, w}), fremoa::tables::Tube(s.H, s.B, w), {s.H, s.B, w});
    }
  }
  return t;
}

// Rolled H-shapes (wide, medium and narrow flange series): H, B, t1, t2, r.
Table HShapes() {
  Table t{"H型鋼.dat", 3, ",H[mm],B[mm],t1[mm],t2[mm],r1[mm]", {}};
  const struct {
    double H, B, t1, t2, r;
  } series[] = {
      // wide flange
      {100, 100, 6, 8, 8},
      {125, 125, 6.5, 9, 8},
      {150, 150, 7, 10, 8},
      {175, 175, 7.5, 11, 13},
      {200, 200, 8, 12, 13},
      {250, 250, 9, 14, 13},
      {300, 300, 10, 15, 13},
      {350, 350, 12, 19, 13},
      {400, 400, 13, 21, 22},
      // medium flange
      {148, 100, 6, 9, 8},
      {194, 150, 6, 9, 8},
      {244, 175, 7, 11, 13},
      {294, 200, 8, 12, 13},
      {340, 250, 9, 14, 13},
      {390, 300, 10, 16, 13},
      {440, 300, 11, 18, 13},
      {488, 300, 11, 18, 13},
      {588, 300, 12, 20, 13},
      // narrow flange
      {100, 50, 5, 7, 8},
      {125, 60, 6, 8, 8},
      {150, 75, 5, 7, 8},
      {175, 90, 5, 8, 8},
      {198, 99, 4.5, 7, 8},
      {200, 100, 5.5, 8, 8},
      {248, 124, 5, 8, 8},
      {250, 125, 6, 9, 8},
      {298, 149, 5.5, 8, 13},
      {300, 150, 6.5, 9, 13},
      {346, 174, 6, 9, 13},
      {350, 175, 7, 11, 13},
      {396, 199, 7, 11, 13},
      {400, 200, 8, 13, 13},
      {446, 199, 8, 12, 13},
      {450, 200, 9, 14, 13},
      {496, 199, 9, 14, 13},
      {500, 200, 10, 16, 13},
      {596, 199, 10, 15, 13},
      {600, 200, 11, 17, 13},
  };
  for (const auto& s : series) {
    t.Add("H-" + Times({s.H, s.B, s.t1, s.t2}), fremoa::tables::HShape(s.H, s.B, s.t1, s.t2, s.r),
          {s.H, s.B, s.t1, s.t2, s.r});
  }
  return t;
}

// Equal-leg angles: leg, thickness, r1, r2.
Table Angles() {
  Table t{"L型鋼.dat", 5, ",H[mm],B[mm],t1[mm],r1[mm],r2[mm]", {}};
  const struct {
    double A, t, r1, r2;
  } series[] = {
      {40, 3, 4.5, 2},   {40, 5, 4.5, 3},    {45, 4, 6.5, 3},    {45, 5, 6.5, 3},
      {50, 4, 6.5, 3},   {50, 5, 6.5, 3},    {50, 6, 6.5, 4.5},  {60, 4, 6.5, 3},
      {60, 5, 6.5, 3},   {65, 5, 8.5, 3},    {65, 6, 8.5, 4},    {65, 8, 8.5, 6},
      {70, 6, 8.5, 4},   {75, 6, 8.5, 4},    {75, 9, 8.5, 6},    {75, 12, 8.5, 6},
      {80, 6, 8.5, 4},   {90, 6, 10, 5},     {90, 7, 10, 5},     {90, 10, 10, 7},
      {90, 13, 10, 7},   {100, 7, 10, 5},    {100, 10, 10, 7},   {100, 13, 10, 7},
      {120, 8, 12, 5},   {130, 9, 12, 6},    {130, 12, 12, 8.5}, {130, 15, 12, 8.5},
      {150, 12, 14, 7},  {150, 15, 14, 10},  {150, 19, 14, 10},
  };
  for (const auto& s : series) {
    t.Add("L-" + Times({s.A, s.A, s.t}), fremoa::tables::Angle(s.A, s.A, s.t, s.r1, s.r2),
          {s.A, s.A, s.t, s.r1, s.r2});
  }
  return t;
}

// Lipped channels of formed sheet: H, A, C, t.
Table LippedChannels() {
  Table t{"リップみぞ型鋼.dat", 7, ",H[mm],As[mm],C[mm],t[mm]", {}};
  const struct {
    double H, A, C;
    std::vector<double> gauges;
  } series[] = {
      {60, 30, 10, {1.6, 2.0, 2.3}},  {75, 45, 15, {1.6, 2.0, 2.3}},
      {100, 50, 20, {1.6, 2.0, 2.3, 3.2}}, {120, 60, 20, {2.3, 3.2}},
      {125, 50, 20, {2.3, 3.2}},      {150, 50, 20, {2.3, 3.2}},
      {150, 65, 20, {2.3, 3.2}},      {150, 75, 20, {3.2, 4.0, 4.5}},
      {200, 75, 20, {2.3, 3.2}},      {200, 75, 25, {4.5}},
      {250, 75, 25, {4.5}},
  };
  for (const auto& s : series) {
    for (double g : s.gauges) {
      t.Add("C-" + Times({s.H, s.A, s.C, g}), fremoa::tables::LippedChannel(s.H, s.A, s.C, g),
            {s.H, s.A, s.C, g});
    }
  }
  return t;
}

// Rolled channels: H, B, t1, t2, r1, r2.
Table Channels() {
  Table t{"みぞ型鋼.dat", 8, ",H[mm],B[mm],t1[mm],t2[mm],r1[mm],r2[mm]", {}};
  const struct {
    double H, B, t1, t2, r1, r2;
  } series[] = {
      {75, 40, 5, 7, 8, 4},         {100, 50, 5, 7.5, 8, 4},
      {125, 65, 6, 8, 8, 4},        {150, 75, 6.5, 10, 10, 5},
      {150, 75, 9, 12.5, 15, 7.5},  {180, 75, 7, 10.5, 11, 5.5},
      {200, 80, 7.5, 11, 12, 6},    {200, 90, 8, 13.5, 14, 7},
      {250, 90, 9, 13, 14, 7},      {250, 90, 11, 14.5, 17, 8.5},
      {300, 90, 9, 13, 14, 7},      {300, 90, 10, 15.5, 19, 9.5},
      {300, 90, 12, 16, 19, 9.5},   {380, 100, 10.5, 16, 18, 9},
      {380, 100, 13, 16.5, 18, 9},  {380, 100, 13, 20, 24, 12},
  };
  for (const auto& s : series) {
    t.Add("[-" + Times({s.H, s.B, s.t1, s.t2}),
          fremoa::tables::Channel(s.H, s.B, s.t1, s.t2, s.r1, s.r2),
          {s.H, s.B, s.t1, s.t2, s.r1, s.r2});
  }
  return t;
}

int Run(int argc, char** argv) {
  bool check = false;
  std::string dir = "data";
  int i = 1;
  if (i < argc && std::string(argv[i]) == "--check") {
    check = true;
    ++i;
  }
  if (i < argc) dir = argv[i++];
  if (i < argc) {
    std::fprintf(stderr, "usage: fremoa_tables [--check] [DIR]\n");
    return 2;
  }

  int differing = 0;
  for (const Table& t : {Pipes(), Tubes(), HShapes(), Angles(), LippedChannels(), Channels()}) {
    const std::string path = dir + "/" + t.file;
    const std::vector<std::string> lines = t.Lines();
    if (check) {
      std::string existing;
      try {
        existing = fremoa::ReadFileBytes(path);
      } catch (const std::exception&) {
        existing.clear();
      }
      if (existing != fremoa::Utf8ToCp932(fremoa::JoinLinesCrlf(lines))) {
        std::printf("%s: differs from the generated table\n", path.c_str());
        ++differing;
      }
    } else {
      fremoa::WriteLineFile(path, lines);
      std::printf("%s: %zu rows\n", path.c_str(), t.rows.size());
    }
  }
  return differing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fremoa_tables: %s\n", e.what());
    return 2;
  }
}
