// The abstract frame model: a rigid frame with pinned column bases, its four lengths, two
// sections, up to 20 loads and the moment lists of the last calculation. The frame types
// fill in the geometry rules, formulas, moment distribution and drawings.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/loadcase.h"
#include "model/loadobject.h"
#include "sections/kouzai.h"

namespace fremoa {

class Canvas;
struct DesignResult;
namespace analysis {
struct DesignStates;
}

// What the section check is told beyond the frame itself. Members by name: "left_column",
// "right_column", and "beam" (portal) or "left_rafter" and "right_rafter" (gable).
struct CheckLengths {
  std::optional<double> lb;   // cm, lateral restraint spacing; unset: the member's length
  std::optional<double> lkx;  // cm, in-plane buckling length; unset: K·h for a column,
                              // the member's length for a beam or rafter
  std::optional<double> lky;  // cm, out-of-plane buckling length; unset: h for a column,
                              // lb for a beam or rafter
  // cm, the bottom flange's own restraint spacing, for a beam or rafter whose bottom
  // flange is braced otherwise than its top one; unset: lb holds for both flanges.
  std::optional<double> lbBottom;
  bool operator==(const CheckLengths&) const = default;
};

struct CheckSettings {
  // The lengths a design may give (cm): what the window takes.
  static constexpr double kMinLengthCm = 0.01;
  static constexpr double kMaxLengthCm = 100000.0;
  // Steel grade names ("SS400", ...); empty: the default of the section's table. The
  // beam's grade is both rafters' in a gable.
  std::string beamGrade;
  std::string columnGrade;
  std::map<std::string, CheckLengths, std::less<>> lengths;  // members without an entry: all unset
  // 部材の自重を含める: the members' weight as a 固定荷重 in the analysis.
  bool selfWeight = false;
  bool operator==(const CheckSettings&) const = default;
};

class TBaseRamen {
 public:
  static constexpr int kMaxLoads = 20;
  static constexpr int kMaxBeamPoints = 400;    // 2000 cm / 5
  static constexpr int kMaxColumnPoints = 300;  // 1500 cm / 5
  static constexpr int kSpareCount = 7;
  static constexpr std::size_t kKindNameBytes = 30;

  // Setter limits, cm.
  static constexpr int kMinLength = 100;
  static constexpr int kMaxHeight = 1500;
  static constexpr int kMaxWidth = 2000;
  static constexpr int kMaxBeamLength = 2000;
  static constexpr int kMaxColumnLength = 1500;

  TBaseRamen();
  virtual ~TBaseRamen();
  TBaseRamen(const TBaseRamen&) = delete;
  TBaseRamen& operator=(const TBaseRamen&) = delete;

  // ---- hooks every frame type supplies ------------------------------------------
  virtual void BeamLengthChanged() = 0;
  virtual void ColumnLengthChanged() = 0;
  virtual void WidthChanged() = 0;
  virtual void HeightChanged() = 0;
  // Expression lines of a load (or of the frame constant for nullptr). A kind code the
  // frame type does not know leaves `text` as it was.
  virtual void GetLoadExpressions(const TLoadObject* load, std::string& text) = 0;
  // Formula text with "@n" marker lines, every line ending in CR LF.
  virtual void GetLoadFormulas(const TLoadObject* load, std::string& text) = 0;
  // Adds the moments of every load into the moment lists.
  virtual void Compute() = 0;
  virtual void DrawFrame(Canvas& bitmap) = 0;
  virtual void DrawLoad(Canvas& bitmap, int index) = 0;
  virtual void DrawMoments(Canvas& bitmap) = 0;

  // ---- exact moments, for the sheet ----------------------------------------------------
  // The lists by number, in their order in the design file.
  static constexpr int kListBeam = 0;         // the beam, or the gable's right rafter
  static constexpr int kListLeftBeam = 1;     // the gable's left rafter
  static constexpr int kListRightColumn = 2;
  static constexpr int kListLeftColumn = 3;

  // The exact moments of all loads for the present geometry, sections and loads: each
  // load's diagram worked out once, so that any number of points read cheaply. At(list, x)
  // is the moment (kN·m) at x cm along the member of list `list`, in the lists' sign and
  // direction, from unrounded values. A field describes the model as it was when it was
  // made; make a new one after any change.
  class MomentField {
   public:
    virtual ~MomentField() = default;
    virtual double At(int list, double x) const = 0;
  };
  // Frame types without exact moments give a field of zeros.
  virtual std::unique_ptr<MomentField> ExactMoments() const;
  // One point of the field, for a caller that needs only a few.
  double MomentAt(int list, double x) const;
  // The places (cm along the member, as the list counts) where a point load stands.
  virtual std::vector<double> LoadPointsOn(int list) const;
  // Whether the column lists run from the base up (else from the top down).
  virtual bool ColumnListsFromBase() const { return false; }
  // The resultant of each load: force (kN, x to the right, y up) and where it acts (m,
  // from the left base).
  struct AppliedForce {
    double fx, fy, x, y;
  };
  virtual std::vector<AppliedForce> AppliedForces() const;

  // Words of the sheet: a list's member name ("" for a list the frame does not use) and
  // where its positions count from; a load's member and the direction it acts in (for
  // its sign); the frame's lines on list order and load directions.
  virtual std::string ListMemberName(int list) const;
  virtual std::string ListStartName(int list) const;
  virtual void DescribeLoad(const TLoadObject& load, std::string& member,
                            std::string& direction) const;
  virtual std::vector<std::string> ConventionLines() const;

  // The member length (cm) of a list.
  int ListMemberLength(int list) const;
  // The value of largest magnitude on a member, over its 5 cm points, both ends and every
  // load point on it, and where it lies (cm from the member's start as the list counts).
  struct Extreme {
    double value = 0;
    double at = 0;
  };
  Extreme LargestMoment(int list) const;
  Extreme LargestMoment(int list, const MomentField& moments) const;
  // The reactions of both bases summed over all loads: V positive upward, H positive
  // toward +x, kN. "a" is the left base, "e" the right one.
  struct Reactions {
    double Va = 0, Ha = 0, Ve = 0, He = 0;
  };
  Reactions SupportReactions() const;
  Reactions SupportReactions(const MomentField& moments) const;

  // ---- the members' self-weight -----------------------------------------------------
  // With 部材の自重を含める on, the members' weight is one more load of the frame, a
  // 固定荷重 (G) named kSelfWeightName. It is none of the model's loads and is never saved
  // as one. The beam's (or both rafters') weight acts downward over the whole span, taken
  // per horizontal metre (on a rafter its weight per metre over cos θ); each column's weight
  // acts along its axis, so it gives the column axial force only. The frame types' formulas
  // and the member-force analysis both take it from here.
  static constexpr const char* kSelfWeightName = "自重";
  static constexpr double kGravity = 9.80665;  // m/s², kg → N
  struct SelfWeightLoad {
    double beam = 0;    // kN per metre of the beam or rafter: the table's W [kg/m]·g/1000
    double roof = 0;    // kN per horizontal metre over the whole span
    double column = 0;  // kN per metre of each column
  };
  // Nothing when the check settings leave the self-weight out or a section is not set.
  std::optional<SelfWeightLoad> SelfWeight() const;
  // A section's weight in kN/m from the table's W [kg/m].
  static double SectionWeight(const Tkouzai& section);
  // The beam part as a load of the model's own form, for the formulas: a uniform beam load
  // over the whole span named kSelfWeightName. Its size field (whole N/m) is not its size:
  // the frame types take SelfWeight()->roof.
  TLoadObject SelfWeightBeamLoad() const;
  // The expression lines of the self-weight's formulas (those of SelfWeightBeamLoad()) with
  // w = SelfWeight()->roof; empty for a frame type without formulas or without self-weight.
  void GetSelfWeightExpressions(std::string& text);

  // ---- shared behaviour ------------------------------------------------------------
  // Fits every load's points to the geometry; frame types run this first, then their rules.
  virtual void ClampLoads();
  // Brings a model read from a file to what the setters would have made of it: the frame
  // type's geometry rule (height, then width) and the load fitting.
  void ApplyGeometryRules();
  // Zeroes the lists, sets the point counts, runs Compute.
  void Calculate();

  // Design file (code page 932, CR LF). The save writes beside the file and renames it
  // over the old one. The load checks the whole file before it changes anything: a file
  // it refuses raises FileFormatError (naming the line) or FileError and leaves the model
  // exactly as it was.
  void SaveToFile(const std::string& path);
  void LoadFromFile(const std::string& path);
  std::vector<std::string> SaveToLines();
  void LoadFromLines(const std::vector<std::string>& lines);
  static void FloatListToText(const float* list, int count, std::string& text);

  // A block that this program writes after the last load line: its first line is
  // kExtensionHeader, and it runs to the end of the file. The reader keeps its lines
  // verbatim and the save writes them back after the last load line, so a design read
  // with one loses nothing. Empty when there is none; SetExtensionLines takes either
  // nothing or lines that begin with the header.
  static constexpr const char* kExtensionHeader = "FremoaExtension,1";
  const std::vector<std::string>& ExtensionLines() const { return FExtensionLines; }
  void SetExtensionLines(std::vector<std::string> lines);
  static void TextToFloatList(const std::string& text, float* list, int count);

  // The calculation report's comma text (BuildSheet of report/sheet_builder.h, the C sheet
  // WithValues, else the E sheet); leaves `text` as passed when a section is not set or a
  // marker is malformed. With `result` (CalculateDesign of this model as it is) the
  // forces, combinations and check are those of that calculation, not made again.
  void BuildReport(bool WithValues, std::string& text, const DesignResult* result = nullptr);
  void BuildFormulaSheet(std::string& text);

  // ---- inputs --------------------------------------------------------------------
  void SetHeight(int v);
  void SetWidth(int v);
  void SetBeamLength(int v);
  void SetColumnLength(int v);
  int GetHeight() const { return FHeight; }
  int GetWidth() const { return FWidth; }
  int GetBeamLength() const { return FBeamLength; }
  int GetColumnLength() const { return FColumnLength; }

  void SetBeam(const Tkouzai& section);
  void SetColumn(const Tkouzai& section);
  void GetBeamName(std::string& text) const;
  void GetColumnName(std::string& text) const;
  const Tkouzai& GetBeam() const { return FBeam; }
  const Tkouzai& GetColumn() const { return FColumn; }
  // Both the beam and the columns have a section from a table (nothing is calculated
  // without them).
  bool HasSections() const { return FBeam.getKind() != 0 && FColumn.getKind() != 0; }

  int GetLoadCount() const { return FLoadCount; }
  void GetLoadName(int i, std::string& text) const;  // "none" outside the list
  const TLoadObject& GetLoad(int i) const;          // raises IndexError outside the list
  bool AddLoad(TLoadObject& load);
  void DeleteLoad(int i);
  void ClearLoads();
  void ResetDefaults();

  // ---- load cases and the snow region ----------------------------------------------
  // Every load has a case, kept beside it: AddLoad gives a new load 未分類 unless it is
  // given one, and DeleteLoad and ClearLoads keep the cases with their loads. The getter
  // and setter raise IndexError outside the list.
  bool AddLoad(TLoadObject& load, LoadCase loadCase, int pattern = 1);
  LoadCase GetLoadCase(int i) const;
  void SetLoadCase(int i, LoadCase loadCase);
  // The pattern of a load within its case (see loadcase.h), kept beside the load like its
  // case: 1 for a load whose case has no patterns (G, 未分類), whatever was set. The
  // setter and AddLoad raise IndexError for a pattern outside 1..kMaxLoadPattern.
  int GetLoadPattern(int i) const;
  void SetLoadPattern(int i, int pattern);
  // Loads left 未分類 while others have a case: they enter no combination and no check.
  std::vector<int> UnclassifiedLoads() const;
  bool HasLoadCases() const;  // whether some load has a case other than 未分類
  // 多雪区域: the design stands where the snow region's combinations apply.
  bool GetHeavySnow() const { return FHeavySnow; }
  void SetHeavySnow(bool on) { FHeavySnow = on; }

  // ---- the section check --------------------------------------------------------------
  // Kept as given: the check refuses a length that is not positive and leaves a member of
  // an unknown grade unchecked. ResetDefaults clears them (self-weight off).
  const CheckSettings& GetCheckSettings() const { return FCheckSettings; }
  void SetCheckSettings(CheckSettings settings) { FCheckSettings = std::move(settings); }

  // ---- results and identity -----------------------------------------------------------
  std::string GetKindName() const { return FKindName; }
  int GetNodeCount() const { return FNodeCount; }
  int GetBeamPoints() const { return FBeamPoints; }
  int GetColumnPoints() const { return FColumnPoints; }
  const std::array<float, kMaxBeamPoints>& BeamMoments() const { return FBeamMoments; }
  const std::array<float, kMaxBeamPoints>& LeftBeamMoments() const { return FLeftBeamMoments; }
  const std::array<float, kMaxColumnPoints>& RightColumnMoments() const { return FRightColumnMoments; }
  const std::array<float, kMaxColumnPoints>& LeftColumnMoments() const { return FLeftColumnMoments; }

 protected:
  // The expression lines of `load` (the frame constant when null) with its size given in kN
  // or kN/m: what GetLoadExpressions and GetSelfWeightExpressions write. Empty for a frame
  // type without formulas.
  virtual void LoadExpressions(const TLoadObject* load, double size, std::string& text);
  std::string FKindName;  // at most kKindNameBytes bytes
  int FBeamLength = 100;
  int FColumnLength = 100;
  int FHeight = 100;
  int FWidth = 100;
  Tkouzai FBeam;
  Tkouzai FColumn;
  int FNodeCount = 0;
  std::array<float, kSpareCount> FSpareValues1{};
  std::array<float, kSpareCount> FSpareValues2{};
  std::array<float, kSpareCount> FSpareValues3{};
  int FBeamPoints = 2;
  int FColumnPoints = 2;
  std::array<float, kMaxBeamPoints> FBeamMoments{};
  std::array<float, kMaxColumnPoints> FRightColumnMoments{};
  std::array<float, kMaxBeamPoints> FLeftBeamMoments{};
  std::array<float, kMaxColumnPoints> FLeftColumnMoments{};
  int FLoadCount = 0;
  std::array<std::unique_ptr<TLoadObject>, kMaxLoads> FLoads;
  std::array<LoadCase, kMaxLoads> FLoadCases{};  // aligned with FLoads; None past the last
  std::array<int, kMaxLoads> FLoadPatterns{};     // aligned with FLoads; 1 past the last
  bool FHeavySnow = false;
  CheckSettings FCheckSettings;

  // Called whenever the loads were replaced as a whole (read from a file, cleared).
  virtual void LoadsReplaced() {}
  std::vector<std::string> FExtensionLines;

  // The loads in use, for the frame types.
  TLoadObject& LoadAt(int i) { return *FLoads[static_cast<std::size_t>(i)]; }
};

}  // namespace fremoa
