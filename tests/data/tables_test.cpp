// The steel tables shipped in data/: their file form, the agreement of every row with
// itself, and a sample of rows against the published JIS values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/linefile.h"
#include "sections/kouzai.h"
#include "sections/kouzailist.h"
#include "temp_dir.h"

namespace fremoa {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> TableFiles() {
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(test::SourceDir() + "/data")) {
    if (entry.path().extension() == ".dat") files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Every table, loaded once.
const std::map<std::string, std::unique_ptr<TkouzaiList>>& Tables() {
  static const auto* tables = [] {
    auto* m = new std::map<std::string, std::unique_ptr<TkouzaiList>>();
    for (const std::string& f : TableFiles()) {
      auto list = std::make_unique<TkouzaiList>();
      list->LoadFromFile(f);
      (*m)[fs::path(f).filename().string()] = std::move(list);
    }
    return m;
  }();
  return *tables;
}

TEST(DataTables, EveryFileIsAWellFormedTableThatLoadsAsWritten) {
  const std::vector<std::string> files = TableFiles();
  ASSERT_GE(files.size(), 5u);
  for (const std::string& f : files) {
    SCOPED_TRACE(f);
    const std::string bytes = ReadFileBytes(f);
    ASSERT_FALSE(bytes.empty());
    // CR LF after every line, the last one too, and no other line break.
    ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
      const std::size_t end = bytes.find("\r\n", start);
      ASSERT_NE(end, std::string::npos);
      lines.push_back(Cp932ToUtf8(bytes.substr(start, end - start)));
      start = end + 2;
    }
    ASSERT_GE(lines.size(), 2u);
    ASSERT_LE(lines.size(), 1u + TkouzaiList::kMaxItems);
    for (const std::string& l : lines) {
      EXPECT_FALSE(l.empty());
      EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos);
    }

    TkouzaiList list;
    ASSERT_NO_THROW(list.LoadFromFile(f));
    ASSERT_EQ(list.Count(), static_cast<int>(lines.size()) - 1);
    EXPECT_EQ(list.GetStrings(), JoinLinesCrlf(lines));
    const int kind = list.GetItems(0).getKind();
    EXPECT_EQ(lines[0], Tkouzai::kou_GetStateString(kind));
    for (int i = 0; i < list.Count(); ++i) {
      const Tkouzai& s = list.GetItems(i);
      EXPECT_EQ(s.getKind(), kind) << lines[i + 1];
      // The text form, which the design file and the report use, is the line itself.
      EXPECT_EQ(s.GetString(), lines[i + 1]);
      EXPECT_EQ(s.getName().find(','), std::string::npos);
    }
  }
}

// A value written with two decimals stands for the interval v +- 0.005.
struct Range {
  double lo, hi;
};
Range Of(double v) { return {v - 0.005, v + 0.005}; }

void ExpectWithin(const char* what, double stored, Range r) {
  const double slack = 0.005 + 1e-6 * std::fabs(stored);  // its own rounding, float storage
  EXPECT_GE(stored, r.lo - slack) << what;
  EXPECT_LE(stored, r.hi + slack) << what;
}

Range RadiusOfGyration(double I, double A) {
  return {std::sqrt(Of(I).lo / Of(A).hi), std::sqrt(Of(I).hi / Of(A).lo)};
}

Range ModulusToHalf(double I, double depthMm) {
  const double e = depthMm / 20.0;  // half the depth, in cm
  return {Of(I).lo / e, Of(I).hi / e};
}

TEST(DataTables, EveryRowAgreesWithItself) {
  for (const auto& [file, list] : Tables()) {
    for (int i = 0; i < list->Count(); ++i) {
      const Tkouzai& s = list->GetItems(i);
      SCOPED_TRACE(file + ": " + s.getName());
      const double A = s.getState("A"), Ix = s.getState("Ix"), Iy = s.getState("Iy");
      ASSERT_GT(A, 0);
      ASSERT_GT(Ix, 0);
      ASSERT_GT(Iy, 0);
      ExpectWithin("W = 0.785 A", s.getState("W"), {0.785 * Of(A).lo, 0.785 * Of(A).hi});
      ExpectWithin("ix = sqrt(Ix/A)", s.getState("ixs"), RadiusOfGyration(Ix, A));
      ExpectWithin("iy = sqrt(Iy/A)", s.getState("iys"), RadiusOfGyration(Iy, A));
      const int kind = s.getKind();
      const double H = s.getState("H");
      if (kind == 1 || kind == 2 || kind == 3 || kind == 7 || kind == 8) {
        // Symmetric about x: the modulus is to half the depth.
        ExpectWithin("Zx = Ix/(H/2)", s.getState("Zx"), ModulusToHalf(Ix, H));
      }
      if (kind == 1) {
        EXPECT_EQ(Ix, Iy);
        EXPECT_EQ(s.getState("Zx"), s.getState("Zy"));
      }
      if (kind == 2 || kind == 3) {
        ExpectWithin("Zy = Iy/(B/2)", s.getState("Zy"), ModulusToHalf(Iy, s.getState("B")));
      }
      if (kind == 5 && H == s.getState("B")) {  // equal angles
        EXPECT_EQ(Ix, Iy);
        EXPECT_EQ(s.getState("Zx"), s.getState("Zy"));
      }
      if (kind == 5 || kind == 7 || kind == 8) {
        // The modulus to the far fibre is the smaller one, never more than to half the
        // width of an unsymmetric direction.
        EXPECT_LT(s.getState("Zy"), Iy / (s.getState(kind == 7 ? "As" : "B") / 20.0));
      }
    }
  }
}

// Published values of JIS tables (cm, cm^2, cm^3, cm^4); 0 where not checked.
struct Published {
  const char* file;
  const char* name;
  double A, Ix, Iy, Zx, Zy, ix;
};

const Published kPublished[] = {
    {"鋼管.dat", "○-48.6×2.3", 3.345, 8.99, 8.99, 3.70, 3.70, 1.64},
    {"鋼管.dat", "○-114.3×3.5", 12.18, 187, 187, 32.7, 32.7, 3.92},
    {"鋼管.dat", "○-165.2×5", 25.16, 808, 808, 97.8, 97.8, 5.67},
    {"鋼管.dat", "○-318.5×6.9", 67.55, 8200, 8200, 515, 515, 11.0},
    {"角パイプ.dat", "□-100×100×2.3", 8.852, 140, 140, 27.9, 27.9, 3.97},
    {"角パイプ.dat", "□-100×100×3.2", 12.13, 187, 187, 37.5, 37.5, 3.93},
    {"角パイプ.dat", "□-150×150×6", 33.63, 1150, 1150, 153, 153, 5.84},
    {"H型鋼.dat", "H-100×100×6×8", 21.59, 378, 134, 75.6, 26.7, 4.18},
    {"H型鋼.dat", "H-200×100×5.5×8", 26.67, 1810, 134, 181, 26.8, 8.24},
    {"H型鋼.dat", "H-200×200×8×12", 63.53, 4720, 1600, 472, 160, 8.62},
    {"H型鋼.dat", "H-300×150×6.5×9", 46.78, 7210, 508, 481, 67.7, 12.4},
    {"H型鋼.dat", "H-400×200×8×13", 83.37, 23500, 1740, 1170, 174, 16.8},
    {"H型鋼.dat", "H-400×400×13×21", 218.7, 66600, 22400, 3330, 1120, 17.5},
    {"H型鋼.dat", "H-588×300×12×20", 187.2, 114000, 9020, 3890, 601, 24.7},
    {"L型鋼.dat", "L-40×40×3", 2.336, 3.53, 3.53, 1.21, 1.21, 1.23},
    {"L型鋼.dat", "L-75×75×6", 8.727, 46.1, 46.1, 8.47, 8.47, 2.30},
    {"L型鋼.dat", "L-100×100×10", 19.00, 175, 175, 24.4, 24.4, 3.04},
    {"L型鋼.dat", "L-150×150×12", 34.77, 740, 740, 68.1, 68.1, 4.61},
    {"みぞ型鋼.dat", "[-75×40×5×7", 8.818, 75.3, 12.2, 20.1, 4.47, 2.92},
    {"みぞ型鋼.dat", "[-150×75×6.5×10", 23.71, 861, 117, 115, 22.4, 6.03},
    {"みぞ型鋼.dat", "[-200×80×7.5×11", 31.33, 1950, 168, 195, 29.1, 7.88},
    {"みぞ型鋼.dat", "[-300×90×9×13", 48.57, 6440, 309, 429, 45.7, 11.5},
    {"みぞ型鋼.dat", "[-380×100×13×20", 85.71, 17600, 655, 926, 87.8, 14.3},
    {"リップみぞ型鋼.dat", "C-100×50×20×2.3", 5.172, 80.7, 19.0, 16.1, 6.06, 3.95},
    {"リップみぞ型鋼.dat", "C-100×50×20×3.2", 7.007, 107, 24.5, 21.3, 7.81, 3.90},
    {"リップみぞ型鋼.dat", "C-150×65×20×3.2", 9.567, 332, 53.8, 44.3, 12.2, 5.89},
};

TEST(DataTables, SampleRowsMatchThePublishedValues) {
  constexpr double kTolerance = 0.01;  // relative
  for (const Published& p : kPublished) {
    SCOPED_TRACE(std::string(p.file) + ": " + p.name);
    const auto it = Tables().find(p.file);
    ASSERT_NE(it, Tables().end());
    const TkouzaiList& list = *it->second;
    const Tkouzai* found = nullptr;
    for (int i = 0; i < list.Count() && !found; ++i) {
      if (list.GetItems(i).getName() == p.name) found = &list.GetItems(i);
    }
    ASSERT_NE(found, nullptr) << "row not in the table";
    const struct {
      const char* key;
      double published;
    } checks[] = {{"A", p.A},   {"Ix", p.Ix}, {"Iy", p.Iy},
                  {"Zx", p.Zx}, {"Zy", p.Zy}, {"ixs", p.ix}};
    for (const auto& c : checks) {
      const double v = found->getState(c.key);
      EXPECT_NEAR(v, c.published, kTolerance * c.published) << c.key;
    }
  }
}

}  // namespace
}  // namespace fremoa
