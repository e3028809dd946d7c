// Segments between lateral restraints and the stress ratios at a point, on
// H-200×100×5.5×8, SS400 (F = 235): A = 2667 mm², Zx = 180,570 mm³, Aw = 1012 mm²,
// ft = 156.67, fs = 90.45 N/mm² long-term.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "check/bending_segments.h"
#include "check/stress_ratio.h"
#include "check_fixtures.h"
#include "platform/errors.h"

namespace fremoa::check {
namespace {

using test::H200;

constexpr double kF = 235.0;

// The diagram of a member at its 5 cm points.
std::vector<MomentPoint> Diagram(double length_cm, const std::function<double(double)>& M) {
  std::vector<MomentPoint> points;
  for (double s = 0; s < length_cm; s += 5) points.push_back({s, M(s)});
  points.push_back({length_cm, M(length_cm)});
  return points;
}

TEST(BendingSegments, EndMomentsAndFactorOnMomentShapes) {
  struct Seg {
    double start, end, Ma, Mb, C;
  };
  struct Case {
    const char* shape;
    double lb;
    std::function<double(double)> M;
    std::vector<Seg> segs;
  };
  // Member 600 cm long.
  const Case cases[] = {
      {"uniform", 300, [](double) { return 10.0; },
       {{0, 300, 10, 10, 1.0}, {300, 600, 10, 10, 1.0}}},
      // Antisymmetric 10 → −10: each half falls to zero at the middle.
      {"double curvature, lb = L/2", 300, [](double s) { return 10 - s / 30; },
       {{0, 300, 10, 0, 1.75}, {300, 600, 0, -10, 1.75}}},
      // Thirds: single curvature, M2/M1 = −3.33/10 = −1/3 gives 1.75 − 0.35 + 0.0333 =
      // 1.4333; the middle third turns from 3.33 to −3.33, M2/M1 = 1, capped at 2.3.
      {"double curvature, lb = L/3", 200, [](double s) { return 10 - s / 30; },
       {{0, 200, 10, 10.0 / 3, 1.4333}, {200, 400, 10.0 / 3, -10.0 / 3, 2.3},
        {400, 600, -10.0 / 3, -10, 1.4333}}},
      // 10 → 0: first half M2/M1 = −0.5, C = 1.3; second falls to zero, 1.75.
      {"single curvature", 300, [](double s) { return 10 - s / 60; },
       {{0, 300, 10, 5, 1.3}, {300, 600, 5, 0, 1.75}}},
      // Simply supported beam under a uniform load, peak 10 at mid-span: unbraced, the
      // peak lies inside, C = 1; braced at mid-span, each half rises to the peak at its
      // end, C = 1.75.
      {"parabola, unbraced", 600, [](double s) { return 4 * 10 * s * (600 - s) / 360000; },
       {{0, 600, 0, 0, 1.0}}},
      {"parabola, braced at mid-span", 300,
       [](double s) { return 4 * 10 * s * (600 - s) / 360000; },
       {{0, 300, 0, 10, 1.75}, {300, 600, 10, 0, 1.75}}},
      // lb longer than the member: one segment.
      {"lb beyond the member", 1000, [](double) { return -4.0; }, {{0, 600, -4, -4, 1.0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    const std::vector<MomentPoint> diagram = Diagram(600, c.M);
    const std::vector<BendingSegment> segs = ComputeBendingSegments(H200(), kF, 600, c.lb, diagram);
    ASSERT_EQ(segs.size(), c.segs.size());
    for (std::size_t i = 0; i < segs.size(); ++i) {
      EXPECT_DOUBLE_EQ(segs[i].start_cm, c.segs[i].start);
      EXPECT_DOUBLE_EQ(segs[i].end_cm, c.segs[i].end);
      EXPECT_NEAR(segs[i].Mstart_kNm, c.segs[i].Ma, 1e-9);
      EXPECT_NEAR(segs[i].Mend_kNm, c.segs[i].Mb, 1e-9);
      EXPECT_NEAR(segs[i].allowable.C, c.segs[i].C, 1e-4);
      EXPECT_DOUBLE_EQ(segs[i].allowable.lb_mm, (c.segs[i].end - c.segs[i].start) * 10);
    }
  }
}

TEST(BendingSegments, ShortLastSegmentAndMomentsBetweenPoints) {
  // Only the two ends given, 12 → −12 over 600 cm, restraints every 250 cm: the
  // boundaries fall between points, M(250) = 12 − 24·250/600 = 2, M(500) = −8.
  const std::vector<MomentPoint> ends = {{0, 12}, {600, -12}};
  const auto segs = ComputeBendingSegments(H200(), kF, 600, 250, ends);
  ASSERT_EQ(segs.size(), 3u);
  EXPECT_NEAR(segs[0].Mend_kNm, 2.0, 1e-12);
  EXPECT_NEAR(segs[1].Mstart_kNm, 2.0, 1e-12);
  EXPECT_NEAR(segs[1].Mend_kNm, -8.0, 1e-12);
  // The last piece, 500 to 600, is braced over its own 1 m.
  EXPECT_DOUBLE_EQ(segs[2].start_cm, 500);
  EXPECT_DOUBLE_EQ(segs[2].allowable.lb_mm, 1000);

  EXPECT_THROW(ComputeBendingSegments(H200(), kF, 600, 0, ends), CommandAborted);
  EXPECT_THROW(ComputeBendingSegments(H200(), kF, 0, 300, ends), CommandAborted);
  EXPECT_THROW(ComputeBendingSegments(H200(), kF, 600, NAN, ends), CommandAborted);
}

TEST(BendingSegments, GoverningPointSitsAtTheRestraintNotAtTheLargestMoment) {
  // M rising 0 → 10 kN·m over 600 cm, braced at 400 cm.
  //  [0, 400]:   lb = 4 m, ends 0 and 6.667, C = 1.75: (lb/i)²/Λ² = 1.6433,
  //              fb1 = (1 − 0.4·1.6433/1.75)·156.67 = 97.81, fb2 = 89000/1000 = 89 → 97.81.
  //  [400, 600]: lb = 2 m: fb2 = 178 > ft → fb = 156.67.
  // σb/fb at 400: (6.667e6/180570)/97.81 = 36.92/97.81 = 0.3775 (the smaller fb of the two
  // segments that meet there); at 600: 55.38/156.67 = 0.3535.
  const auto diagram = Diagram(600, [](double s) { return s / 60; });
  const auto segs = ComputeBendingSegments(H200(), kF, 600, 400, diagram);
  ASSERT_EQ(segs.size(), 2u);
  EXPECT_NEAR(segs[0].allowable.fb, 97.81, 5e-3);
  EXPECT_NEAR(segs[1].allowable.fb, 156.67, 5e-3);
  EXPECT_EQ(&SegmentAt(segs, 400), &segs[0]);
  EXPECT_EQ(&SegmentAt(segs, 450), &segs[1]);
  EXPECT_EQ(&SegmentAt(segs, 700), &segs[1]);

  const CheckSection h = H200();
  const Allowables base{TensionAllowable(kF), ShearAllowable(kF), 52.08, 0};
  double worst = 0, worstS = -1;
  for (const MomentPoint& p : diagram) {
    Allowables a = base;
    a.fb = SegmentAt(segs, p.s_cm).allowable.fb;
    const double r = CheckPoint(h, a, 0, p.M_kNm, 0).ratio;
    if (r > worst) worst = r, worstS = p.s_cm;
  }
  EXPECT_DOUBLE_EQ(worstS, 400);
  EXPECT_NEAR(worst, 0.3775, 1e-4);
}

// fc = 52.08 (lk_y = 3 m, λ = 133.9), fb = 118.67 (lb = 3 m, C = 1).
Allowables H200LongTerm(double fc = 52.076, double fb = 118.667) {
  return {TensionAllowable(kF), ShearAllowable(kF), fc, fb};
}

TEST(PointCheck, RatiosUnderCompressionTensionAndShear) {
  struct Case {
    const char* what;
    double N, M, Q;
    Allowables a;
    double axialBending, lessAxial, shear, ratio;
    RatioKind kind;
  };
  // σ = |N|/2667, σb = |M|/180570, τ = |Q|/1012 (kN → N, kN·m → N·mm).
  const Case cases[] = {
      // N = −100: σc = 37.49; M = 10: σb = 55.38; Q = 20: τ = 19.76.
      // 37.49/52.08 + 55.38/118.67 = 0.7200 + 0.4667 = 1.1867; (55.38 − 37.49)/156.67 =
      // 0.1142; 19.76/90.45 = 0.2185.
      {"compression", -100, 10, 20, H200LongTerm(), 1.1867, 0.1142, 0.2185, 1.1867,
       RatioKind::kCompressionBending},
      // N = +100: (37.49 + 55.38)/156.67 = 0.5928; (55.38 − 37.49)/118.67 = 0.1507.
      {"tension", 100, 10, 20, H200LongTerm(), 0.5928, 0.1507, 0.2185, 0.5928,
       RatioKind::kTensionBending},
      // lb = 6 m, fb = 59.33: a small tension does not relieve the compression flange much:
      // (55.38 − 1.875)/59.33 = 0.9018 governs over (1.875 + 55.38)/156.67 = 0.3655.
      {"tension, long lb", 5, -10, 0, H200LongTerm(52.076, 59.333), 0.3655, 0.9018, 0, 0.9018,
       RatioKind::kTensionBending},
      // Q = 100: τ = 98.81, 98.81/90.45 = 1.0925 over 5.538/156.67 and 5.538/118.67.
      {"shear", 0, 1, -100, H200LongTerm(), 0.0353, 0.0467, 1.0925, 1.0925, RatioKind::kShear},
      // Bending alone on either side of the fb1/fb2 crossing (lb = 3 m): C = 1.5, fb = fb2 =
      // 118.67: 110.76/118.67 = 0.9334; C = 1.55, fb = fb1 = 119.29: 0.9285.
      {"bending, fb2 side", 0, 20, 0, H200LongTerm(52.076, 118.667), 0.7070, 0.9334, 0, 0.9334,
       RatioKind::kTensionBending},
      {"bending, fb1 side", 0, 20, 0, H200LongTerm(52.076, 119.290), 0.7070, 0.9285, 0, 0.9285,
       RatioKind::kTensionBending},
      // Axial force alone on either side of λ = Λ: λ = 0.99·Λ, fc = 66.35: 37.49/66.35 =
      // 0.5651; λ = 1.01·Λ, fc = 63.81: 0.5876.
      {"compression, λ < Λ", -100, 0, 0,
       H200LongTerm(CompressionAllowableAt(kF, 0.99 * CriticalSlenderness(kF))), 0.5651,
       -0.2393, 0, 0.5651, RatioKind::kCompressionBending},
      {"compression, λ > Λ", -100, 0, 0,
       H200LongTerm(CompressionAllowableAt(kF, 1.01 * CriticalSlenderness(kF))), 0.5876,
       -0.2393, 0, 0.5876, RatioKind::kCompressionBending},
  };
  const CheckSection h = H200();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PointCheck p = CheckPoint(h, c.a, c.N, c.M, c.Q);
    EXPECT_NEAR(p.axialBending, c.axialBending, 1e-4);
    EXPECT_NEAR(p.bendingLessAxial, c.lessAxial, 1e-4);
    EXPECT_NEAR(p.shear, c.shear, 1e-4);
    EXPECT_NEAR(p.ratio, c.ratio, 1e-4);
    EXPECT_EQ(p.kind, c.kind);
    EXPECT_EQ(c.N < 0 ? p.sigmaT : p.sigmaC, 0.0);
  }
  EXPECT_NEAR(CheckPoint(h, H200LongTerm(), -100, 10, 20).sigmaC, 37.495, 1e-3);
  EXPECT_NEAR(CheckPoint(h, H200LongTerm(), -100, 10, 20).sigmaB, 55.380, 1e-3);
  EXPECT_NEAR(CheckPoint(h, H200LongTerm(), -100, 10, 20).tau, 19.763, 1e-3);
}

TEST(PointCheck, ShortTermAllowablesAreOneAndAHalfTimes) {
  const Allowables lt = H200LongTerm();
  const Allowables st = ForTerm(lt, LoadTerm::kShort);
  EXPECT_DOUBLE_EQ(st.ft, 1.5 * lt.ft);
  EXPECT_DOUBLE_EQ(st.fs, 1.5 * lt.fs);
  EXPECT_DOUBLE_EQ(st.fc, 1.5 * lt.fc);
  EXPECT_DOUBLE_EQ(st.fb, 1.5 * lt.fb);
  EXPECT_DOUBLE_EQ(ForTerm(lt, LoadTerm::kLong).fb, lt.fb);
  // The same forces: every ratio two thirds of the long-term one; 1.1867 → 0.7911.
  const CheckSection h = H200();
  const PointCheck l = CheckPoint(h, lt, -100, 10, 20);
  const PointCheck s = CheckPoint(h, st, -100, 10, 20);
  EXPECT_NEAR(s.ratio, 0.7911, 1e-4);
  EXPECT_NEAR(s.ratio * 1.5, l.ratio, 1e-12);
  EXPECT_NEAR(s.shear * 1.5, l.shear, 1e-12);
}

TEST(PointCheck, KindNamesAndSectionsOutsideTheCheck) {
  EXPECT_EQ(RatioKindName(RatioKind::kCompressionBending), "compression_bending");
  EXPECT_EQ(RatioKindName(RatioKind::kTensionBending), "tension_bending");
  EXPECT_EQ(RatioKindName(RatioKind::kShear), "shear");
  const CheckSection angle = MakeCheckSection(
      test::Section("5,L-40×40×3,2.34,1.83,3.53,3.53,1.23,1.23,1.21,1.21,40,40,3,4.5,2"));
  EXPECT_EQ(CheckPoint(angle, H200LongTerm(), -100, 10, 20).ratio, 0.0);
}

}  // namespace
}  // namespace fremoa::check
