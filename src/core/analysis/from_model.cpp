// Loads as the frame types read them. A load's size entry 0 is in N, its points in cm.
//
// Portal: a beam load acts downward (a point force at p0 from the left knee, or uniform
// over p0..p1, the whole span when p0..p1 is no part of it); a column load acts toward -x
// when positive (a point force p0 above the base, or uniform over p0..p1 above the base).
//
// Gable: a beam point load acts downward at p0 measured horizontally from the left
// column, on the rafter below that place. A uniform beam load acts downward per
// horizontal metre, on the whole span when it runs 0..span, otherwise on the left
// rafter when it starts at 0 and on the right rafter when not. A column point load acts
// toward +x when positive, p0 above the base. A uniform column load acts toward -x when
// positive: on the whole column when it starts at 0, otherwise on the "roof side", the
// rafter above that column, per vertical metre.
#include "analysis/from_model.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "model/loadobject.h"

namespace fremoa::analysis {
namespace {

// A table value as the table writes it: the model holds it in single precision, which
// would show 4715.63 as 4715.629883.
double TableValue(const Tkouzai& section, const char* key) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(section.getState(key)));
  return std::strtod(text, nullptr);
}

double IxOf(const Tkouzai& section) { return TableValue(section, "Ix"); }

Load PointLoad(int member, double s, double fx, double fy) {
  Load l;
  l.point = true;
  l.member = member;
  l.s1 = l.s2 = s;
  l.fx = fx;
  l.fy = fy;
  return l;
}

Load UniformLoad(int member, double s1, double s2, double qx, double qy, Per per) {
  Load l;
  l.point = false;
  l.member = member;
  l.s1 = s1;
  l.s2 = s2;
  l.fx = qx;
  l.fy = qy;
  l.per = per;
  return l;
}

Frame PortalOf(const TBaseRamen& model) {
  const double l = model.GetWidth() / 100.0;
  const double h = model.GetHeight() / 100.0;
  const double ib = IxOf(model.GetBeam());
  const double ic = IxOf(model.GetColumn());
  Frame f;
  f.kind = "portal";
  f.nodes = {{"A", 0, 0}, {"B", 0, h}, {"C", l, h}, {"D", l, 0}};
  enum { kLeft = 0, kBeam = 1, kRight = 2 };
  f.members = {{"left_column", 0, 1, ic}, {"beam", 1, 2, ib}, {"right_column", 3, 2, ic}};
  for (int i = 0; i < model.GetLoadCount(); ++i) {
    const TLoadObject& load = model.GetLoad(i);
    LoadGroup g{load.Getname(), {}};
    const double P = load.GetSize(0) / 1000.0;
    const double a = load.Getpoint(0) / 100.0, b = load.Getpoint(1) / 100.0;
    const int position = load.GetPosition();
    const bool onBeam = position == TLoadObject::kBeam;
    const bool onColumn = position == TLoadObject::kLeftColumn || position == TLoadObject::kRightColumn;
    const int column = position == TLoadObject::kLeftColumn ? kLeft : kRight;
    if (load.GetKind() == TLoadObject::kConcentrated) {
      if (onBeam) g.parts.push_back(PointLoad(kBeam, a, 0, -P));
      if (onColumn) g.parts.push_back(PointLoad(column, a, -P, 0));
    } else if (load.GetKind() == TLoadObject::kDistributed) {
      if (onBeam) {
        // Over a..b when that is a part of the span; a load without one of its own (no
        // length, its ends reversed or off the beam) over the whole span, as the frame
        // type reads it.
        const int p0 = load.Getpoint(0), p1 = load.Getpoint(1);
        const bool part = p0 >= 0 && p0 < p1 && p1 <= model.GetWidth();
        g.parts.push_back(UniformLoad(kBeam, part ? a : 0.0, part ? b : l, 0, -P, Per::MemberLength));
      }
      if (onColumn) g.parts.push_back(UniformLoad(column, a, b, -P, 0, Per::MemberLength));
    }
    f.loads.push_back(std::move(g));
  }
  if (const std::optional<TBaseRamen::SelfWeightLoad> w = model.SelfWeight()) {
    f.loads.push_back({kSelfWeightName,
                       {UniformLoad(kLeft, 0, h, 0, -w->column, Per::MemberLength),
                        UniformLoad(kBeam, 0, l, 0, -w->roof, Per::MemberLength),
                        UniformLoad(kRight, 0, h, 0, -w->column, Per::MemberLength)}});
  }
  return f;
}

Frame GableOf(const TBaseRamen& model) {
  const int width = model.GetWidth();
  const double l = width / 100.0;
  const double h = model.GetColumnLength() / 100.0;
  const double top = model.GetHeight() / 100.0;
  const double ib = IxOf(model.GetBeam());
  const double ic = IxOf(model.GetColumn());
  Frame f;
  f.kind = "gable";
  f.nodes = {{"A", 0, 0}, {"B", 0, h}, {"C", l / 2, top}, {"D", l, h}, {"E", l, 0}};
  enum { kLeftColumn = 0, kLeftRafter = 1, kRightRafter = 2, kRightColumn = 3 };
  f.members = {{"left_column", 0, 1, ic},
               {"left_rafter", 1, 2, ib},
               {"right_rafter", 2, 3, ib},
               {"right_column", 4, 3, ic}};
  const double rafter = f.Length(kLeftRafter);
  for (int i = 0; i < model.GetLoadCount(); ++i) {
    const TLoadObject& load = model.GetLoad(i);
    LoadGroup g{load.Getname(), {}};
    const double P = load.GetSize(0) / 1000.0;
    const int p0 = load.Getpoint(0), p1 = load.Getpoint(1);
    const int position = load.GetPosition();
    const bool onBeam = position == TLoadObject::kBeam;
    const bool onColumn = position == TLoadObject::kLeftColumn || position == TLoadObject::kRightColumn;
    const bool left = position == TLoadObject::kLeftColumn;
    if (load.GetKind() == TLoadObject::kConcentrated) {
      if (onBeam) {
        const double u = p0 / 100.0;
        if (u < l / 2) {
          g.parts.push_back(PointLoad(kLeftRafter, u / (l / 2) * rafter, 0, -P));
        } else {
          g.parts.push_back(PointLoad(kRightRafter, (u - l / 2) / (l / 2) * rafter, 0, -P));
        }
      }
      if (onColumn) g.parts.push_back(PointLoad(left ? kLeftColumn : kRightColumn, p0 / 100.0, P, 0));
    } else if (load.GetKind() == TLoadObject::kDistributed) {
      if (onBeam) {
        const bool whole = p0 == 0 && p1 == width;
        if (whole || p0 == 0) {
          g.parts.push_back(UniformLoad(kLeftRafter, 0, rafter, 0, -P, Per::HorizontalProjection));
        }
        if (whole || p0 != 0) {
          g.parts.push_back(UniformLoad(kRightRafter, 0, rafter, 0, -P, Per::HorizontalProjection));
        }
      }
      if (onColumn && p0 == 0) {
        g.parts.push_back(UniformLoad(left ? kLeftColumn : kRightColumn, 0, h, -P, 0, Per::MemberLength));
      } else if (onColumn) {
        g.parts.push_back(UniformLoad(left ? kLeftRafter : kRightRafter, 0, rafter, -P, 0,
                                      Per::VerticalProjection));
      }
    }
    f.loads.push_back(std::move(g));
  }
  if (const std::optional<TBaseRamen::SelfWeightLoad> w = model.SelfWeight()) {
    f.loads.push_back(
        {kSelfWeightName,
         {UniformLoad(kLeftColumn, 0, h, 0, -w->column, Per::MemberLength),
          UniformLoad(kLeftRafter, 0, rafter, 0, -w->roof, Per::HorizontalProjection),
          UniformLoad(kRightRafter, 0, rafter, 0, -w->roof, Per::HorizontalProjection),
          UniformLoad(kRightColumn, 0, h, 0, -w->column, Per::MemberLength)}});
  }
  return f;
}

}  // namespace

Frame FrameOf(const TBaseRamen& model) {
  const std::string kind = model.GetKindName();
  if (kind == "mongata_pin") return PortalOf(model);
  if (kind == "yamagata_pin") return GableOf(model);
  throw std::invalid_argument("no member-force analysis for the frame kind " + kind);
}

}  // namespace fremoa::analysis
