// fremoa_examples: builds the two example designs with the program's own frame model,
// calculates them and saves them as design files.
//
//   fremoa_examples DATA_DIR OUT_DIR          writes OUT_DIR/portal.rfd, gable.rfd and gable20.rfd
//   fremoa_examples --check DATA_DIR OUT_DIR  compares them with what would be written;
//                                             exit 1 and the names of those that differ
//   fremoa_examples --figures DATA_DIR OUT_DIR
//                                             writes the small designs the manual's
//                                             pictures are drawn from (one load case each)
//
// The members come from the steel tables in DATA_DIR, as the window takes them.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frames/mongata_pin.h"
#include "frames/yamagata_pin.h"
#include "model/baseramen.h"
#include "model/loadcase.h"
#include "model/design_extension.h"
#include "model/loadobject.h"
#include "platform/cp932.h"
#include "platform/errors.h"
#include "platform/linefile.h"
#include "sections/kouzailist.h"

namespace {

using fremoa::TBaseRamen;
using fremoa::TLoadObject;

const fremoa::Tkouzai& Section(const fremoa::TkouzaiList& table, const std::string& name) {
  for (int i = 0; i < table.Count(); ++i) {
    if (table.GetItems(i).getName() == name) return table.GetItems(i);
  }
  throw fremoa::Error("鋼材表にありません: " + name);
}

// A load as the load page builds it: kN times 1000, one point or two, its case and pattern.
void AddLoad(TBaseRamen& model, const std::string& name, int kind, double kN,
             const std::vector<int>& points, int member, fremoa::LoadCase loadCase = fremoa::LoadCase::None,
             int pattern = 1) {
  std::string line;
  fremoa::MakeLoadLine(name, static_cast<std::uint8_t>(kind),
                       {static_cast<int>(kN * 1000.0 + (kN < 0 ? -0.5 : 0.5))}, points,
                       static_cast<std::uint8_t>(member), line);
  TLoadObject load;
  load.SetStrings(line);
  if (!model.AddLoad(load, loadCase, pattern)) throw fremoa::Error("荷重が多すぎます: " + name);
}

// The section check's grades and lengths, stored in the design's extension block.
void SetCheck(TBaseRamen& model, fremoa::CheckSettings settings) {
  model.SetCheckSettings(std::move(settings));
  model.SetExtensionLines(fremoa::WriteDesignExtension(model, model.ExtensionLines()));
}

// A portal 6 m wide and 3.5 m high: a roof load and a secondary beam on the beam (fixed
// loads), wind on the left column and a seismic horizontal force on the right column.
std::unique_ptr<TBaseRamen> Portal(const fremoa::TkouzaiList& hShapes) {
  auto m = std::make_unique<fremoa::Tmongata_pin>();
  m->SetWidth(600);
  m->SetHeight(350);
  m->SetBeam(Section(hShapes, "H-300×150×6.5×9"));
  m->SetColumn(Section(hShapes, "H-200×200×8×12"));
  using fremoa::LoadCase;
  AddLoad(*m, "屋根の固定荷重", TLoadObject::kDistributed, 6, {0, 600}, TLoadObject::kBeam, LoadCase::G);
  AddLoad(*m, "小梁からの荷重", TLoadObject::kConcentrated, 15, {200}, TLoadObject::kBeam, LoadCase::G);
  // Wind from the left pushes the left column to the right (+x): a negative value.
  AddLoad(*m, "風圧力（左から）", TLoadObject::kDistributed, -2, {0, 350},
          TLoadObject::kLeftColumn, LoadCase::W);
  // A positive concentrated column load of the portal acts to the left (-x).
  AddLoad(*m, "水平荷重", TLoadObject::kConcentrated, 5, {300}, TLoadObject::kRightColumn, LoadCase::K);
  // The secondary beam at 2 m braces the beam: lateral restraints every 2 m.
  fremoa::CheckSettings check;
  check.beamGrade = "SN400B";
  check.columnGrade = "SS400";
  check.lengths["beam"].lb = 200;
  SetCheck(*m, std::move(check));
  return m;
}

// A gable of 10 m span, eaves 3 m, ridge 4 m: a roof load over the whole span, a
// concentrated load on the left rafter and wind on the left column.
std::unique_ptr<TBaseRamen> Gable(const fremoa::TkouzaiList& hShapes) {
  auto m = std::make_unique<fremoa::Tyamagata_pin>();
  m->SetWidth(1000);
  m->SetHeight(400);
  m->SetColumnLength(300);
  m->SetBeam(Section(hShapes, "H-300×150×6.5×9"));
  m->SetColumn(Section(hShapes, "H-300×150×6.5×9"));
  AddLoad(*m, "屋根荷重", TLoadObject::kDistributed, 5, {0, 1000}, TLoadObject::kBeam);
  AddLoad(*m, "設備荷重", TLoadObject::kConcentrated, 10, {250}, TLoadObject::kBeam);
  // A distributed column load of the gable acts toward -x when positive; wind from the
  // left pushes toward +x.
  AddLoad(*m, "風圧力（左から）", TLoadObject::kDistributed, -2.5, {0, 300},
          TLoadObject::kLeftColumn);
  return m;
}

// A gable of 12 m span, eaves 4 m, ridge 5.5 m, under 20 loads that between them take
// every kind of load the gable frame computes: the largest design the window can hold,
// used to measure the speed of a full calculation and report. Every load has its case.
// Snow lies on the whole roof (pattern S1) or on one half only (S2 left, S3 right): each
// snow combination is formed once per pattern. The live load is the hoist hanging from
// the left rafter (P1) or the crane's horizontal force standing at the left column (P2)
// or at the right one (P3), alternatives of the same use.
std::unique_ptr<TBaseRamen> Gable20(const fremoa::TkouzaiList& hShapes) {
  auto m = std::make_unique<fremoa::Tyamagata_pin>();
  m->SetWidth(1200);
  m->SetHeight(550);
  m->SetColumnLength(400);
  m->SetBeam(Section(hShapes, "H-400×200×8×13"));
  m->SetColumn(Section(hShapes, "H-350×175×7×11"));
  using L = TLoadObject;
  AddLoad(*m, "屋根の固定荷重", L::kDistributed, 3, {0, 1200}, L::kBeam, fremoa::LoadCase::G);
  AddLoad(*m, "積雪荷重（全面）", L::kDistributed, 4, {0, 1200}, L::kBeam, fremoa::LoadCase::S);
  AddLoad(*m, "積雪荷重（左半分）", L::kDistributed, 2, {0, 600}, L::kBeam, fremoa::LoadCase::S, 2);
  AddLoad(*m, "積雪荷重（右半分）", L::kDistributed, 2, {600, 1200}, L::kBeam, fremoa::LoadCase::S, 3);
  AddLoad(*m, "母屋1", L::kConcentrated, 6, {150}, L::kBeam, fremoa::LoadCase::G);
  AddLoad(*m, "母屋2", L::kConcentrated, 6, {300}, L::kBeam, fremoa::LoadCase::G);
  AddLoad(*m, "母屋3", L::kConcentrated, 6, {450}, L::kBeam, fremoa::LoadCase::G);
  AddLoad(*m, "棟の荷重", L::kConcentrated, 8, {600}, L::kBeam, fremoa::LoadCase::G);
  AddLoad(*m, "母屋4", L::kConcentrated, 6, {750}, L::kBeam, fremoa::LoadCase::G);
  AddLoad(*m, "母屋5", L::kConcentrated, 6, {900}, L::kBeam, fremoa::LoadCase::G);
  AddLoad(*m, "母屋6", L::kConcentrated, 6, {1050}, L::kBeam, fremoa::LoadCase::G);
  // A positive load on the rafters acts downward, as the roof's own weight above.
  AddLoad(*m, "吊り荷重", L::kConcentrated, 3, {333}, L::kBeam, fremoa::LoadCase::P);
  // Wind from the left: toward +x on the left side, suction on the right side.
  AddLoad(*m, "風圧力（左柱）", L::kDistributed, -1.8, {0, 400}, L::kLeftColumn, fremoa::LoadCase::W);
  AddLoad(*m, "風圧力（左屋根面）", L::kDistributed, -0.9, {401, 550}, L::kLeftColumn, fremoa::LoadCase::W);
  AddLoad(*m, "風圧力（右柱）", L::kDistributed, -1.2, {0, 400}, L::kRightColumn, fremoa::LoadCase::W);
  AddLoad(*m, "風圧力（右屋根面）", L::kDistributed, -0.6, {401, 550}, L::kRightColumn, fremoa::LoadCase::W);
  // A concentrated column load of the gable acts toward +x when positive.
  AddLoad(*m, "クレーン水平力（左）", L::kConcentrated, 4, {300}, L::kLeftColumn, fremoa::LoadCase::P, 2);
  AddLoad(*m, "クレーン水平力（右）", L::kConcentrated, 4, {300}, L::kRightColumn, fremoa::LoadCase::P, 3);
  AddLoad(*m, "地震力（左柱）", L::kConcentrated, 5, {400}, L::kLeftColumn, fremoa::LoadCase::K);
  AddLoad(*m, "地震力（右柱）", L::kConcentrated, 5, {400}, L::kRightColumn, fremoa::LoadCase::K);
  // Purlins every 1.5 m of the span brace the rafters (155 cm along the slope); girts at
  // 2 m hold the columns out of plane at mid-height.
  fremoa::CheckSettings check;
  check.beamGrade = "SN490B";
  check.columnGrade = "SS400";
  for (const char* rafter : {"left_rafter", "right_rafter"}) check.lengths[rafter].lb = 155;
  for (const char* column : {"left_column", "right_column"}) check.lengths[column].lky = 200;
  SetCheck(*m, std::move(check));
  return m;
}

// The designs of the manual's pictures: the examples' geometry and members with large
// loads, so that arrows and moment ordinates are clearly visible at the drawing's scale.
// figures_portal_loads.rfd and figures_gable_loads.rfd hold one load of every case (for
// the load pictures); figures_<frame>_<n>.rfd hold one load each (for moment pictures).
void WriteFigures(const fremoa::TkouzaiList& hShapes, const std::string& dir) {
  struct Case {
    const char* name;
    int kind;
    double kN;
    std::vector<int> points;
    int member;
  };
  const std::vector<Case> portal = {
      {"梁の集中荷重", TLoadObject::kConcentrated, 40, {300}, TLoadObject::kBeam},
      {"右柱の集中荷重", TLoadObject::kConcentrated, 40, {200}, TLoadObject::kRightColumn},
      {"左柱の等分布荷重", TLoadObject::kDistributed, 20, {0, 350}, TLoadObject::kLeftColumn},
      {"梁の等分布荷重", TLoadObject::kDistributed, 100, {0, 600}, TLoadObject::kBeam},
      {"右柱の集中荷重", TLoadObject::kConcentrated, 100, {200}, TLoadObject::kRightColumn},
  };
  const std::vector<Case> gable = {
      {"梁の集中荷重", TLoadObject::kConcentrated, 40, {250}, TLoadObject::kBeam},
      {"右柱の集中荷重", TLoadObject::kConcentrated, 40, {200}, TLoadObject::kRightColumn},
      {"右柱の等分布荷重", TLoadObject::kDistributed, 20, {0, 300}, TLoadObject::kRightColumn},
      {"右の屋根面の荷重", TLoadObject::kDistributed, 20, {301, 400}, TLoadObject::kRightColumn},
      {"梁の等分布荷重", TLoadObject::kDistributed, 100, {0, 1000}, TLoadObject::kBeam},
      {"右柱の集中荷重", TLoadObject::kConcentrated, 100, {200}, TLoadObject::kRightColumn},
  };
  const auto write = [&](bool isGable, const std::vector<Case>& cases, const std::string& file) {
    std::unique_ptr<TBaseRamen> m = isGable ? Gable(hShapes) : Portal(hShapes);
    m->ClearLoads();
    for (const Case& c : cases) AddLoad(*m, c.name, c.kind, c.kN, c.points, c.member);
    m->Calculate();
    m->SaveToFile(dir + "/" + file);
  };
  for (bool isGable : {false, true}) {
    const std::vector<Case>& cases = isGable ? gable : portal;
    const std::string frame = isGable ? "gable" : "portal";
    write(isGable, cases, "figures_" + frame + "_loads.rfd");
    for (std::size_t n = 0; n < cases.size(); ++n) {
      write(isGable, {cases[n]}, "figures_" + frame + "_" + std::to_string(n) + ".rfd");
    }
  }
}

int Run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bool check = false;
  bool figures = false;
  if (!args.empty() && args.front() == "--check") {
    check = true;
    args.erase(args.begin());
  } else if (!args.empty() && args.front() == "--figures") {
    figures = true;
    args.erase(args.begin());
  }
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: fremoa_examples [--check | --figures] DATA_DIR OUT_DIR\n");
    return 2;
  }
  fremoa::TkouzaiList hShapes;
  hShapes.LoadFromFile(args[0] + "/H型鋼.dat");
  if (figures) {
    WriteFigures(hShapes, args[1]);
    return 0;
  }

  int differing = 0;
  const struct {
    const char* file;
    std::unique_ptr<TBaseRamen> model;
  } designs[] = {{"portal.rfd", Portal(hShapes)},
                   {"gable.rfd", Gable(hShapes)},
                   {"gable20.rfd", Gable20(hShapes)}};
  for (const auto& d : designs) {
    d.model->Calculate();  // the stored moment lists are those of this design
    const std::string path = args[1] + "/" + d.file;
    if (check) {
      std::string existing;
      try {
        existing = fremoa::ReadFileBytes(path);
      } catch (const std::exception&) {
        existing.clear();
      }
      if (existing != fremoa::Utf8ToCp932(fremoa::JoinLinesCrlf(d.model->SaveToLines()))) {
        std::printf("%s: differs from the generated design\n", path.c_str());
        ++differing;
      }
    } else {
      d.model->SaveToFile(path);
      std::printf("%s: %d loads\n", path.c_str(), d.model->GetLoadCount());
    }
  }
  return differing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fremoa_examples: %s\n", e.what());
    return 2;
  }
}
