/*
 * Keeps the state shared by the portal and gable frames and does the work that does not depend on
 * the frame's form. Lengths are whole centimetres, and the loads sit in three parallel arrays
 * (load, case, pattern) filled from the front up to FLoadCount. A change of size goes through a
 * setter, which clamps the loads and calls a virtual hook; Calculate then clears the moment lists
 * and hands over to the frame's Compute. Loads derived from FFigures are built on demand, cached,
 * and numbered after the entered ones. Reactions come from the exact moment field, while
 * LargestMoment also reads the lists, so Calculate has to run after a change before it is asked.
 */
#include "model/baseramen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "model/derived_loads.h"
#include "platform/errors.h"

namespace fremoa {

// ResetDefaults reaches the virtual LoadsReplaced through ClearLoads. During base construction
// that call stops at the base version, so a derived frame's own fields must start out matching the
// defaults set there, such as a width of 100.
TBaseRamen::TBaseRamen() : FKindName("BaseRamen") { ResetDefaults(); }

TBaseRamen::~TBaseRamen() = default;

// Pulls both points of each entered load back onto its member. With a beam limit of 400, a load
// from 350 to 450 becomes 350 to 400, and one lying wholly beyond the end collapses to a single
// point.
void TBaseRamen::ClampLoads() {
  for (int i = 0; i < FLoadCount; ++i) {
    TLoadObject& load = LoadAt(i);
    for (int p = 0; p < 2; ++p) {
      if (load.Getpoint(p) < 0) load.SetPoint(p, 0);
    }
    // Column loads are limited by FHeight here, not by FColumnLength, so a frame where the two
    // differ needs its own override.
    const int limit = load.GetPosition() == TLoadObject::kBeam ? FWidth : FHeight;
    for (int p = 0; p < 2; ++p) {
      if (load.Getpoint(p) > limit) load.SetPoint(p, limit);
    }
  }
}

// Clamps last, so the limits are those of the dimensions the two hooks leave behind. The setters
// work the other way round, clamping before their hook.
void TBaseRamen::ApplyGeometryRules() {
  HeightChanged();
  WidthChanged();
  ClampLoads();
}

void TBaseRamen::Calculate() {
  // Entries that Compute does not write read 0 afterwards instead of keeping the previous result.
  FBeamMoments.fill(0.0f);
  FRightColumnMoments.fill(0.0f);
  FLeftBeamMoments.fill(0.0f);
  FLeftColumnMoments.fill(0.0f);
  FSpareValues1.fill(0.0f);
  FSpareValues2.fill(0.0f);
  FSpareValues3.fill(0.0f);
  // One point per 5 cm begun. The lists are sized for the longest members; whatever the
  // lengths hold, the counts never reach past them.
  const auto points = [](int length, int most) {
    // A length of 103 gives 20 + 1 = 21 points, the last at 100 cm. A length of 100 gives 20, the
    // last at 95 cm, so the member's far end is not among the points.
    const int n = length / 5 + (length % 5 > 0 ? 1 : 0);
    return std::clamp(n, 0, most);
  };
  FBeamPoints = points(FBeamLength, kMaxBeamPoints);
  FColumnPoints = points(FColumnLength, kMaxColumnPoints);
  Compute();
}

namespace {

class ZeroField : public TBaseRamen::MomentField {
 public:
  double At(int, double) const override { return 0.0; }
};

}  // namespace

std::unique_ptr<TBaseRamen::MomentField> TBaseRamen::ExactMoments() const {
  return std::make_unique<ZeroField>();
}

// Builds a whole field for one value. To read many points, call ExactMoments once and use At on
// the result.
double TBaseRamen::MomentAt(int list, double x) const { return ExactMoments()->At(list, x); }

std::vector<double> TBaseRamen::LoadPointsOn(int) const { return {}; }

// Entered loads come first, then derived ones; a load for which ForceOf has no value is left out.
// Self weight is not included, and SupportReactions adds it separately.
std::vector<TBaseRamen::AppliedForce> TBaseRamen::AppliedForces() const {
  std::vector<AppliedForce> forces;
  for (int n = 0; n < FLoadCount; ++n) {
    const TLoadObject& load = *FLoads[static_cast<std::size_t>(n)];
    if (const std::optional<AppliedForce> f = ForceOf(load, LoadSize(load))) forces.push_back(*f);
  }
  const std::shared_ptr<const DerivedLoads> derived = Derived();
  for (const DerivedLoad& d : derived->loads) {
    if (const std::optional<AppliedForce> f = ForceOf(d.load, LoadSize(d.load))) forces.push_back(*f);
  }
  return forces;
}

std::optional<TBaseRamen::AppliedForce> TBaseRamen::ForceOf(const TLoadObject&, double) const {
  return std::nullopt;
}

std::unique_ptr<TBaseRamen::MomentField> TBaseRamen::LoadMoments(const TLoadObject&, double) const {
  return std::make_unique<ZeroField>();
}

// ---- derived loads -----------------------------------------------------------------

derive::FrameShape TBaseRamen::DerivationShape() const {
  derive::FrameShape shape;
  // A level roof: eave and ridge are both at FHeight. A frame with a rise overrides this.
  shape.gable = false;
  shape.span_cm = FWidth;
  shape.eave_cm = FHeight;
  shape.ridge_cm = FHeight;
  shape.column_cm = FColumnLength;
  return shape;
}

// Sums vertical load for the derivation from the entered loads alone. It must not use
// AppliedForces, because that calls Derived, which calls back here.
derive::SeismicWeight TBaseRamen::DerivationWeight() const {
  derive::SeismicWeight w;
  for (int i = 0; i < FLoadCount; ++i) {
    const TLoadObject& load = *FLoads[static_cast<std::size_t>(i)];
    if (load.GetPosition() != TLoadObject::kBeam) continue;
    const LoadCase c = FLoadCases[static_cast<std::size_t>(i)];
    const bool permanent = c == LoadCase::G || c == LoadCase::P;
    // A snow load counts with pattern 1; its other patterns are skipped so that alternatives of
    // the same snow are not added together.
    const bool snow = c == LoadCase::S && GetLoadPattern(i) == 1;
    if (!permanent && !snow) continue;
    const std::optional<AppliedForce> f = ForceOf(load, LoadSize(load));
    if (!f) continue;
    (permanent ? w.GP_kN : w.entered_snow_kN) += -f->fy;  // downward counts
  }
  if (const std::optional<SelfWeightLoad> sw = SelfWeight()) {
    w.self_roof_kN = sw->roof * FWidth * 0.01;
    // The upper half of each of the two columns.
    w.self_columns_kN = sw->column * FColumnLength * 0.01;
  }
  w.heavy_snow = FHeavySnow;
  return w;
}

// Refusing every generated load is the default, so a frame gets derived loads once it overrides
// this.
bool TBaseRamen::DerivedLoadForm(const derive::GeneratedLoad&, TLoadObject&) const { return false; }

// Returns the derived loads, recomputing them when the figures, the shape or the weight differ
// from those they were built with. Since the comparison is by value, setters need not invalidate
// anything, but any new input to the derivation must join the key.
std::shared_ptr<const DerivedLoads> TBaseRamen::Derived() const {
  static const std::shared_ptr<const DerivedLoads> none = std::make_shared<const DerivedLoads>();
  if (FFigures.Empty()) return none;
  const derive::FrameShape shape = DerivationShape();
  const derive::SeismicWeight weight = DerivationWeight();
  if (FDerivedCache && FDerivedCache->figures == FFigures && FDerivedCache->shape == shape &&
      FDerivedCache->weight == weight) {
    return FDerivedCache->value;
  }
  auto made = std::make_shared<DerivedLoads>();
  made->derivation = derive::Derive(FFigures, shape, weight);
  for (const derive::GeneratedLoad& g : made->derivation.Loads()) {
    DerivedLoad d;
    d.source = g;
    d.loadCase = GeneratorCase(g.generator);
    d.pattern = g.pattern;
    // Loads the frame cannot carry in its own form are dropped, so this list can be shorter than
    // derivation.Loads().
    if (DerivedLoadForm(g, d.load)) made->loads.push_back(std::move(d));
  }
  FDerivedCache = DerivedCache{FFigures, shape, weight, made};
  return made;
}

int TBaseRamen::GetDerivedCount() const {
  if (FFigures.Empty()) return 0;
  return static_cast<int>(Derived()->loads.size());
}

namespace {
// Takes the index j among the derived loads and adds the entered count back for the message. With
// 3 entered and 2 derived loads, number 5 arrives as j = 2 and is reported as 5.
const DerivedLoad& DerivedAt(const DerivedLoads& d, int j, int entered) {
  if (j < 0 || static_cast<std::size_t>(j) >= d.loads.size()) {
    throw IndexError("荷重の番号 " + std::to_string(j + entered) + " は範囲外です（荷重は入力 " + std::to_string(entered) +
                     " 個、算定 " + std::to_string(d.loads.size()) + " 個）。");
  }
  return d.loads[static_cast<std::size_t>(j)];
}
}  // namespace

const TLoadObject& TBaseRamen::GetAnyLoad(int i) const {
  if (i >= 0 && i < FLoadCount) return *FLoads[static_cast<std::size_t>(i)];
  // The cache holds the derivation the reference points into.
  return DerivedAt(*Derived(), i - FLoadCount, FLoadCount).load;
}

LoadCase TBaseRamen::GetAnyLoadCase(int i) const {
  if (i >= 0 && i < FLoadCount) return FLoadCases[static_cast<std::size_t>(i)];
  return DerivedAt(*Derived(), i - FLoadCount, FLoadCount).loadCase;
}

int TBaseRamen::GetAnyLoadPattern(int i) const {
  if (i >= 0 && i < FLoadCount) return GetLoadPattern(i);
  return DerivedAt(*Derived(), i - FLoadCount, FLoadCount).pattern;
}

std::string TBaseRamen::ListMemberName(int list) const {
  switch (list) {
    case kListBeam: return "梁";
    case kListRightColumn: return "右柱";
    case kListLeftColumn: return "左柱";
    default: return "";
  }
}

std::string TBaseRamen::ListStartName(int list) const {
  // Column lists start at the column head here. A frame whose ColumnListsFromBase is true must
  // override this as well, or the name and the positions disagree.
  return list == kListBeam || list == kListLeftBeam ? "左端" : "柱頭";
}

void TBaseRamen::DescribeLoad(const TLoadObject& load, std::string& member,
                              std::string& direction) const {
  member = load.GetPosition() == TLoadObject::kBeam ? "梁"
           : load.GetPosition() == TLoadObject::kLeftColumn ? "左柱" : "右柱";
  direction = "";
}

std::vector<std::string> TBaseRamen::ConventionLines() const { return {}; }

int TBaseRamen::ListMemberLength(int list) const {
  return list == kListBeam || list == kListLeftBeam ? FBeamLength : FColumnLength;
}

TBaseRamen::Extreme TBaseRamen::LargestMoment(int list) const {
  return LargestMoment(list, *ExactMoments());
}

TBaseRamen::Extreme TBaseRamen::LargestMoment(int list, const MomentField& moments) const {
  Extreme best;
  const auto consider = [&best](double value, double at) {
    // The comparison is strict, so of two equal sizes the first one met stays, and an all-zero
    // member gives the default Extreme. The sign of the value is kept.
    if (std::fabs(value) > std::fabs(best.value)) best = {value, at};
  };
  // The 5 cm points as the list holds them, then the exact values at both ends and
  // under every point load.
  const float* values = nullptr;
  int count = 0;
  switch (list) {
    case kListBeam: values = FBeamMoments.data(), count = FBeamPoints; break;
    case kListLeftBeam: values = FLeftBeamMoments.data(), count = FBeamPoints; break;
    case kListRightColumn: values = FRightColumnMoments.data(), count = FColumnPoints; break;
    case kListLeftColumn: values = FLeftColumnMoments.data(), count = FColumnPoints; break;
    default: return best;
  }
  for (int j = 0; j < count; ++j) consider(values[j], 5.0 * j);
  const double length = ListMemberLength(list);
  consider(moments.At(list, 0.0), 0.0);
  consider(moments.At(list, length), length);
  for (double at : LoadPointsOn(list)) {
    // Positions off the member are ignored.
    if (at >= 0.0 && at <= length) consider(moments.At(list, at), at);
  }
  return best;
}

TBaseRamen::Reactions TBaseRamen::SupportReactions() const {
  return SupportReactions(*ExactMoments());
}

TBaseRamen::Reactions TBaseRamen::SupportReactions(const MomentField& moments) const {
  Reactions r;
  // The thrust from the column's moment just above its pinned base: M(y) = -H y there,
  // with y in m above the base.
  const double column = FColumnLength;
  const double step = 0.001;  // cm
  // Takes the slope over the last 0.001 cm, which is 0.00001 m. For H = 10 kN the moment goes from
  // 0 to -0.0001 kNm, and -(-0.0001) / 0.00001 gives 10 back. The base is at position 0 or at the
  // column length, depending on which end the list starts from.
  const auto thrust = [&](int list) {
    const bool fromBase = ColumnListsFromBase();
    const double base = moments.At(list, fromBase ? 0.0 : column);
    const double above = moments.At(list, fromBase ? step : column - step);
    return -(above - base) / (step * 0.01);
  };
  r.Ha = thrust(kListLeftColumn);
  r.He = thrust(kListRightColumn);
  // The vertical reactions from the moments about the left base.
  double sumFy = 0.0, momentA = 0.0;
  const double l = FWidth * 0.01;
  std::vector<AppliedForce> forces = AppliedForces();
  if (const std::optional<SelfWeightLoad> w = SelfWeight()) {
    // The roof over the whole span, each column's weight down its axis.
    const double h = FColumnLength * 0.01;
    // The roof weight is per metre of span, so its resultant acts at mid-span. The height given
    // does not matter for a purely vertical force.
    forces.push_back({0.0, -w->roof * l, l / 2, h});
    forces.push_back({0.0, -w->column * h, 0.0, h / 2});
    forces.push_back({0.0, -w->column * h, l, h / 2});
  }
  for (const AppliedForce& f : forces) {
    sumFy += f.fy;
    momentA += f.x * f.fy - f.y * f.fx;
  }
  // Moments about the left base must cancel. For 12 kN downward at x = 2 m on a 6 m span, momentA
  // is -24, Ve is 4 and Va is 12 - 4 = 8. A zero span skips the division.
  r.Ve = l > 0.0 ? -momentA / l : 0.0;
  r.Va = -sumFy - r.Ve;
  return r;
}

double TBaseRamen::SectionWeight(const Tkouzai& section) {
  // The table value as the table writes it: the model holds it in single precision.
  char text[32];
  // Seven significant digits bring back the decimal figure: 21.3 held as a float widens to
  // 21.2999992..., prints as 21.3 and is read back as that. The factor after it turns kg/m into
  // kN/m.
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(section.getState("W")));
  return std::strtod(text, nullptr) * kGravity / 1000.0;
}

std::optional<TBaseRamen::SelfWeightLoad> TBaseRamen::SelfWeight() const {
  if (!FCheckSettings.selfWeight || !HasSections()) return std::nullopt;
  SelfWeightLoad w;
  w.beam = SectionWeight(FBeam);
  w.column = SectionWeight(FColumn);
  // A rafter's length over its run (1 for the portal's level beam, whose rise is 0).
  const double run = FWidth * 0.005;
  const double rise = (static_cast<double>(FHeight) - FColumnLength) * 0.01;
  // Spreads the rafter's weight over its horizontal run. With width 800, height 600 and column
  // 300, run is 4 m, rise 3 m and the rafter 5 m, so the roof weighs 5 / 4 = 1.25 times the beam's
  // weight per metre.
  w.roof = run > 0.0 && rise != 0.0 ? w.beam * (std::hypot(run, rise) / run) : w.beam;
  return w;
}

TLoadObject TBaseRamen::SelfWeightBeamLoad() const {
  std::string line;
  const SelfWeightLoad w = SelfWeight().value_or(SelfWeightLoad{});
  // The load line takes whole numbers, so the size is rounded to thousandths of a kN/m: 0.2089
  // becomes 209.
  MakeLoadLine(kSelfWeightName, TLoadObject::kDistributed, {static_cast<int>(std::lround(w.roof * 1000.0))},
               {0, FWidth}, TLoadObject::kBeam, line);
  TLoadObject load;
  load.SetStrings(line);
  return load;
}

void TBaseRamen::GetSelfWeightExpressions(std::string& text) {
  const std::optional<SelfWeightLoad> w = SelfWeight();
  if (!w) {
    text.clear();
    return;
  }
  const TLoadObject load = SelfWeightBeamLoad();
  // Passes the unrounded weight as the size, so the rounding in the load line does not reach the
  // expressions.
  LoadExpressions(&load, w->roof, text);
}

void TBaseRamen::LoadExpressions(const TLoadObject*, double, std::string& text) { text.clear(); }

void TBaseRamen::SetHeight(int v) {
  // A value out of range is ignored without notice and the old one stays; the other three
  // dimension setters do the same.
  if (v < kMinLength || v > kMaxHeight) return;
  FHeight = v;
  ClampLoads();
  HeightChanged();
}

void TBaseRamen::SetWidth(int v) {
  if (v < kMinLength || v > kMaxWidth) return;
  FWidth = v;
  ClampLoads();
  WidthChanged();
}

void TBaseRamen::SetBeamLength(int v) {
  if (v < kMinLength || v > kMaxBeamLength) return;
  FBeamLength = v;
  ClampLoads();
  BeamLengthChanged();
}

void TBaseRamen::SetColumnLength(int v) {
  if (v < kMinLength || v > kMaxColumnLength) return;
  FColumnLength = v;
  ClampLoads();
  ColumnLengthChanged();
}

void TBaseRamen::SetBeam(const Tkouzai& section) { FBeam.Assign(section); }

void TBaseRamen::SetColumn(const Tkouzai& section) { FColumn.Assign(section); }

void TBaseRamen::GetBeamName(std::string& text) const { text = FBeam.getName(); }

void TBaseRamen::GetColumnName(std::string& text) const { text = FColumn.getName(); }

// Gives "none" for a bad index, where GetLoad throws.
void TBaseRamen::GetLoadName(int i, std::string& text) const {
  if (i < 0 || i >= FLoadCount) {
    text = "none";
    return;
  }
  text = FLoads[static_cast<std::size_t>(i)]->Getname();
}

const TLoadObject& TBaseRamen::GetLoad(int i) const {
  if (i < 0 || i >= FLoadCount) {
    throw IndexError("荷重の番号 " + std::to_string(i) + " は範囲外です（荷重は " +
                     std::to_string(FLoadCount) + " 個）。");
  }
  return *FLoads[static_cast<std::size_t>(i)];
}

bool TBaseRamen::AddLoad(TLoadObject& load) { return AddLoad(load, LoadCase::None); }

namespace {
void CheckPattern(int pattern) {
  if (pattern < 1 || pattern > kMaxLoadPattern) {
    throw IndexError("パターン番号 " + std::to_string(pattern) + " は範囲外です（1 から " +
                     std::to_string(kMaxLoadPattern) + " まで）。");
  }
}
}  // namespace

// A bad pattern throws even when the frame is full; a full frame returns false and changes
// nothing.
bool TBaseRamen::AddLoad(TLoadObject& load, LoadCase loadCase, int pattern) {
  CheckPattern(pattern);
  if (FLoadCount >= kMaxLoads) return false;
  auto copy = std::make_unique<TLoadObject>();
  // The frame owns a copy made through the load's strings, so the clamping below leaves the
  // caller's object as it was.
  copy->SetStrings(load.GetStrings());
  FLoads[static_cast<std::size_t>(FLoadCount)] = std::move(copy);
  FLoadCases[static_cast<std::size_t>(FLoadCount)] = loadCase;
  FLoadPatterns[static_cast<std::size_t>(FLoadCount)] = pattern;
  ++FLoadCount;
  ClampLoads();
  return true;
}

void TBaseRamen::DeleteLoad(int i) {
  if (i < 0 || i >= FLoadCount) return;
  const auto first = FLoads.begin() + i;
  const auto end = FLoads.begin() + FLoadCount;
  // Deleting the first of A, B, C leaves empty, B, C, which rotates to B, C, empty. Cases and
  // patterns must rotate over the same range, or the remaining loads take on each other's.
  first->reset();
  std::rotate(first, first + 1, end);  // the freed slot moves behind the last load
  const auto firstCase = FLoadCases.begin() + i;
  std::rotate(firstCase, firstCase + 1, FLoadCases.begin() + FLoadCount);
  // After the rotation this slot still holds the deleted load's case, so it is put back to its
  // default, as is the pattern below.
  FLoadCases[static_cast<std::size_t>(FLoadCount - 1)] = LoadCase::None;
  const auto firstPattern = FLoadPatterns.begin() + i;
  std::rotate(firstPattern, firstPattern + 1, FLoadPatterns.begin() + FLoadCount);
  FLoadPatterns[static_cast<std::size_t>(FLoadCount - 1)] = 1;
  --FLoadCount;
}

void TBaseRamen::ClearLoads() {
  for (auto& load : FLoads) load.reset();
  FLoadCases.fill(LoadCase::None);
  FLoadPatterns.fill(1);
  FLoadCount = 0;
  // Lets a frame renew what it remembers about its loads; the gable frame records the current
  // width here.
  LoadsReplaced();
}

LoadCase TBaseRamen::GetLoadCase(int i) const {
  GetLoad(i);  // the range check and its message
  return FLoadCases[static_cast<std::size_t>(i)];
}

void TBaseRamen::SetLoadCase(int i, LoadCase loadCase) {
  GetLoad(i);
  FLoadCases[static_cast<std::size_t>(i)] = loadCase;
}

int TBaseRamen::GetLoadPattern(int i) const {
  // For a case without patterns the answer is 1, but the stored number is kept and shows again if
  // the case changes back.
  return HasPatterns(GetLoadCase(i)) ? FLoadPatterns[static_cast<std::size_t>(i)] : 1;
}

void TBaseRamen::SetLoadPattern(int i, int pattern) {
  GetLoad(i);
  CheckPattern(pattern);
  FLoadPatterns[static_cast<std::size_t>(i)] = pattern;
}

std::vector<int> TBaseRamen::UnclassifiedLoads() const {
  std::vector<int> out;
  // While no load has a case, the frame counts as not using cases and nothing is reported. Once
  // one load has a case, or a derived load exists, each entered load without one is listed.
  if (!HasLoadCases()) return out;
  for (int i = 0; i < FLoadCount; ++i) {
    if (FLoadCases[static_cast<std::size_t>(i)] == LoadCase::None) out.push_back(i);
  }
  return out;
}

bool TBaseRamen::HasLoadCases() const {
  for (int i = 0; i < FLoadCount; ++i) {
    if (FLoadCases[static_cast<std::size_t>(i)] != LoadCase::None) return true;
  }
  // Derived loads always have theirs.
  return GetDerivedCount() > 0;
}

void TBaseRamen::ResetDefaults() {
  FBeamLength = 100;
  FColumnLength = 100;
  FHeight = 100;
  FWidth = 100;
  FBeam.Clear();
  FColumn.Clear();
  FSpareValues1.fill(0.0f);
  FSpareValues2.fill(0.0f);
  FSpareValues3.fill(0.0f);
  FBeamMoments.fill(0.0f);
  FRightColumnMoments.fill(0.0f);
  FLeftBeamMoments.fill(0.0f);
  FLeftColumnMoments.fill(0.0f);
  FBeamPoints = 2;
  FColumnPoints = 2;
  // Must follow the new width, since the LoadsReplaced hook inside may read it.
  ClearLoads();
  FHeavySnow = false;
  FCheckSettings = CheckSettings{};
  FFigures = derive::Figures{};
  FExtensionLines.clear();
}

}  // namespace fremoa
