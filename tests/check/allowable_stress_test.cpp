// Allowable stresses against hand calculations; F = 235 N/mm² (SS400), E = 205,000 N/mm².
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "check/allowable_stress.h"
#include "check_fixtures.h"
#include "platform/errors.h"

namespace fremoa::check {
namespace {

using test::H200;

constexpr double kF = 235.0;

TEST(Allowables, BasicValuesForF235) {
  // ft = 235/1.5 = 156.67; fs = 235/(1.5·√3) = 90.45;
  // Λ = √(π²·205000/(0.6·235)) = √(2,023,319/141) = √14,349.8 = 119.79.
  EXPECT_NEAR(TensionAllowable(kF), 156.667, 1e-3);
  EXPECT_NEAR(ShearAllowable(kF), 90.452, 1e-3);
  EXPECT_NEAR(CriticalSlenderness(kF), 119.79, 5e-3);
  EXPECT_NEAR(CriticalSlenderness(325.0), 101.86, 5e-3);  // √(π²·205000/195)
  EXPECT_EQ(TermFactor(LoadTerm::kLong), 1.0);
  EXPECT_EQ(TermFactor(LoadTerm::kShort), 1.5);
}

TEST(Allowables, CompressionOnBothSidesOfLambdaLimit) {
  const double Lambda = CriticalSlenderness(kF);
  // λ = 0: ν = 1.5, fc = F/1.5 = ft.
  EXPECT_NEAR(CompressionAllowableAt(kF, 0.0), kF / 1.5, 1e-9);
  // λ = 1500/22.4 = 66.96, λ/Λ = 0.5590, (λ/Λ)² = 0.3125:
  // ν = 1.5 + 0.6667·0.3125 = 1.7083; fc = (1 − 0.125)·235/1.7083 = 120.37.
  EXPECT_NEAR(CompressionAllowableAt(kF, 1500.0 / 22.4), 120.37, 5e-3);
  // Just below Λ the parabola gives 0.6·F/(13/6) = 0.27692·F = 65.077; just above,
  // the Euler branch 0.277·F = 65.095.
  EXPECT_NEAR(CompressionAllowableAt(kF, Lambda * (1 - 1e-12)), 65.077, 1e-3);
  EXPECT_NEAR(CompressionAllowableAt(kF, Lambda), 65.077, 1e-3);
  EXPECT_NEAR(CompressionAllowableAt(kF, Lambda * (1 + 1e-12)), 65.095, 1e-3);
  // Twice Λ: 0.277·235/4 = 16.27.
  EXPECT_NEAR(CompressionAllowableAt(kF, 2 * Lambda), 16.274, 1e-3);
}

TEST(Allowables, HandCaseColumnBucklingAboutWeakAxis) {
  // H-200×100×5.5×8, lk_x = lk_y = 3 m: λ_x = 3000/82.3 = 36.5, λ_y = 3000/22.4 = 133.93
  // governs; λ/Λ = 1.1180 > 1: fc = 0.277·235/1.2500 = 52.08.
  const CompressionAllowable c = ComputeCompressionAllowable(H200(), kF, 3000.0, 3000.0);
  EXPECT_NEAR(c.lambdaX, 36.45, 5e-3);
  EXPECT_NEAR(c.lambdaY, 133.93, 5e-3);
  EXPECT_EQ(c.lambda, c.lambdaY);
  EXPECT_NEAR(c.Lambda, 119.79, 5e-3);
  EXPECT_NEAR(c.fc, 52.08, 5e-3);
  // In-plane length alone governing: lk_x = 12 m, lk_y = 0: λ = 12000/82.3 = 145.8.
  const CompressionAllowable x = ComputeCompressionAllowable(H200(), kF, 12000.0, 0.0);
  EXPECT_EQ(x.lambda, x.lambdaX);
  EXPECT_THROW(ComputeCompressionAllowable(H200(), kF, -1.0, 3000.0), CommandAborted);
  EXPECT_THROW(ComputeCompressionAllowable(H200(), kF, 3000.0, NAN), CommandAborted);
}

// fb of H-200×100×5.5×8: i = √((8·100³/12 + (200/6)·5.5³/12)/(100·8 + (200/6)·5.5))
// = √(667,129/983.3) = 26.05 mm; Af = 800 mm², h = 200 mm, so lb·h/Af = lb/4;
// (lb/i)²/Λ² = 0.9243 for lb = 3 m and 3.697 for lb = 6 m.
TEST(Allowables, HandCasesLateralBucklingOfH) {
  struct Case {
    double lb, C, fb1, fb2, fb;
  };
  const Case cases[] = {
      // fb1 = (1 − 0.4·0.9243)·156.67 = 98.73; fb2 = 89000/750 = 118.67 governs.
      {3000, 1.0, 98.73, 118.67, 118.67},
      // fb1 = (1 − 0.4·0.9243/1.75)·156.67 = 123.56 governs.
      {3000, 1.75, 123.56, 118.67, 123.56},
      // Either side of the fb1 = fb2 crossing at C = 1.524: fb2 still governs at 1.5,
      // fb1 = (1 − 0.3697/1.55)·156.67 = 119.29 at 1.55.
      {3000, 1.5, 118.04, 118.67, 118.67},
      {3000, 1.55, 119.29, 118.67, 119.29},
      // lb = 6 m: fb1 = (1 − 0.4·3.697)·156.67 = −75.07 drops out; fb2 = 89000/1500 = 59.33.
      {6000, 1.0, -75.07, 59.33, 59.33},
      // lb = 2 m: fb2 = 89000/500 = 178 is above ft; fb = ft = 156.67.
      {2000, 1.75, 141.95, 178.0, 156.67},
  };
  const CheckSection h = H200();
  EXPECT_NEAR(h.iFlange_mm, 26.05, 5e-3);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "lb " << c.lb << " C " << c.C);
    const BendingAllowable b = ComputeBendingAllowable(h, kF, c.lb, c.C);
    EXPECT_NEAR(b.fb1, c.fb1, 5e-3);
    EXPECT_NEAR(b.fb2, c.fb2, 5e-3);
    EXPECT_NEAR(b.fb, c.fb, 5e-3);
    EXPECT_NEAR(b.i_mm, 26.05, 5e-3);
  }
  EXPECT_THROW(ComputeBendingAllowable(h, kF, 0.0, 1.0), CommandAborted);
}

TEST(Allowables, TubesBendToFtWhateverTheRestraints) {
  const CheckSection tube = MakeCheckSection(
      test::Section("2,□-100×50×3.2,8.93,7.01,112.29,37.95,3.55,2.06,22.46,15.18,100,50,3.2"));
  const CheckSection pipe =
      MakeCheckSection(test::Section("1,○-48.6×2.3,3.35,2.63,8.99,8.99,1.64,1.64,3.7,3.7,48.6,2.3"));
  for (const CheckSection& s : {tube, pipe}) {
    ASSERT_TRUE(s.checked);
    EXPECT_DOUBLE_EQ(ComputeBendingAllowable(s, 325.0, 12000.0, 1.0).fb, 325.0 / 1.5);
    EXPECT_DOUBLE_EQ(ComputeBendingAllowable(s, kF, 0.0, 1.0).fb, kF / 1.5);
  }
}

// M2/M1 is positive in double curvature and negative in single curvature, so that
// C = 1.75 + 1.05·(M2/M1) + 0.3·(M2/M1)² gives the standard values: 1 for a uniform
// moment, 1.75 for one falling to zero, 2.3 (capped) for equal and opposite ends.
TEST(MomentGradient, FactorOnEndMomentShapes) {
  struct Case {
    const char* shape;
    double Ma, Mb, inside, r, C;
  };
  const Case cases[] = {
      {"uniform, single curvature", 10, 10, 10, -1, 1.0},
      {"uniform, negative", -10, -10, 10, -1, 1.0},
      {"falling to zero", 10, 0, 5, 0, 1.75},
      {"zero at the start", 0, -10, 5, 0, 1.75},
      {"single curvature, half", 10, 5, 7.5, -0.5, 1.3},  // 1.75 − 0.525 + 0.075
      {"same, ends swapped", 5, 10, 7.5, -0.5, 1.3},
      {"same, negative", -10, -5, 7.5, -0.5, 1.3},
      {"double curvature, a quarter", 10, -2.5, 5, 0.25, 2.03125},  // 1.75 + 0.2625 + 0.01875
      {"double curvature, half, capped", -5, 10, 5, 0.5, 2.3},      // 2.35 → 2.3
      {"antisymmetric, capped", 10, -10, 5, 1, 2.3},                // 3.1 → 2.3
      {"larger moment inside", 4, 2, 9, -0.5, 1.0},
      {"inside only, ends zero", 0, 0, 9, 0, 1.0},
      {"no moment at all", 0, 0, 0, 0, 1.0},
      {"inside equal to the larger end", 10, 0, 10, 0, 1.75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    EXPECT_DOUBLE_EQ(EndMomentRatio(c.Ma, c.Mb), c.r);
    EXPECT_NEAR(MomentGradientFactor(c.Ma, c.Mb, c.inside), c.C, 1e-12);
  }
}

TEST(SwayColumn, EffectiveLengthFactor) {
  // The portal 600 × 300 cm with equal Ix: G = (I/300)/(I/600) = 2, so
  // (π/K)·tan(π/K) = 3: π/K = 1.19246, K = 2.635.
  const double G = ColumnStiffnessRatio(1805.66, 300.0, 1805.66, 600.0);
  EXPECT_DOUBLE_EQ(G, 2.0);
  EXPECT_NEAR(SwayColumnK(G), 2.6346, 1e-4);

  // Over the range: the root satisfies its equation; K tends to 2 for a rigid beam and
  // to π·√(G/6) for a weak one.
  for (double g : {1e-3, 0.5, 2.0, 6.0, 60.0, 6e6, 1e12}) {
    SCOPED_TRACE(g);
    const double K = SwayColumnK(g);
    const double x = std::numbers::pi / K;
    EXPECT_GT(K, 2.0);
    EXPECT_NEAR(x * std::tan(x) * g / 6.0, 1.0, 1e-9);
  }
  EXPECT_NEAR(SwayColumnK(1e-9), 2.0, 1e-8);
  EXPECT_NEAR(SwayColumnK(1e-300), 2.0, 1e-12);
  EXPECT_NEAR(SwayColumnK(6e6), std::numbers::pi * 1000.0, 1e-2);
  EXPECT_LT(SwayColumnK(0.5), SwayColumnK(2.0));

  for (double bad : {0.0, -1.0, double(NAN), double(INFINITY)}) EXPECT_THROW(SwayColumnK(bad), CommandAborted);
  EXPECT_THROW(ColumnStiffnessRatio(1805.66, 300.0, 0.0, 600.0), CommandAborted);
  EXPECT_THROW(ColumnStiffnessRatio(1805.66, 0.0, 1805.66, 600.0), CommandAborted);
}

}  // namespace
}  // namespace fremoa::check
