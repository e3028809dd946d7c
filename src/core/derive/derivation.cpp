/*
 * Derives snow, wind and earthquake loads from a few site figures and the frame's outline. Derive
 * runs the parts whose figures are in range and silently leaves out the others; ValidateFigures is
 * the separate call that names the first fault. Snow comes before earthquake, because its total
 * enters the seismic weight. Each part records its intermediate values beside the loads made from
 * them, and Derivation::Loads joins the lists in the order snow, wind, earthquake. Positions are
 * in cm and load sizes in kN or kN/m, with downward and -x negative.
 */
#include "derive/derivation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace fremoa::derive {
namespace {

// Slopes come from atan of whole centimetres: a slope meant to be exactly on a boundary
// of a table (10°, 45°, 60°) must not fall off it by a rounding error.
constexpr double kSlopeTolerance = 1e-9;

double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }
double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The straight line through (x0, y0) and (x1, y1), at x.
double Between(double x, double x0, double y0, double x1, double y1) {
  // x0 and x1 must differ, or this divides by zero.
  return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

// A value on a polyline of (x, y) points, x rising, for x within it.
template <std::size_t N>
double OnTable(double x, const double (&xs)[N], const double (&ys)[N]) {
  // Outside the table the end values hold. This also catches a slope that rounding has put just
  // below the first x.
  if (x <= xs[0]) return ys[0];
  for (std::size_t i = 1; i < N; ++i) {
    if (x <= xs[i]) return Between(x, xs[i - 1], ys[i - 1], xs[i], ys[i]);
  }
  return ys[N - 1];
}

// The roughness classes' figures (Zb m, ZG m, α, Gf for H ≤ 10 m, Gf for H ≥ 40 m).
struct Roughness {
  double Zb, ZG, alpha, Gf10, Gf40;
};
constexpr Roughness kRoughness[4] = {
    {5, 250, 0.10, 2.0, 1.8},
    {5, 350, 0.15, 2.2, 2.0},
    {5, 450, 0.20, 2.5, 2.1},
    {10, 550, 0.27, 3.1, 2.3},
};
const Roughness& RoughnessOf(int roughnessClass) {
  // The class is clamped before indexing, so GustFactor, which can be called without validation,
  // stays inside the table: 0 reads the first row and 7 the last.
  return kRoughness[std::clamp(roughnessClass, 1, 4) - 1];
}

constexpr double kTc[3] = {0.4, 0.6, 0.8};  // s, soil 1 to 3

constexpr double kWindwardWallCpe = 0.8;  // × kz
constexpr double kLeewardWallCpe = -0.4;
constexpr double kLeewardRoofCpe = -0.5;
constexpr double kCpi[2] = {0.0, -0.2};
constexpr double kHeavySnowShare = 0.35;  // of the snow, in the earthquake's weight

bool SnowValid(const SnowFigures& s) {
  return kSnowDepthRange.Holds(s.d_cm) && kSnowUnitRange.Holds(s.unit_N_per_m2_cm);
}
bool WindValid(const WindFigures& w) {
  return kWindSpeedRange.Holds(w.V0) && kWindClassRange.Holds(w.class_);
}
bool SeismicValid(const SeismicFigures& s) {
  return kSeismicZRange.Holds(s.Z) && kSeismicC0Range.Holds(s.C0) && kSeismicSoilRange.Holds(s.soil);
}

GeneratedLoad Load(Generator generator, char letter, int pattern, Member member, Surface surface,
                   Form form, Axis axis, double size, double from, double to) {
  // One of fx and fy is set, chosen by the axis. from and to are measured along the span for a
  // vertical load and by height for a horizontal one; a point load has both equal.
  GeneratedLoad load{generator, letter, pattern, member, surface, form, axis};
  (axis == Axis::Vertical ? load.fy : load.fx) = size;
  load.from_cm = from;
  load.to_cm = to;
  return load;
}

}  // namespace

Range RangeOf(Figure figure) {
  switch (figure) {
    case Figure::Spacing: return kSpacingRange;
    case Figure::SnowDepth: return kSnowDepthRange;
    case Figure::SnowUnit: return kSnowUnitRange;
    case Figure::SnowGuards: return kSnowGuardsRange;
    case Figure::WindSpeed: return kWindSpeedRange;
    case Figure::WindClass: return kWindClassRange;
    case Figure::SeismicZ: return kSeismicZRange;
    case Figure::SeismicC0: return kSeismicC0Range;
    case Figure::SeismicSoil: return kSeismicSoilRange;
  }
  return {0, 0};
}

bool IsWholeFigure(Figure figure) {
  return figure == Figure::SnowGuards || figure == Figure::WindClass || figure == Figure::SeismicSoil;
}

// The order of the tests decides which fault is reported when there are several. A missing spacing
// comes last, after the range faults, and matters for snow and wind alone: earthquake figures need
// none.
std::optional<FigureFault> ValidateFigures(const Figures& f) {
  const auto outOfRange = [](Figure figure) {
    return FigureFault{figure, FigureFault::Kind::OutOfRange};
  };
  if (f.spacing_cm && !kSpacingRange.Holds(*f.spacing_cm)) return outOfRange(Figure::Spacing);
  if (f.snow) {
    if (!kSnowDepthRange.Holds(f.snow->d_cm)) return outOfRange(Figure::SnowDepth);
    if (!kSnowUnitRange.Holds(f.snow->unit_N_per_m2_cm)) return outOfRange(Figure::SnowUnit);
  }
  if (f.wind) {
    if (!kWindSpeedRange.Holds(f.wind->V0)) return outOfRange(Figure::WindSpeed);
    if (!kWindClassRange.Holds(f.wind->class_)) return outOfRange(Figure::WindClass);
  }
  if (f.seismic) {
    if (!kSeismicZRange.Holds(f.seismic->Z)) return outOfRange(Figure::SeismicZ);
    if (!kSeismicC0Range.Holds(f.seismic->C0)) return outOfRange(Figure::SeismicC0);
    if (!kSeismicSoilRange.Holds(f.seismic->soil)) return outOfRange(Figure::SeismicSoil);
  }
  if ((f.snow || f.wind) && !f.spacing_cm) {
    return FigureFault{Figure::Spacing, FigureFault::Kind::Missing};
  }
  return std::nullopt;
}

double RoofSlopeDeg(const FrameShape& shape) {
  if (!shape.gable || shape.span_cm <= 0) return 0;
  // The rise is taken over half the span: a span of 800 cm with the ridge 400 cm above the eave
  // gives 45°.
  return Degrees(std::atan2(shape.ridge_cm - shape.eave_cm, shape.span_cm / 2));
}

const char* SurfaceKey(Surface surface) {
  switch (surface) {
    case Surface::WindwardWall: return "windward_wall";
    case Surface::LeewardWall: return "leeward_wall";
    case Surface::WindwardRoof: return "windward_roof";
    case Surface::LeewardRoof: return "leeward_roof";
    case Surface::Roof: return "roof";
    case Surface::None: return "";
  }
  return "";
}

std::vector<GeneratedLoad> Derivation::Loads() const {
  std::vector<GeneratedLoad> all;
  if (snow) all.insert(all.end(), snow->loads.begin(), snow->loads.end());
  if (wind) all.insert(all.end(), wind->loads.begin(), wind->loads.end());
  if (earthquake) all.insert(all.end(), earthquake->loads.begin(), earthquake->loads.end());
  return all;
}

// ---- snow ------------------------------------------------------------------------

double SnowMuB(double beta_deg, bool guards) {
  // Guards are tested first, so they give the full factor at whatever slope.
  if (guards) return 1.0;
  if (beta_deg > 60.0 + kSlopeTolerance) return 0.0;
  // At 30° this is √cos 45° ≈ 0.84. Near 60° the cosine can round to slightly below zero, and the
  // max keeps sqrt from returning NaN.
  return std::sqrt(std::max(0.0, std::cos(Radians(1.5 * beta_deg))));
}

SnowDerivation DeriveSnow(const SnowFigures& snow, double spacing_cm, const FrameShape& shape) {
  SnowDerivation d;
  d.d_cm = snow.d_cm;
  d.unit_N_per_m2_cm = snow.unit_N_per_m2_cm;
  d.guards = snow.guards;
  d.beta_deg = RoofSlopeDeg(shape);
  d.mu_b = SnowMuB(d.beta_deg, snow.guards);
  // Example: 30 cm of snow at 20 N/m² per cm, μb 1 and a spacing of 300 cm give 1800 N/m. The load
  // is spread over the horizontal span, not the slope length, so a span of 8 m totals 14.4 kN.
  d.w_N_per_m = snow.unit_N_per_m2_cm * snow.d_cm * d.mu_b * (spacing_cm / 100.0);
  d.total_kN = d.w_N_per_m * (shape.span_cm / 100.0) / 1000.0;
  // A roof too steep to hold snow gets no load entry, though the derived figures are still
  // returned.
  if (d.w_N_per_m > 0) {
    d.loads.push_back(Load(Generator::Snow, 'S', 1, Member::Roof, Surface::Roof, Form::Uniform,
                           Axis::Vertical, -d.w_N_per_m / 1000.0, 0, shape.span_cm));
  }
  return d;
}

// ---- wind ------------------------------------------------------------------------

std::vector<double> WindwardRoofCpe(double theta) {
  if (theta < 10.0 - kSlopeTolerance) return {-1.0};
  // The tolerance keeps a slope of exactly 10° or 45° in this branch despite rounding. At 20° the
  // pair is -0.65 and 0.1.
  if (theta <= 45.0 + kSlopeTolerance) {
    static constexpr double xs[] = {10, 30, 45};
    static constexpr double suction[] = {-1.0, -0.3, 0.0};
    static constexpr double pressure[] = {0.0, 0.2, 0.4};
    return {OnTable(theta, xs, suction), OnTable(theta, xs, pressure)};
  }
  // Capped at 90° so that the line is not extended past its end; 60° gives 0.4 + 0.4 × 15/45 ≈
  // 0.53.
  return {Between(std::min(theta, 90.0), 45, 0.4, 90, 0.8)};
}

double GustFactor(int roughnessClass, double H_m) {
  const Roughness& r = RoughnessOf(roughnessClass);
  if (H_m <= 10.0) return r.Gf10;
  if (H_m >= 40.0) return r.Gf40;
  // Class 3 at 25 m lies halfway between 2.5 and 2.1, which gives 2.3.
  return Between(H_m, 10, r.Gf10, 40, r.Gf40);
}

WindDerivation DeriveWind(const WindFigures& wind, double spacing_cm, const FrameShape& shape) {
  const Roughness& r = RoughnessOf(wind.class_);
  WindDerivation d;
  d.V0 = wind.V0;
  d.class_ = wind.class_;
  // A gable counts at the mean of eave and ridge, so 400 and 600 cm give 5 m; otherwise the eave
  // height is used.
  d.H_m = (shape.gable ? (shape.eave_cm + shape.ridge_cm) / 2.0 : shape.eave_cm) / 100.0;
  d.Zb_m = r.Zb;
  d.ZG_m = r.ZG;
  d.alpha = r.alpha;
  // Heights below Zb are raised to Zb, so a low frame gets no further reduction. Class 3 at 5 m
  // gives Er ≈ 0.69.
  d.Er = 1.7 * std::pow(std::max(d.H_m, r.Zb) / r.ZG, r.alpha);
  d.Gf10 = r.Gf10;
  d.Gf40 = r.Gf40;
  d.Gf = GustFactor(wind.class_, d.H_m);
  d.E = d.Er * d.Er * d.Gf;
  // Continuing with Gf 2.5, E is about 1.19, and V0 = 34 m/s gives about 828 N/m².
  d.q_N_per_m2 = 0.6 * d.E * wind.V0 * wind.V0;
  d.theta_deg = RoofSlopeDeg(shape);
  d.roof_Cpe = WindwardRoofCpe(d.theta_deg);

  const double spacing_m = spacing_cm / 100.0;
  const double half = shape.span_cm / 2.0;
  // A roof face has a horizontal side only where it rises.
  const bool faceRises = shape.ridge_cm > shape.eave_cm;
  // Cpi varies fastest: W1 and W2 share the first roof coefficient with Cpi 0 and -0.2, and W3 and
  // W4 take the second if there is one.
  for (double roofCpe : d.roof_Cpe) {
    for (double Cpi : kCpi) {
      WindPattern p;
      // Numbers start at 1 and follow from the patterns already stored, so p must be pushed once
      // at the end of each pass.
      p.number = static_cast<int>(d.patterns.size()) + 1;
      p.name = "W" + std::to_string(p.number);
      p.Cpi = Cpi;
      const std::pair<Surface, double> cpes[] = {{Surface::WindwardWall, kWindwardWallCpe * d.kz},
                                                 {Surface::LeewardWall, kLeewardWallCpe},
                                                 {Surface::WindwardRoof, roofCpe},
                                                 {Surface::LeewardRoof, kLeewardRoofCpe}};
      for (const auto& [surface, Cpe] : cpes) {
        // A negative inside coefficient adds to pressure and eases suction: the leeward wall goes
        // from -0.4 to -0.2 when Cpi is -0.2.
        const double Cf = Cpe - Cpi;
        p.surfaces.push_back({surface, Cpe, Cf, d.q_N_per_m2 * Cf * spacing_m});
      }
      // Each surface's load, positive toward the surface: the windward side faces -x, the
      // leeward side +x, and both roof faces look up.
      for (const WindSurfaceValues& s : p.surfaces) {
        const double w = s.w_N_per_m / 1000.0;
        // Cf can be exactly 0, for example at 10° with the pressure coefficient and Cpi 0. The
        // surface stays listed in the pattern, but no empty load is made.
        if (w == 0) continue;
        const auto add = [&](Member m, Axis axis, double size, double from, double to) {
          d.loads.push_back(Load(Generator::Wind, 'W', p.number, m, s.surface, Form::Uniform, axis,
                                 size, from, to));
        };
        switch (s.surface) {
          case Surface::WindwardWall:
            add(Member::LeftColumn, Axis::Horizontal, w, 0, shape.column_cm);
            break;
          case Surface::LeewardWall:
            // Suction makes w negative, so -w points to +x and the leeward wall is pulled the same
            // way as the windward wall is pushed.
            add(Member::RightColumn, Axis::Horizontal, -w, 0, shape.column_cm);
            break;
          case Surface::WindwardRoof:
            // Pressure acts at right angles to the sloping face. The same w over its horizontal
            // and its vertical projection adds up to that force, so no sine or cosine is needed.
            // Suction flips the sign and lifts the roof.
            add(Member::LeftRoofFace, Axis::Vertical, -w, 0, half);
            if (faceRises) add(Member::LeftRoofFace, Axis::Horizontal, w, shape.eave_cm, shape.ridge_cm);
            break;
          case Surface::LeewardRoof:
            add(Member::RightRoofFace, Axis::Vertical, -w, half, shape.span_cm);
            if (faceRises) add(Member::RightRoofFace, Axis::Horizontal, -w, shape.eave_cm, shape.ridge_cm);
            break;
          default:
            break;
        }
      }
      d.patterns.push_back(std::move(p));
    }
  }
  return d;
}

// ---- earthquake ------------------------------------------------------------------

double VibrationFactor(double T, double Tc) {
  if (T < Tc) return 1.0;
  if (T < 2.0 * Tc) {
    const double r = T / Tc - 1.0;
    return 1.0 - 0.2 * r * r;
  }
  return 1.6 * Tc / T;
}

// generatedSnow_kN is the total from DeriveSnow, or 0; it is added to the snow entered by hand.
EarthquakeDerivation DeriveEarthquake(const SeismicFigures& seismic, const FrameShape& shape,
                                      const SeismicWeight& weight, double generatedSnow_kN) {
  EarthquakeDerivation d;
  d.Z = seismic.Z;
  d.C0 = seismic.C0;
  d.soil = seismic.soil;
  d.h_m = shape.column_cm / 100.0;
  // A 4 m column gives 0.12 s, far below the shortest Tc of 0.4 s. Rt falls below 1 only for
  // columns above about 13.3 m.
  d.T_s = 0.03 * d.h_m;
  d.Tc_s = kTc[std::clamp(seismic.soil, 1, 3) - 1];
  d.Rt = VibrationFactor(d.T_s, d.Tc_s);
  d.Ai = 1.0;
  d.Ci = d.Z * d.Rt * d.Ai * d.C0;
  d.GP_kN = weight.GP_kN;
  d.self_roof_kN = weight.self_roof_kN;
  d.self_columns_kN = weight.self_columns_kN;
  d.heavy_snow = weight.heavy_snow;
  d.snow_kN = weight.entered_snow_kN + generatedSnow_kN;
  // Snow is recorded in snow_kN in either case but weighs in only when heavy_snow is set: 20 kN
  // then adds 7 kN.
  d.W_kN = d.GP_kN + d.self_roof_kN + d.self_columns_kN +
           (d.heavy_snow ? kHeavySnowShare * d.snow_kN : 0.0);
  d.Q_kN = d.Ci * d.W_kN;
  if (d.Q_kN != 0) {
    // The whole force acts as one push toward +x at the top of the left column. With Ci 0.2 and W
    // 50 kN it is 10 kN.
    d.loads.push_back(Load(Generator::Earthquake, 'K', 1, Member::LeftColumn, Surface::None,
                           Form::Point, Axis::Horizontal, d.Q_kN, shape.column_cm,
                           shape.column_cm));
  }
  return d;
}

// Safe to call with incomplete input in the sense that a missing or out-of-range group leaves its
// result empty instead of raising an error.
Derivation Derive(const Figures& figures, const FrameShape& shape, const SeismicWeight& weight) {
  Derivation d;
  const bool spacingValid = figures.spacing_cm && kSpacingRange.Holds(*figures.spacing_cm);
  if (spacingValid) d.spacing_cm = figures.spacing_cm;
  if (figures.snow && spacingValid && SnowValid(*figures.snow)) {
    d.snow = DeriveSnow(*figures.snow, *figures.spacing_cm, shape);
  }
  if (figures.wind && spacingValid && WindValid(*figures.wind)) {
    d.wind = DeriveWind(*figures.wind, *figures.spacing_cm, shape);
  }
  if (figures.seismic && SeismicValid(*figures.seismic)) {
    // Uses the snow result from above, so the snow step must run first. Without valid snow figures
    // or spacing the earthquake is still derived, with a generated snow weight of 0.
    d.earthquake = DeriveEarthquake(*figures.seismic, shape, weight, d.snow ? d.snow->total_kN : 0.0);
  }
  return d;
}

}  // namespace fremoa::derive
