// What the portal and gable drawings share: the picture's fixed geometry, rounding to
// whole pixels, and the pieces every frame picture is made of (the cleared picture with
// its ground line, the pinned feet, load arrows and bands).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/loadobject.h"
#include "report/canvas.h"

namespace fremoa {

class TBaseRamen;
struct DesignResult;

// How long the moment ordinates are drawn. Auto: the largest moment of the frame is
// kAutoOrdinate px long, in its own colour, with the values and the dimensions written
// on the picture. Fixed: 0.1 px per kN m, the plain outline of the first versions.
enum class DiagramScale { Auto, Fixed };

// A member's largest moment: where it lies and its value.
struct MemberPeak {
  bool present = false;
  // cm: a column's height above its foot; a beam's or rafter's horizontal distance from
  // the left column.
  double position = 0;
  double value = 0;  // kN m, with the sign of the member's moment list
};

// The values written on the picture, kN m. A knee or the ridge is positive with the
// tension on the outside of the frame (the diagram outside it). For the portal `rafter`
// is the beam and `leftRafter` unused.
struct DiagramLabels {
  double leftKnee = 0;
  double rightKnee = 0;
  double ridge = 0;  // gable only
  MemberPeak leftColumn, leftRafter, rafter, rightColumn;
};

// The labels of the last calculation, exact: the moments at the knees and the ridge, and
// each member's largest moment (its ends and load points included) and its place.
DiagramLabels ExactDiagramLabels(const TBaseRamen& model);

// Calculates the frame and draws its moment diagram over the frame outline, like
// DrawMoments; on Auto each checked member's largest section-check ratio is written beside
// it (nothing when the check cannot be made); `labels` (nullptr: ExactDiagramLabels after the calculation) gives the
// written values of the Auto picture. Draws nothing when the frame has no load or a
// section is not set.
void DrawMomentDiagram(TBaseRamen& model, Canvas& bitmap, DiagramScale scale,
                       const DiagramLabels* labels = nullptr);

// DrawMomentDiagram from a calculation already made (CalculateDesign of the model as it
// is): the lists, labels and ratios are that calculation's, nothing is calculated again.
void DrawMomentDiagram(TBaseRamen& model, const DesignResult& result, Canvas& bitmap, DiagramScale scale);

// The name under which the diagram of all loads together is drawn.
inline constexpr const char* kAllLoadsDiagram = "全荷重";

// The name of the diagram the frame's first picture shows (page 1 of the sheet, the
// window after a calculation): the combination that holds the largest ratio of the
// section check (check::GoverningState); kAllLoadsDiagram without combinations, and
// when the frame cannot be analysed or no member is checked.
std::string GoverningDiagram(const TBaseRamen& model);
// The same from a calculation already made.
std::string GoverningDiagram(const DesignResult& result);

// The moment diagram of one load combination of the model, named as MakeCombinations
// names it ("長期", "短期 暴風時 右から", ...), drawn as DrawMomentDiagram draws that of all
// loads ("全荷重" draws exactly that). Its moment lists are the factored sums of each of
// the combination's loads calculated alone by the frame type (W and K loads mirrored
// where the combination says so). The model's own lists are left as they were. Raises
// Error naming the combinations there are when the model has none of that name.
void DrawCombinationDiagram(TBaseRamen& model, const std::string& name, Canvas& bitmap, DiagramScale scale);
// The same with the ratios of a calculation already made ("全荷重" draws from it alone).
void DrawCombinationDiagram(TBaseRamen& model, const DesignResult& result, const std::string& name,
                            Canvas& bitmap, DiagramScale scale);

// The frame with every load on it, in red as DrawLoad draws one.
void DrawAllLoads(TBaseRamen& model, Canvas& bitmap);

// The picture of the frame alone and of its loads (`index`, or all for -1) at the
// diagram's scale: Fixed draws them as DrawFrame, DrawLoad and DrawAllLoads do; Auto
// fits the frame to the picture, with its dimensions, and draws each load as an arrow or
// a row of arrows with its value.
void DrawFramePicture(TBaseRamen& model, Canvas& bitmap, DiagramScale scale);
void DrawLoadPicture(TBaseRamen& model, Canvas& bitmap, int index, DiagramScale scale);

}  // namespace fremoa

namespace fremoa::drawing {

inline constexpr int kPictureWidth = 800;
inline constexpr int kPictureHeight = 600;
inline constexpr int kGroundY = 590;       // ground line and column feet
inline constexpr double kScale = 0.2;      // pixels per cm: one pixel per 5 cm point
inline constexpr double kMomentScale = 0.1;  // pixels per kN m
inline constexpr int kArrowHead = 15;

// The nearest whole pixel, halves to the even one; FloatError for a value that is not a
// number or lies beyond any pixel coordinate.
int Nearest(double v);

// A diagram point kept on the picture.
PixelPoint Clamped(double x, double y);

// x of the left column of a frame of this span, centred on the picture.
int LeftColumnX(int width);

// y of a point this many cm above the ground line.
int HeightY(double cm);

// Length of a load's arrow shaft or depth of its band: 2 px per kN (kN/m), signed.
int LoadDepth(const TLoadObject& load);

// Black pen, white brush, the 800 x 600 picture cleared and its ground line drawn.
void ClearPicture(Canvas& bitmap);

// The two pins, circles 10 px across standing on the ground line at the column feet.
void PinSupports(Canvas& bitmap, int xL, int xR);

// A vertical load's arrow with its tip at (x, y): the shaft runs from the tip upward for
// d > 0 (a downward load), downward otherwise, the head on the shaft's side.
void VerticalArrow(Canvas& bitmap, int x, int y, int d);

// A horizontal load's arrow with its tip at (x, y), the shaft running to shaftX and the
// two head strokes ending at headX.
void HorizontalArrow(Canvas& bitmap, int x, int y, int shaftX, int headX);

// A distributed column load's band beside the column at x, between the load's two
// heights, d px wide (right of the column for d > 0).
void ColumnBand(Canvas& bitmap, int x, const TLoadObject& load, int d);

// A distributed beam load's band between the load's two horizontal places, resting on
// the line y, d px deep (above it for d > 0).
void BeamBand(Canvas& bitmap, int xL, int y, const TLoadObject& load, int d);

// ---- the moment diagram --------------------------------------------------------------

inline constexpr int kAutoOrdinate = 60;        // px of the largest moment on Auto
inline constexpr Rgb kDiagramPen{200, 0, 0};
inline constexpr Rgb kDiagramFill{255, 215, 215};
inline constexpr Rgb kDimensionPen{90, 90, 90};

struct Point2 {
  double x = 0, y = 0;
};

// A value to write: at `anchor` (a node or a diagram point), preferably in the direction
// (dx, dy) from it.
struct LabelRequest {
  Point2 anchor;
  double dx = 0, dy = 0;
  double value = 0;
  // A member's value may also stand beside the member itself, on the other side, when
  // the ordinate's tip is boxed in.
  bool onMember = false;
  Point2 member;
  // Written instead of the value when set (a value with its name or unit).
  std::string text = {};
};

// A value at a node, preferably in the direction (dx, dy).
inline LabelRequest LabelAt(Point2 anchor, double dx, double dy, double value) {
  LabelRequest r;
  r.anchor = anchor;
  r.dx = dx;
  r.dy = dy;
  r.value = value;
  return r;
}

// A member's largest section-check ratio, written beside the member's middle (`anchor`),
// preferably in the direction (dx, dy): "検定比 0.73", in red with "NG" when above 1.
struct RatioLabel {
  Point2 anchor;
  double dx = 0, dy = 0;
  double ratio = 0;
};

inline constexpr Rgb kRatioPen{0, 70, 160};
inline constexpr Rgb kRatioOverPen{255, 0, 0};

// "検定比 0.73", or "検定比 1.12 NG".
std::string RatioLabelText(double ratio);

// Everything a frame type hands the shared diagram code: one closed outline per member
// (its ordinates, then back along the member), the frame's lines, the values to write
// and the nodes the dimensions run between.
struct DiagramScene {
  std::vector<std::vector<PixelPoint>> outlines;
  // Open lines in the diagram's colour, not filled (the deflected shape).
  std::vector<std::vector<PixelPoint>> paths;
  // What the ordinates are, written left of the frame at the span's level.
  std::string unit = "曲げモーメント [kN·m]";
  std::vector<std::pair<PixelPoint, PixelPoint>> frameLines;
  std::vector<LabelRequest> labels;
  std::vector<RatioLabel> ratios;  // written on Auto only, after the values
  int xL = 0, xR = 0, eaveY = 0, ridgeY = 0;  // ridgeY == eaveY for the portal
  int widthCm = 0, eaveCm = 0, ridgeCm = 0;
  double pxPerCm = kScale;  // the placement's
  // The colour of the paths, the unit (none when empty) and the values.
  Rgb pen = kDiagramPen;
};

// Where a frame stands on the picture: px per cm, the columns' x and the ground's y.
struct Placement {
  double pxPerCm = kScale;
  int xL = 0, xR = 0;
  int groundY = kGroundY;
};

// The picture's fixed geometry: 0.2 px per cm, the span centred (固定).
Placement FixedPlacement(const TBaseRamen& model);

// The frame as large as the picture allows (自動): its diagram's ordinates, the values,
// the dimension lines and the unit keep their room around it, and the frame fills the
// rest, centred in it.
Placement FittedPlacement(const TBaseRamen& model);

// One load of each frame type drawn over the frame with the pen as it is.
void PortalLoad(const TBaseRamen& model, Canvas& bitmap, const TLoadObject& load);
void GableLoad(const TBaseRamen& model, Canvas& bitmap, const TLoadObject& load);

// The diagram of each frame type at this many px per kN m, the frame placed at `at`
// (nullptr: the fixed placement).
DiagramScene PortalScene(const TBaseRamen& model, double scale, const DiagramLabels& labels,
                         const Placement* at = nullptr);
DiagramScene GableScene(const TBaseRamen& model, double scale, const DiagramLabels& labels,
                        const Placement* at = nullptr);

// The frame's lines and dimensions as its moment diagram has them, without ordinates or
// values: the ground on which another diagram is drawn. The lines run from node to node
// in the frame's order (portal A-B-C-D, gable A-B-C-D-E).
DiagramScene FrameScene(const TBaseRamen& model, const Placement* at = nullptr);

// A placed scene's frame on a cleared picture: the ground line, the members and the pins,
// in black, as DrawFrame draws them at the fixed placement.
void DrawPlacedFrame(Canvas& bitmap, const DiagramScene& scene);

// The frame of `at` with the loads drawn on it (`index`, or every load for -1), each with
// its direction and size: a point load as an arrow, a distributed load as a row of arrows
// along its extent, its value written beside it ("5 kN", "3 kN/m"); with the dimensions.
void DrawPlacedLoads(const TBaseRamen& model, Canvas& bitmap, int index, const Placement& at);

// The ordinate scale in px per kN m: 0.1 on Fixed; on Auto kAutoOrdinate over the
// largest of `largest` (0 when every moment is zero).
double OrdinateScale(DiagramScale scale, double largest);

// The largest size of a list's first `count` entries.
double LargestOf(const float* list, int count);

// Draws the outlines and paths; on Auto the outlines filled, the frame drawn again over
// them, then the dimension lines, the unit and the values placed where they overlap
// nothing.
void DrawDiagramScene(Canvas& bitmap, const DiagramScene& scene, DiagramScale scale);

// A label's text: the value with at most two decimals.
std::string LabelText(double value);

// A length in cm written in m with two decimals: "6.00 m".
std::string MetresText(int cm);

}  // namespace fremoa::drawing
