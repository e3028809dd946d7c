// Snow, wind and earthquake loads derived from the building's figures, checked against
// calculations done by hand (written out beside each case).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "derive/derivation.h"
#include "frames/frametypes.h"
#include "model/baseramen.h"

namespace fremoa::derive {
namespace {

// Hand values are written to 9 or more significant figures.
void Near(double actual, double expected) {
  EXPECT_NEAR(actual, expected, 1e-7 * std::max(1.0, std::abs(expected)));
}

// A load as a test writes it: what acts where, in kN/m or kN.
struct Expected {
  char caseLetter;
  int pattern;
  Member member;
  Surface surface;
  Form form;
  Axis axis;
  double fx, fy, from_cm, to_cm;
};

void ExpectLoads(const std::vector<GeneratedLoad>& actual, const std::vector<Expected>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE("load " + std::to_string(i));
    const GeneratedLoad& a = actual[i];
    const Expected& e = expected[i];
    EXPECT_EQ(a.caseLetter, e.caseLetter);
    EXPECT_EQ(a.generator, e.caseLetter == 'S'   ? Generator::Snow
                           : e.caseLetter == 'W' ? Generator::Wind
                                                 : Generator::Earthquake);
    EXPECT_EQ(a.pattern, e.pattern);
    EXPECT_EQ(a.member, e.member);
    EXPECT_EQ(a.surface, e.surface);
    EXPECT_EQ(a.form, e.form);
    EXPECT_EQ(a.axis, e.axis);
    Near(a.fx, e.fx);
    Near(a.fy, e.fy);
    Near(a.from_cm, e.from_cm);
    Near(a.to_cm, e.to_cm);
  }
}

// The wind's Cpe, Cf and w of one pattern, surface by surface.
void ExpectPattern(const WindPattern& p, const char* name, double Cpi,
                   const std::vector<std::vector<double>>& cpeCfW) {
  SCOPED_TRACE(name);
  EXPECT_EQ(p.name, name);
  Near(p.Cpi, Cpi);
  const Surface order[] = {Surface::WindwardWall, Surface::LeewardWall, Surface::WindwardRoof,
                           Surface::LeewardRoof};
  ASSERT_EQ(p.surfaces.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(p.surfaces[i].surface, order[i]);
    Near(p.surfaces[i].Cpe, cpeCfW[i][0]);
    Near(p.surfaces[i].Cf, cpeCfW[i][1]);
    Near(p.surfaces[i].w_N_per_m, cpeCfW[i][2]);
  }
}

FrameShape Gable(double span, double eave, double ridge) { return {true, span, eave, ridge, eave}; }
FrameShape Portal(double span, double height) { return {false, span, height, height, height}; }

constexpr Member kRoof = Member::Roof, kLeftFace = Member::LeftRoofFace,
                 kRightFace = Member::RightRoofFace, kLeftCol = Member::LeftColumn,
                 kRightCol = Member::RightColumn;
constexpr Surface kWW = Surface::WindwardWall, kLW = Surface::LeewardWall,
                  kWR = Surface::WindwardRoof, kLR = Surface::LeewardRoof;
constexpr Form kU = Form::Uniform;
constexpr Axis kV = Axis::Vertical, kH = Axis::Horizontal;

// The portal example: span 600 cm, columns 350 cm; G loads on the beam 6000 N/m over the
// span and 15000 N at 200 cm; self-weight off, no 多雪区域.
TEST(Derivation, PortalExampleByHand) {
  const auto model = LoadDesignFile(std::string(FREMOA_SOURCE_DIR) + "/examples/portal.rfd");
  ASSERT_EQ(model->GetWidth(), 600);
  ASSERT_EQ(model->GetColumnLength(), 350);
  ASSERT_EQ(model->GetHeight(), 350);
  // The G and P loads on the beam, as the earthquake's weight counts them.
  double GP_kN = 0;
  for (int i = 0; i < model->GetLoadCount(); ++i) {
    const TLoadObject& load = model->GetLoad(i);
    const LoadCase c = model->GetLoadCase(i);
    if (load.GetPosition() != TLoadObject::kBeam || (c != LoadCase::G && c != LoadCase::P)) continue;
    GP_kN += load.GetSize(0) / 1000.0 * (load.GetKind() == TLoadObject::kDistributed ? 6.0 : 1.0);
  }
  ASSERT_DOUBLE_EQ(GP_kN, 51.0);  // 6 kN/m × 6 m + 15 kN

  Figures f;
  f.spacing_cm = 600;
  f.snow = SnowFigures{30, 20, false};
  f.wind = WindFigures{34, 3};
  f.seismic = SeismicFigures{1.0, 0.2, 2};
  ASSERT_EQ(ValidateFigures(f), std::nullopt);
  const Derivation d = Derive(f, Portal(600, 350), SeismicWeight{GP_kN, 0, 0, false, 0});
  ASSERT_EQ(d.spacing_cm, 600.0);

  // Snow: the flat roof, β = 0, μb = √cos 0 = 1.
  // w = 20 N/m²/cm × 30 cm × 1 × 6.00 m = 3600 N/m, downward over the whole beam.
  ASSERT_TRUE(d.snow);
  EXPECT_EQ(d.snow->d_cm, 30);
  EXPECT_EQ(d.snow->unit_N_per_m2_cm, 20);
  EXPECT_FALSE(d.snow->guards);
  Near(d.snow->beta_deg, 0);
  Near(d.snow->mu_b, 1);
  Near(d.snow->w_N_per_m, 3600);
  Near(d.snow->total_kN, 21.6);  // 3.6 kN/m × 6 m
  ExpectLoads(d.snow->loads, {{'S', 1, kRoof, Surface::Roof, kU, kV, 0, -3.6, 0, 600}});

  // Wind: H = 3.5 m (the eave), class III: Zb = 5, ZG = 450, α = 0.20.
  // H ≤ Zb: Er = 1.7 × (5/450)^0.20 = 1.7 × 0.406585136 = 0.691194732
  // Gf = 2.5 (H ≤ 10 m); E = 0.691194732² × 2.5 = 1.194375394
  // q = 0.6 × 1.194375394 × 34² = 828.418773 N/m²; q × spacing = 4970.51264 N/m
  ASSERT_TRUE(d.wind);
  EXPECT_EQ(d.wind->V0, 34);
  EXPECT_EQ(d.wind->class_, 3);
  Near(d.wind->H_m, 3.5);
  Near(d.wind->Er, 0.691194732);
  Near(d.wind->Gf, 2.5);
  Near(d.wind->E, 1.194375394);
  Near(d.wind->q_N_per_m2, 828.418773);
  Near(d.wind->kz, 1);
  // The flat roof's windward half: θ = 0 < 10°, Cpe = −1.0 only: two patterns.
  ASSERT_EQ(d.wind->roof_Cpe, std::vector<double>{-1.0});
  ASSERT_EQ(d.wind->patterns.size(), 2u);
  // W1, Cpi = 0: Cf = 0.8, −0.4, −1.0, −0.5; w = 4970.51264 × Cf.
  ExpectPattern(d.wind->patterns[0], "W1", 0,
                {{0.8, 0.8, 3976.41011}, {-0.4, -0.4, -1988.20506},
                 {-1.0, -1.0, -4970.51264}, {-0.5, -0.5, -2485.25632}});
  // W2, Cpi = −0.2: Cf = 1.0, −0.2, −0.8, −0.3.
  ExpectPattern(d.wind->patterns[1], "W2", -0.2,
                {{0.8, 1.0, 4970.51264}, {-0.4, -0.2, -994.102528},
                 {-1.0, -0.8, -3976.41011}, {-0.5, -0.3, -1491.15379}});
  // Pressure pushes the windward wall to +x, suction pulls the leeward wall to +x and both
  // roof halves up; the flat roof has no horizontal side.
  ExpectLoads(d.wind->loads, {
                                 {'W', 1, kLeftCol, kWW, kU, kH, 3.97641011, 0, 0, 350},
                                 {'W', 1, kRightCol, kLW, kU, kH, 1.98820506, 0, 0, 350},
                                 {'W', 1, kLeftFace, kWR, kU, kV, 0, 4.97051264, 0, 300},
                                 {'W', 1, kRightFace, kLR, kU, kV, 0, 2.48525632, 300, 600},
                                 {'W', 2, kLeftCol, kWW, kU, kH, 4.97051264, 0, 0, 350},
                                 {'W', 2, kRightCol, kLW, kU, kH, 0.994102528, 0, 0, 350},
                                 {'W', 2, kLeftFace, kWR, kU, kV, 0, 3.97641011, 0, 300},
                                 {'W', 2, kRightFace, kLR, kU, kV, 0, 1.49115379, 300, 600},
                             });

  // Earthquake: h = 3.5 m, T = 0.03 × 3.5 = 0.105 s < Tc = 0.6 s (soil 2): Rt = 1.
  // Ci = 1.0 × 1 × 1 × 0.2 = 0.2; W = 51 kN (no self-weight, no 多雪区域);
  // Q = 0.2 × 51 = 10.2 kN at the top of the left column.
  ASSERT_TRUE(d.earthquake);
  EXPECT_EQ(d.earthquake->Z, 1.0);
  EXPECT_EQ(d.earthquake->C0, 0.2);
  EXPECT_EQ(d.earthquake->soil, 2);
  Near(d.earthquake->T_s, 0.105);
  Near(d.earthquake->Tc_s, 0.6);
  Near(d.earthquake->Rt, 1);
  Near(d.earthquake->Ai, 1);
  Near(d.earthquake->Ci, 0.2);
  Near(d.earthquake->W_kN, 51);
  Near(d.earthquake->Q_kN, 10.2);
  ExpectLoads(d.earthquake->loads,
              {{'K', 1, kLeftCol, Surface::None, Form::Point, kH, 10.2, 0, 350, 350}});

  // All loads: snow, wind, earthquake.
  EXPECT_EQ(d.Loads().size(), 1u + 8u + 1u);
}

// A gable of 30°: span 1200 cm, eave 500 cm, ridge 500 + 600·tan 30° = 846.410162 cm.
TEST(Derivation, GableOf30DegreesHasFourWindPatterns) {
  const FrameShape shape = Gable(1200, 500, 500 + 600 * std::tan(std::numbers::pi / 6));
  Figures f;
  f.spacing_cm = 500;
  f.snow = SnowFigures{30, 20, false};
  f.wind = WindFigures{30, 2};
  const Derivation d = Derive(f, shape, {});
  EXPECT_FALSE(d.earthquake);

  // Snow: μb = √cos(1.5 × 30°) = √0.707106781 = 0.840896415;
  // w = 20 × 30 × 0.840896415 × 5.00 = 2522.68925 N/m over the span (30.2722709 kN).
  ASSERT_TRUE(d.snow);
  Near(d.snow->beta_deg, 30);
  Near(d.snow->mu_b, 0.840896415);
  Near(d.snow->w_N_per_m, 2522.68925);
  Near(d.snow->total_kN, 30.2722709);
  ExpectLoads(d.snow->loads, {{'S', 1, kRoof, Surface::Roof, kU, kV, 0, -2.52268925, 0, 1200}});

  // Wind: H = (5 + 8.46410162)/2 = 6.73205081 m > Zb = 5 (class II: ZG 350, α 0.15):
  // Er = 1.7 × (6.73205081/350)^0.15 = 0.939854927; Gf = 2.2; E = 1.94332002;
  // q = 0.6 × 1.94332002 × 30² = 1049.39281 N/m²; q × spacing = 5246.96407 N/m.
  ASSERT_TRUE(d.wind);
  Near(d.wind->H_m, 6.73205081);
  Near(d.wind->Er, 0.939854927);
  Near(d.wind->Gf, 2.2);
  Near(d.wind->E, 1.94332002);
  Near(d.wind->q_N_per_m2, 1049.39281);
  Near(d.wind->theta_deg, 30);
  // θ = 30°: the windward roof's Cpe is −0.3 and 0.2.
  ASSERT_EQ(d.wind->roof_Cpe.size(), 2u);
  Near(d.wind->roof_Cpe[0], -0.3);
  Near(d.wind->roof_Cpe[1], 0.2);
  ASSERT_EQ(d.wind->patterns.size(), 4u);
  const double qs = 5246.96407;
  ExpectPattern(d.wind->patterns[0], "W1", 0,
                {{0.8, 0.8, 0.8 * qs}, {-0.4, -0.4, -0.4 * qs}, {-0.3, -0.3, -0.3 * qs},
                 {-0.5, -0.5, -0.5 * qs}});
  ExpectPattern(d.wind->patterns[1], "W2", -0.2,
                {{0.8, 1.0, qs}, {-0.4, -0.2, -0.2 * qs}, {-0.3, -0.1, -0.1 * qs},
                 {-0.5, -0.3, -0.3 * qs}});
  ExpectPattern(d.wind->patterns[2], "W3", 0,
                {{0.8, 0.8, 0.8 * qs}, {-0.4, -0.4, -0.4 * qs}, {0.2, 0.2, 0.2 * qs},
                 {-0.5, -0.5, -0.5 * qs}});
  ExpectPattern(d.wind->patterns[3], "W4", -0.2,
                {{0.8, 1.0, qs}, {-0.4, -0.2, -0.2 * qs}, {0.2, 0.4, 0.4 * qs},
                 {-0.5, -0.3, -0.3 * qs}});

  // W3's loads in full: the windward roof face under pressure (0.2 × 5.24696407 =
  // 1.04939281 kN/m) acts down and to +x, the leeward face under suction (2.62348204)
  // up and to +x; each face's horizontal part spans the rise, 500 to 846.41 cm.
  std::vector<GeneratedLoad> w3;
  for (const GeneratedLoad& l : d.wind->loads) {
    if (l.pattern == 3) w3.push_back(l);
  }
  const double ridge = shape.ridge_cm;
  ExpectLoads(w3, {
                      {'W', 3, kLeftCol, kWW, kU, kH, 4.19757125, 0, 0, 500},
                      {'W', 3, kRightCol, kLW, kU, kH, 2.09878563, 0, 0, 500},
                      {'W', 3, kLeftFace, kWR, kU, kV, 0, -1.04939281, 0, 600},
                      {'W', 3, kLeftFace, kWR, kU, kH, 1.04939281, 0, 500, ridge},
                      {'W', 3, kRightFace, kLR, kU, kV, 0, 2.62348204, 600, 1200},
                      {'W', 3, kRightFace, kLR, kU, kH, 2.62348204, 0, 500, ridge},
                  });
  EXPECT_EQ(d.wind->loads.size(), 4u * 6u);

  // Each roof face's two parts make w × the face's length, square to the face: pressure
  // on the left rafter (rising to the right) pushes along (sin θ, −cos θ).
  const double L = 6.0 / std::cos(std::numbers::pi / 6);  // rafter length, m
  const double Fx = w3[3].fx * (ridge - 500) / 100, Fy = w3[2].fy * 6.0;
  Near(Fx, 1.04939281 * L * 0.5);
  Near(Fy, -1.04939281 * L * std::sqrt(3) / 2);
}

// A gable below 10°: span 1000, eave 400, ridge 450 cm: θ = atan(50/500) = 5.71059314°.
TEST(Derivation, GableBelow10DegreesHasTwoWindPatterns) {
  Figures f;
  f.spacing_cm = 400;
  f.wind = WindFigures{38, 4};
  const Derivation d = Derive(f, Gable(1000, 400, 450), {});
  // H = (4 + 4.5)/2 = 4.25 m ≤ Zb = 10 (class IV: ZG 550, α 0.27):
  // Er = 1.7 × (10/550)^0.27 = 0.576170469; Gf = 3.1; E = 1.02911447;
  // q = 0.6 × 1.02911447 × 38² = 891.624776 N/m²; q × spacing = 3566.49910 N/m.
  ASSERT_TRUE(d.wind);
  Near(d.wind->theta_deg, 5.71059314);
  Near(d.wind->H_m, 4.25);
  Near(d.wind->Er, 0.576170469);
  Near(d.wind->Gf, 3.1);
  Near(d.wind->q_N_per_m2, 891.624776);
  ASSERT_EQ(d.wind->roof_Cpe, std::vector<double>{-1.0});
  ASSERT_EQ(d.wind->patterns.size(), 2u);
  const double qs = 3566.49910;
  ExpectPattern(d.wind->patterns[0], "W1", 0,
                {{0.8, 0.8, 0.8 * qs}, {-0.4, -0.4, -0.4 * qs}, {-1.0, -1.0, -qs},
                 {-0.5, -0.5, -0.5 * qs}});
  ExpectPattern(d.wind->patterns[1], "W2", -0.2,
                {{0.8, 1.0, qs}, {-0.4, -0.2, -0.2 * qs}, {-1.0, -0.8, -0.8 * qs},
                 {-0.5, -0.3, -0.3 * qs}});
  // The roof faces rise, though little: each still has its horizontal part. Suction on the
  // windward face lifts it and pulls it to -x.
  ASSERT_EQ(d.wind->loads.size(), 12u);
  const GeneratedLoad& wrH = d.wind->loads[3];
  EXPECT_EQ(wrH.surface, kWR);
  EXPECT_EQ(wrH.axis, kH);
  Near(wrH.fx, -3.56649910);
  Near(wrH.from_cm, 400);
  Near(wrH.to_cm, 450);
}

// The windward roof's Cpe by slope: one value below 10°, two from 10° to 45°, only the
// positive one above, straight lines between the table's slopes.
TEST(Derivation, WindwardRoofCpeTable) {
  const struct {
    double theta;
    std::vector<double> cpe;
  } cases[] = {
      {0, {-1.0}},          {9.99, {-1.0}},         {10, {-1.0, 0.0}},   {20, {-0.65, 0.1}},
      {30, {-0.3, 0.2}},    {37.5, {-0.15, 0.3}},   {45, {0.0, 0.4}},    {45.01, {0.40008889}},
      {67.5, {0.6}},        {90, {0.8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.theta);
    const std::vector<double> cpe = WindwardRoofCpe(c.theta);
    ASSERT_EQ(cpe.size(), c.cpe.size());
    for (std::size_t i = 0; i < cpe.size(); ++i) Near(cpe[i], c.cpe[i]);
  }
}

// A roof of exactly 45° (span 1000, eave 300, ridge 800): two Cpe, the first 0, so the
// windward roof of W1 (Cf = 0) carries nothing and no load is made of it.
TEST(Derivation, ZeroWindOnASurfaceMakesNoLoad) {
  Figures f;
  f.spacing_cm = 100;
  f.wind = WindFigures{30, 1};
  const Derivation d = Derive(f, Gable(1000, 300, 800), {});
  ASSERT_TRUE(d.wind);
  ASSERT_EQ(d.wind->patterns.size(), 4u);
  Near(d.wind->patterns[0].surfaces[2].Cf, 0);
  int w1Loads = 0;
  for (const GeneratedLoad& l : d.wind->loads) {
    if (l.pattern == 1) {
      ++w1Loads;
      EXPECT_NE(l.surface, kWR);
    }
  }
  EXPECT_EQ(w1Loads, 4);  // two walls, the leeward face's two parts
}

// Snow over a slope above 60° (span 400, eave 300, ridge 700: β = atan(400/200) =
// 63.4349488°): μb = 0 and no snow load; snow guards keep it (μb = 1).
TEST(Derivation, SteepRoofSheds) {
  Figures f;
  f.spacing_cm = 300;
  f.snow = SnowFigures{50, 30, false};
  const FrameShape steep = Gable(400, 300, 700);
  Derivation d = Derive(f, steep, {});
  ASSERT_TRUE(d.snow);
  Near(d.snow->beta_deg, 63.4349488);
  EXPECT_EQ(d.snow->mu_b, 0);
  EXPECT_EQ(d.snow->w_N_per_m, 0);
  EXPECT_TRUE(d.snow->loads.empty());

  f.snow->guards = true;
  d = Derive(f, steep, {});
  EXPECT_EQ(d.snow->mu_b, 1);
  Near(d.snow->w_N_per_m, 30 * 50 * 3.0);  // 4500 N/m
  ASSERT_EQ(d.snow->loads.size(), 1u);

  // μb at the edges of its formula: 60° gives √cos 90° = 0, just below it a little.
  EXPECT_NEAR(SnowMuB(60, false), 0, 1e-8);
  Near(SnowMuB(59, false), std::sqrt(std::cos(88.5 * std::numbers::pi / 180)));
  EXPECT_EQ(SnowMuB(80, true), 1);
}

// Gf between 10 and 40 m is a straight line; Er uses Zb below it.
TEST(Derivation, GustFactorBetween10And40Metres) {
  // A gable of eave 900 and ridge 1500 cm: H = 12 m, class II:
  // Gf = 2.2 + (2.0 − 2.2) × (12 − 10)/30 = 2.18666667; Er = 1.7 × (12/350)^0.15 = 1.02498120.
  Figures f;
  f.spacing_cm = 600;
  f.wind = WindFigures{30, 2};
  const Derivation d = Derive(f, Gable(1200, 900, 1500), {});
  ASSERT_TRUE(d.wind);
  Near(d.wind->H_m, 12);
  Near(d.wind->Gf, 2.18666667);
  Near(d.wind->Er, 1.02498120);

  const struct {
    int cls;
    double H, Gf;
  } cases[] = {{1, 10, 2.0}, {1, 25, 1.9}, {1, 40, 1.8}, {2, 5, 2.2}, {3, 20, 2.36666667},
               {3, 60, 2.1}, {4, 10, 3.1}, {4, 25, 2.7}, {4, 40, 2.3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.cls) + " at " + std::to_string(c.H));
    Near(GustFactor(c.cls, c.H), c.Gf);
  }
}

// Rt on each branch. The frames' columns are at most 15 m long (T ≤ 0.45 s): on soil 2 and
// 3 they stay below Tc; on soil 1 (Tc = 0.4 s) a column over 13.33 m reaches the second.
TEST(Derivation, VibrationFactorBranches) {
  const SeismicWeight weight{100, 0, 0, false, 0};
  const struct {
    double h_cm;
    int soil;
    double T, Tc, Rt;
  } frames[] = {
      {350, 1, 0.105, 0.4, 1.0},
      {1300, 1, 0.39, 0.4, 1.0},
      // T = 0.45 ≥ Tc: Rt = 1 − 0.2 × (0.45/0.4 − 1)² = 1 − 0.2 × 0.015625 = 0.996875
      {1500, 1, 0.45, 0.4, 0.996875},
      {1500, 2, 0.45, 0.6, 1.0},
      {1500, 3, 0.45, 0.8, 1.0},
  };
  for (const auto& c : frames) {
    SCOPED_TRACE(std::to_string(c.h_cm) + " soil " + std::to_string(c.soil));
    const EarthquakeDerivation e =
        DeriveEarthquake({0.9, 0.3, c.soil}, Portal(800, c.h_cm), weight, 0);
    Near(e.T_s, c.T);
    Near(e.Tc_s, c.Tc);
    Near(e.Rt, c.Rt);
    Near(e.Ci, 0.9 * c.Rt * 0.3);
    Near(e.Q_kN, 0.9 * c.Rt * 0.3 * 100);
  }
  // The formula's third branch, beyond these frames, and its joins: 1 − 0.2·(2 − 1)² =
  // 0.8 = 1.6·Tc/2Tc at T = 2Tc.
  const struct {
    double T, Tc, Rt;
  } branches[] = {{0.4, 0.4, 1.0}, {0.7999999, 0.4, 0.8}, {0.8, 0.4, 0.8}, {1.0, 0.4, 0.64},
                  {2.0, 0.8, 0.64}};
  for (const auto& c : branches) {
    SCOPED_TRACE(c.T);
    EXPECT_NEAR(VibrationFactor(c.T, c.Tc), c.Rt, 1e-6);
  }
}

// W: the G and P loads, the self-weight, and 0.35 × the snow of pattern 1 (entered and
// generated) in a 多雪区域 only.
TEST(Derivation, EarthquakeWeight) {
  Figures f;
  f.spacing_cm = 600;
  f.snow = SnowFigures{100, 30, false};  // w = 30 × 100 × 6 = 18000 N/m; 108 kN over 6 m
  f.seismic = SeismicFigures{0.8, 0.2, 3};
  SeismicWeight weight{40, 3, 1.5, true, 10};
  Derivation d = Derive(f, Portal(600, 400), weight);
  ASSERT_TRUE(d.earthquake);
  // W = 40 + 3 + 1.5 + 0.35 × (10 + 108) = 44.5 + 41.3 = 85.8 kN; Ci = 0.8 × 0.2 = 0.16;
  // Q = 13.728 kN.
  Near(d.earthquake->snow_kN, 118);
  Near(d.earthquake->W_kN, 85.8);
  Near(d.earthquake->Q_kN, 13.728);
  ASSERT_EQ(d.earthquake->loads.size(), 1u);
  Near(d.earthquake->loads[0].fx, 13.728);
  Near(d.earthquake->loads[0].from_cm, 400);

  weight.heavy_snow = false;
  d = Derive(f, Portal(600, 400), weight);
  Near(d.earthquake->W_kN, 44.5);

  // Nothing on the roof: no weight, no shear, no load.
  d = Derive(Figures{std::nullopt, std::nullopt, std::nullopt, SeismicFigures{1, 0.2, 1}},
             Portal(600, 400), {});
  ASSERT_TRUE(d.earthquake);
  EXPECT_EQ(d.earthquake->Q_kN, 0);
  EXPECT_TRUE(d.earthquake->loads.empty());
}

// Every figure at both ends of its range passes; just outside either end, or no number,
// it is named; a spacing is missing only for snow and wind.
TEST(Derivation, FigureRanges) {
  const Figures good{600, SnowFigures{30, 20, true}, WindFigures{34, 3}, SeismicFigures{1, 0.2, 2}};
  ASSERT_EQ(ValidateFigures(good), std::nullopt);
  EXPECT_EQ(ValidateFigures(Figures{}), std::nullopt);

  // Which generators a refused figure stops: the spacing stops snow and wind.
  enum Stops { kSnowAndWind, kSnow, kWind, kQuake };
  const struct {
    Figure figure;
    Stops stops;
    void (*set)(Figures&, double);
  } figures[] = {
      {Figure::Spacing, kSnowAndWind, [](Figures& f, double v) { f.spacing_cm = v; }},
      {Figure::SnowDepth, kSnow, [](Figures& f, double v) { f.snow->d_cm = v; }},
      {Figure::SnowUnit, kSnow, [](Figures& f, double v) { f.snow->unit_N_per_m2_cm = v; }},
      {Figure::WindSpeed, kWind, [](Figures& f, double v) { f.wind->V0 = v; }},
      {Figure::WindClass, kWind, [](Figures& f, double v) { f.wind->class_ = static_cast<int>(v); }},
      {Figure::SeismicZ, kQuake, [](Figures& f, double v) { f.seismic->Z = v; }},
      {Figure::SeismicC0, kQuake, [](Figures& f, double v) { f.seismic->C0 = v; }},
      {Figure::SeismicSoil, kQuake, [](Figures& f, double v) { f.seismic->soil = static_cast<int>(v); }},
  };
  for (const auto& c : figures) {
    const Range r = RangeOf(c.figure);
    SCOPED_TRACE(std::to_string(r.min) + " to " + std::to_string(r.max));
    const bool whole = IsWholeFigure(c.figure);
    const double step = whole ? 1 : 0.001;
    for (double v : {r.min, r.max}) {
      Figures f = good;
      c.set(f, v);
      EXPECT_EQ(ValidateFigures(f), std::nullopt) << v;
    }
    std::vector<double> outside = {r.min - step, r.max + step};
    if (!whole) outside.push_back(std::nan(""));
    for (double v : outside) {
      Figures f = good;
      c.set(f, v);
      EXPECT_EQ(ValidateFigures(f), (FigureFault{c.figure, FigureFault::Kind::OutOfRange})) << v;
      // The generator refused makes nothing; the others still run.
      const Derivation d = Derive(f, Portal(600, 350), {});
      EXPECT_EQ(d.snow.has_value(), c.stops != kSnow && c.stops != kSnowAndWind) << v;
      EXPECT_EQ(d.wind.has_value(), c.stops != kWind && c.stops != kSnowAndWind) << v;
      EXPECT_EQ(d.earthquake.has_value(), c.stops != kQuake) << v;
    }
  }

  // The spacing: needed by snow and wind, not by the earthquake.
  const FigureFault missing{Figure::Spacing, FigureFault::Kind::Missing};
  EXPECT_EQ(ValidateFigures(Figures{std::nullopt, SnowFigures{30, 20}, std::nullopt, std::nullopt}),
            missing);
  EXPECT_EQ(ValidateFigures(Figures{std::nullopt, std::nullopt, WindFigures{30, 1}, std::nullopt}),
            missing);
  const Figures quakeOnly{std::nullopt, std::nullopt, std::nullopt, SeismicFigures{1, 0.2, 2}};
  EXPECT_EQ(ValidateFigures(quakeOnly), std::nullopt);
  // A figure out of range is named before the missing spacing.
  EXPECT_EQ(ValidateFigures(Figures{std::nullopt, SnowFigures{0, 20}, std::nullopt, std::nullopt}),
            (FigureFault{Figure::SnowDepth, FigureFault::Kind::OutOfRange}));
  const Derivation d = Derive(Figures{std::nullopt, SnowFigures{30, 20}, WindFigures{30, 1},
                                      SeismicFigures{1, 0.2, 2}},
                              Portal(600, 350), {51, 0, 0, false, 0});
  EXPECT_FALSE(d.snow);
  EXPECT_FALSE(d.wind);
  EXPECT_TRUE(d.earthquake);
}

}  // namespace
}  // namespace fremoa::derive
