// Loads a designer derives from a few figures of the building instead of typing them:
// the snow on the roof, the wind from the left and the earthquake's storey shear from the
// left. Figures and the frame's shape in, every intermediate value and the loads out; no
// text (the sheet, the results and the window word them).
//
// Units follow the building code's figures: cm for the spacing and the snow depth, N/m²
// for the velocity pressure, N/m for a surface's line load, m and s for the earthquake's
// period, kN for weights and shears. The loads made are in kN/m and kN.
//
// The names of the derivation's fields are the keys of the results file's "derivation"
// object (the wind's roughness class, a C++ keyword, is `class_` for the key "class").
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fremoa::derive {

// ---- the building's figures ---------------------------------------------------------

struct SnowFigures {
  double d_cm = 0;              // 垂直積雪量
  double unit_N_per_m2_cm = 0;  // 単位荷重 (20 in general regions)
  bool guards = false;          // 雪止め: the roof keeps its snow whatever its slope
  bool operator==(const SnowFigures&) const = default;
};

struct WindFigures {
  double V0 = 0;   // 基準風速, m/s
  int class_ = 0;  // 地表面粗度区分 1–4 (I–IV)
  bool operator==(const WindFigures&) const = default;
};

struct SeismicFigures {
  double Z = 0;   // 地震地域係数
  double C0 = 0;  // 標準せん断力係数
  int soil = 0;   // 地盤種別 1–3 (第1種–第3種)
  bool operator==(const SeismicFigures&) const = default;
};

// All optional: a generator runs when its figures are given.
struct Figures {
  std::optional<double> spacing_cm;  // 骨組の間隔 (負担幅): the width of building a frame carries
  std::optional<SnowFigures> snow;
  std::optional<WindFigures> wind;
  std::optional<SeismicFigures> seismic;
  bool Empty() const { return !spacing_cm && !snow && !wind && !seismic; }
  bool operator==(const Figures&) const = default;
};

// One figure, for saying which one is wrong.
enum class Figure {
  Spacing,
  SnowDepth,
  SnowUnit,
  SnowGuards,  // 0 or 1 in a file; a flag everywhere else
  WindSpeed,
  WindClass,
  SeismicZ,
  SeismicC0,
  SeismicSoil,
};

// The range a figure must lie in, both ends included.
struct Range {
  double min;
  double max;
  bool Holds(double v) const { return v >= min && v <= max; }  // false for NaN
};
inline constexpr Range kSpacingRange{10, 5000};
inline constexpr Range kSnowDepthRange{1, 1000};
inline constexpr Range kSnowUnitRange{20, 50};
inline constexpr Range kSnowGuardsRange{0, 1};
inline constexpr Range kWindSpeedRange{30, 46};
inline constexpr Range kWindClassRange{1, 4};
inline constexpr Range kSeismicZRange{0.7, 1.0};
inline constexpr Range kSeismicC0Range{0.2, 1.0};
inline constexpr Range kSeismicSoilRange{1, 3};
Range RangeOf(Figure figure);
// The roughness class, the soil and the snow guards are whole numbers.
bool IsWholeFigure(Figure figure);

struct FigureFault {
  enum class Kind {
    OutOfRange,  // `figure` lies outside RangeOf(figure) (or is no finite number)
    Missing,     // `figure` is needed and not given (the spacing, by snow and wind)
  };
  Figure figure;
  Kind kind;
  bool operator==(const FigureFault&) const = default;
};

// The first fault of the figures, in the order of the Figure enum; out-of-range figures
// before a missing spacing. Nothing when every given figure is in its range and the
// spacing is given where snow or wind needs it (the earthquake does not use it).
std::optional<FigureFault> ValidateFigures(const Figures& figures);

// ---- the frame -------------------------------------------------------------------

// What both frame types can say of themselves, cm. The portal's roof is flat: its ridge
// height is its eave height.
struct FrameShape {
  bool gable = false;
  double span_cm = 0;
  double eave_cm = 0;    // height of the eaves above the bases
  double ridge_cm = 0;   // the gable's ridge height; the portal's eave height
  double column_cm = 0;  // the columns' length h
  bool operator==(const FrameShape&) const = default;
};
// The roof's slope β in degrees: 0 for the portal, the rafters' rise over half the span
// for the gable.
double RoofSlopeDeg(const FrameShape& shape);

// What the earthquake's weight W is made of, beside the snow this room generates itself.
struct SeismicWeight {
  double GP_kN = 0;              // the vertical G and P loads on the beam or rafters, in total
  double self_roof_kN = 0;       // self-weight of the beam or rafters (0 when self-weight is off)
  double self_columns_kN = 0;    // self-weight of the upper half of both columns (likewise)
  bool heavy_snow = false;       // 多雪区域
  double entered_snow_kN = 0;    // the entered (not generated) S loads of pattern 1 on the roof
  bool operator==(const SeismicWeight&) const = default;
};

// ---- the loads made ----------------------------------------------------------------

enum class Generator { Snow, Wind, Earthquake };
// Where a load acts: the whole roof (the beam, or both rafters), one face of it (the
// gable's left or right rafter; the left or right half of the portal's beam), or a column.
enum class Member { Roof, LeftRoofFace, RightRoofFace, LeftColumn, RightColumn };
// The surface a load stands for. Snow is on the Roof; the earthquake on none.
enum class Surface { Roof, WindwardWall, LeewardWall, WindwardRoof, LeewardRoof, None };
enum class Form { Uniform, Point };
// Vertical: per horizontal metre, its extent along x from the left base. Horizontal: per
// vertical metre, its extent in height above the bases. A point load's extent is its place.
enum class Axis { Vertical, Horizontal };

struct GeneratedLoad {
  Generator generator;
  char caseLetter;  // 'S', 'W' or 'K'
  int pattern;      // from 1
  Member member;
  Surface surface;
  Form form;
  Axis axis;
  // The load's components, x to the right and y up: kN/m for a uniform load, kN for a
  // point load. The one across the axis is 0; the other is never 0 (nothing is made of a
  // load of no size).
  double fx = 0;
  double fy = 0;
  double from_cm = 0;
  double to_cm = 0;
};

// ---- the derivations -----------------------------------------------------------------

// w = unit × d × μb × spacing, on the whole roof, downward.
struct SnowDerivation {
  double d_cm = 0;
  double unit_N_per_m2_cm = 0;
  bool guards = false;
  double beta_deg = 0;
  double mu_b = 0;       // √cos(1.5β) for β ≤ 60°, 0 above, 1 with guards
  double w_N_per_m = 0;  // per horizontal metre
  double total_kN = 0;   // w over the span: the weight the earthquake counts in a 多雪区域
  std::vector<GeneratedLoad> loads;  // none when μb is 0
};

// The results file's names of the wind's surfaces: "windward_wall", "leeward_wall",
// "windward_roof", "leeward_roof"; "roof" and "" for the other two.
const char* SurfaceKey(Surface surface);

struct WindSurfaceValues {
  Surface surface;
  double Cpe = 0;
  double Cf = 0;         // Cpe − Cpi; positive toward the surface
  double w_N_per_m = 0;  // q × Cf × spacing
};

struct WindPattern {
  std::string name;  // "W1" … "W4"
  int number = 0;    // 1 … 4
  double Cpi = 0;
  // windward wall, leeward wall, windward roof, leeward roof
  std::vector<WindSurfaceValues> surfaces;
};

// q = 0.6·E·V0², E = Er²·Gf.
struct WindDerivation {
  double V0 = 0;
  int class_ = 0;
  double H_m = 0;     // mean of the eave and ridge heights (the eave for the portal)
  double Zb_m = 0;    // the class's figures
  double ZG_m = 0;
  double alpha = 0;
  double Er = 0;      // 1.7·(max(H, Zb)/ZG)^α
  double Gf10 = 0;    // Gf of the class for H ≤ 10 m and H ≥ 40 m
  double Gf40 = 0;
  double Gf = 0;
  double E = 0;
  double q_N_per_m2 = 0;
  double kz = 1;      // the windward wall's Cpe is 0.8·kz, with kz at its largest
  double theta_deg = 0;             // the windward roof face's slope
  std::vector<double> roof_Cpe;     // the windward roof face's one or two Cpe
  std::vector<WindPattern> patterns;  // W1, W2 and, with a second Cpe, W3, W4
  std::vector<GeneratedLoad> loads;   // pattern by pattern, surface by surface
};

// Q = Ci·W, Ci = Z·Rt·Ai·C0.
struct EarthquakeDerivation {
  double Z = 0;
  double C0 = 0;
  int soil = 0;
  double h_m = 0;   // column length
  double T_s = 0;   // 0.03·h
  double Tc_s = 0;
  double Rt = 0;
  double Ai = 1;
  double Ci = 0;
  // W and its parts: GP_kN + self_roof_kN + self_columns_kN + 0.35 × snow_kN in a 多雪区域.
  double GP_kN = 0;
  double self_roof_kN = 0;
  double self_columns_kN = 0;
  bool heavy_snow = false;
  double snow_kN = 0;  // pattern 1's snow on the roof, entered and generated
  double W_kN = 0;
  double Q_kN = 0;
  std::vector<GeneratedLoad> loads;  // the point load at the top of the left column
};

struct Derivation {
  std::optional<double> spacing_cm;
  std::optional<SnowDerivation> snow;
  std::optional<WindDerivation> wind;
  std::optional<EarthquakeDerivation> earthquake;
  // Every load made: snow, wind, earthquake, each in its own order.
  std::vector<GeneratedLoad> Loads() const;
};

// The parts, for callers that need one. The figures must be in their ranges.
double SnowMuB(double beta_deg, bool guards);
// The windward roof face's Cpe values for a slope θ (degrees, 0 to 90), first to second.
std::vector<double> WindwardRoofCpe(double theta_deg);
// Gf of a roughness class (1–4) at a height H (m).
double GustFactor(int roughnessClass, double H_m);
// Rt for a period T and the soil's Tc (s).
double VibrationFactor(double T_s, double Tc_s);

SnowDerivation DeriveSnow(const SnowFigures& snow, double spacing_cm, const FrameShape& shape);
WindDerivation DeriveWind(const WindFigures& wind, double spacing_cm, const FrameShape& shape);
// `generatedSnow_kN`: the total of the snow this room made (SnowDerivation::total_kN), 0
// without one.
EarthquakeDerivation DeriveEarthquake(const SeismicFigures& seismic, const FrameShape& shape,
                                      const SeismicWeight& weight, double generatedSnow_kN);

// Every generator whose figures are given. A generator whose figures ValidateFigures
// would refuse, or that lacks the spacing it needs, makes nothing: the caller validates
// at its edge (file, window) and tells the user.
Derivation Derive(const Figures& figures, const FrameShape& shape, const SeismicWeight& weight);

}  // namespace fremoa::derive
