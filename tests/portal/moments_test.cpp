// The portal's moment lists against the independent stiffness solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/errors.h"
#include "portal_fixture.h"

namespace fremoa::test {
namespace {

struct Geometry {
  int width, height;
};

// Every point of the three lists within 0.5 % of the frame's largest moment (at least
// 0.01 kN m) of the stiffness solution. Returns the number of failures, reported once.
int CompareWithOracle(Tmongata_pin& model, const std::string& what) {
  model.Calculate();
  const PortalOracle o = OracleOf(model);
  const double tol = std::max(0.005 * o.frame.MaxAbsMoment(), 0.01);
  int failures = 0;
  auto check = [&](const char* list, int j, float got, double want) {
    if (std::fabs(got - want) > tol && failures++ == 0) {
      ADD_FAILURE() << what << ": " << list << "[" << j << "] = " << got << ", solver " << want
                    << " (tolerance " << tol << ")";
    }
  };
  for (int j = 0; j < model.GetBeamPoints(); ++j) check("beam", j, model.BeamMoments()[j], o.Beam(j));
  for (int j = 0; j < model.GetColumnPoints(); ++j) {
    check("right column", j, model.RightColumnMoments()[j], o.Right(j));
    check("left column", j, model.LeftColumnMoments()[j], o.Left(j));
  }
  return failures;
}

// Points on a member of the given length: the ends, the 5 cm grid near both ends and in
// the middle, and places off the grid.
std::vector<int> PlacesOn(int length) {
  std::vector<int> p = {0, 1, 5, 237 % length, length / 3 + (length / 3 % 5 == 0 ? 2 : 0),
                        (length / 10) * 5, length - 5, length - 3, length};
  std::sort(p.begin(), p.end());
  p.erase(std::unique(p.begin(), p.end()), p.end());
  return p;
}

const Geometry kGeometries[] = {{600, 300}, {100, 100}, {2000, 150}, {355, 1500}, {1003, 457}};
const double kRatios[] = {0.05, 0.5, 3.0, 20.0};  // k = (Ib / Ic) (h / l)
const int kSizes[] = {10000, -7300};               // N, or N per m

std::unique_ptr<Tmongata_pin> PortalWithRatio(const Geometry& g, double k) {
  const double Ic = 2000.0;
  return MakePortal(g.width, g.height, k * Ic * g.width / g.height, Ic);
}

TEST(PortalMoments, EveryCaseMatchesTheStiffnessSolution) {
  struct Case {
    int kind, position;
    const char* name;
  } cases[] = {{0, 0, "point on beam"},         {0, 1, "point on right column"},
               {0, 2, "point on left column"},  {1, 0, "uniform on beam"},
               {1, 1, "uniform on right column"}, {1, 2, "uniform on left column"}};
  int failures = 0;
  for (const Case& c : cases) {
    for (const Geometry& g : kGeometries) {
      for (double k : kRatios) {
        const int length = c.position == 0 ? g.width : g.height;
        // A uniform load always covers its whole member: one place is enough.
        const std::vector<int> places = c.kind == 1 ? std::vector<int>{0} : PlacesOn(length);
        for (int place : places) {
          for (int size : kSizes) {
            auto model = PortalWithRatio(g, k);
            AddLoad(*model, c.kind, size, place, c.position);
            failures += CompareWithOracle(
                *model, std::string(c.name) + " " + std::to_string(g.width) + "x" +
                            std::to_string(g.height) + " k=" + std::to_string(k) + " at " +
                            std::to_string(place) + " size " + std::to_string(size));
          }
        }
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(PortalMoments, LoadsSuperpose) {
  for (const Geometry& g : {kGeometries[0], kGeometries[4]}) {
    auto model = PortalWithRatio(g, 0.8);
    AddLoad(*model, 0, 12000, g.width / 3 + 1, 0, "a");
    AddLoad(*model, 1, -3000, 0, 0, "b");
    AddLoad(*model, 0, 5000, g.height / 2 + 2, 1, "c");
    AddLoad(*model, 0, -4000, g.height - 3, 2, "d");
    AddLoad(*model, 1, 2500, 0, 1, "e");
    AddLoad(*model, 1, 1500, 0, 2, "f");
    EXPECT_EQ(CompareWithOracle(*model, "six loads on " + std::to_string(g.width)), 0);
  }
}

TEST(PortalMoments, WorkedExampleAtMidSpan) {
  // 600 x 300 cm, equal Ix (k = 0.5), 10 kN at 300 cm: corners 5.625, -9.375 under the load.
  auto model = MakePortal(600, 300, 1000, 1000);
  AddLoad(*model, 0, 10000, 300, 0);
  model->Calculate();
  ASSERT_EQ(model->GetBeamPoints(), 120);
  ASSERT_EQ(model->GetColumnPoints(), 60);
  const auto& beam = model->BeamMoments();
  EXPECT_FLOAT_EQ(beam[0], 5.625f);
  EXPECT_FLOAT_EQ(beam[60], -9.375f);
  for (int i = 1; i < 60; ++i) EXPECT_NEAR(beam[60 - i], beam[60 + i], 1e-5) << i;
  EXPECT_FLOAT_EQ(model->RightColumnMoments()[0], 5.625f);
  EXPECT_FLOAT_EQ(model->LeftColumnMoments()[0], -5.625f);
  EXPECT_EQ(beam[120], 0.0f);  // beyond the points in use

  // Two identical loads give twice the values.
  AddLoad(*model, 0, 10000, 300, 0, "P2");
  model->Calculate();
  EXPECT_FLOAT_EQ(model->BeamMoments()[60], -18.75f);
  EXPECT_FLOAT_EQ(model->RightColumnMoments()[30], 5.625f);
}

TEST(PortalMoments, PointLoadOnColumnGivesTheUnloadedCornerItsOwnMoment) {
  // 600 x 300, Ib = 2 Ic, 10 kN at 100 cm on the left column: the right column's top
  // carries the base thrust times the height, 5.889 kN m (tension on its left face,
  // the load pushing the frame to the left), where one would get 4.111 by copying the
  // loaded column's top moment across the beam.
  auto model = MakePortal(600, 300, 2000, 1000);
  AddLoad(*model, 0, 10000, 100, 2);
  model->Calculate();
  EXPECT_NEAR(model->RightColumnMoments()[0], -5.889, 0.0005);
  EXPECT_NEAR(model->LeftColumnMoments()[0], -4.111, 0.0005);
  // The beam runs straight between the two corners.
  EXPECT_NEAR(model->BeamMoments()[0], 4.111, 0.0005);
  EXPECT_NEAR(model->BeamMoments()[119], -5.889 * 595 / 600 + 4.111 * 5 / 600, 0.0005);

  // The same load on the right column is the mirror image with opposite sign.
  auto mirror = MakePortal(600, 300, 2000, 1000);
  AddLoad(*mirror, 0, 10000, 100, 1);
  mirror->Calculate();
  for (int j = 1; j < 120; ++j) {
    EXPECT_NEAR(mirror->BeamMoments()[j], -model->BeamMoments()[120 - j], 1e-5) << j;
  }
  for (int j = 0; j < 60; ++j) {
    EXPECT_NEAR(mirror->RightColumnMoments()[j], model->LeftColumnMoments()[j], 1e-5) << j;
    EXPECT_NEAR(mirror->LeftColumnMoments()[j], model->RightColumnMoments()[j], 1e-5) << j;
  }
}

TEST(PortalMoments, UniformLoadOnColumnBulgesBetweenItsEnds) {
  // h = 3 m, w = 5 kN/m on the right column of a 600 x 300 frame with k = 1: -10.69 at
  // mid-height, where a parabola with its vertex at the top would give -7.59.
  auto model = MakePortal(600, 300, 2000, 1000);
  AddLoad(*model, 1, 5000, 0, 1);
  model->Calculate();
  EXPECT_NEAR(model->RightColumnMoments()[30], -10.69, 0.005);
}

TEST(PortalMoments, SplitPointBetweenTwoGridPoints) {
  // A load at 237 cm: the point at 235 cm lies left of the load and takes the left
  // piece; a column load 3 cm off the grid likewise.
  auto model = MakePortal(600, 300, 1000, 1000);
  AddLoad(*model, 0, 10000, 237, 0);
  model->Calculate();
  const PortalOracle o = OracleOf(*model);
  EXPECT_NEAR(model->BeamMoments()[47], o.Beam(47), 1e-3);
  EXPECT_NEAR(model->BeamMoments()[48], o.Beam(48), 1e-3);

  auto column = MakePortal(600, 300, 1000, 1000);
  AddLoad(*column, 0, 10000, 162, 1);  // 138 cm below the top
  column->Calculate();
  const PortalOracle oc = OracleOf(*column);
  EXPECT_NEAR(column->RightColumnMoments()[27], oc.Right(27), 1e-3);
  EXPECT_NEAR(column->RightColumnMoments()[28], oc.Right(28), 1e-3);
}

TEST(PortalMoments, LoadAtTheRightEndOfTheBeamAddsNothing) {
  for (int width : {600, 601, 1003}) {
    auto model = MakePortal(width, 300, 1000, 1000);
    AddLoad(*model, 0, 10000, width, 0);
    model->Calculate();
    for (int j = 0; j < model->GetBeamPoints(); ++j) {
      ASSERT_NEAR(model->BeamMoments()[j], 0.0f, 1e-5) << width << " point " << j;
    }
    EXPECT_NEAR(model->RightColumnMoments()[0], 0.0f, 1e-5);
  }
}

TEST(PortalMoments, UnknownKindsAndNoLoadsLeaveTheListsZero) {
  auto model = MakePortal(600, 300, 1000, 1000);
  model->Calculate();
  AddLoad(*model, 2, 10000, 300, 0);
  AddLoad(*model, 0, 10000, 300, 3);
  model->Calculate();
  for (int j = 0; j < 120; ++j) ASSERT_EQ(model->BeamMoments()[j], 0.0f);
  for (int j = 0; j < 60; ++j) {
    ASSERT_EQ(model->RightColumnMoments()[j], 0.0f);
    ASSERT_EQ(model->LeftColumnMoments()[j], 0.0f);
  }
}

TEST(PortalMoments, ColumnWithoutIxIsAFloatError) {
  auto model = MakePortal(600, 300, 1000, 0);
  AddLoad(*model, 0, 10000, 300, 0);
  EXPECT_THROW(model->Calculate(), FloatError);
}

}  // namespace
}  // namespace fremoa::test
