// The gable frame: geometry rules, load fitting, formula texts, expression lines and the
// moment distribution. The drawings are in report/gable_drawing.cpp.
#include "frames/yamagata_pin.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/fpcheck.h"
#include "platform/linefile.h"
#include "platform/numfmt.h"
#include "expr/evaluator.h"

namespace fremoa {
namespace {

const char* const kCrLf = "\r\n";

// The eleven load cases of the gable frame, plus the two outcomes of a load the frame
// has no formulas for.
enum class GableCase {
  ConcLeftColumn,
  ConcRightColumn,
  ConcLeftRafter,
  ConcRightRafter,
  DistWholeBeam,
  DistLeftHalf,
  DistRightHalf,
  DistLeftColumn,
  DistLeftRoof,
  DistRightColumn,
  DistRightRoof,
  Empty,    // kinds 2 to 4: an empty text
  Unknown,  // any other kind or member: the caller's text stays as it was
};

GableCase SelectCase(const TLoadObject& load, int width) {
  const int kind = load.GetKind();
  const int member = load.GetPosition();
  const int p0 = load.Getpoint(0);
  const int p1 = load.Getpoint(1);
  if (kind == TLoadObject::kConcentrated) {
    switch (member) {
      case TLoadObject::kLeftColumn:
        return GableCase::ConcLeftColumn;
      case TLoadObject::kRightColumn:
        return GableCase::ConcRightColumn;
      case TLoadObject::kBeam:
        return p0 < width / 2 ? GableCase::ConcLeftRafter : GableCase::ConcRightRafter;
      default:
        return GableCase::Unknown;
    }
  }
  if (kind == TLoadObject::kDistributed) {
    switch (member) {
      case TLoadObject::kBeam:
        if (p0 == 0) return p1 == width ? GableCase::DistWholeBeam : GableCase::DistLeftHalf;
        return GableCase::DistRightHalf;
      case TLoadObject::kLeftColumn:
        return p0 == 0 ? GableCase::DistLeftColumn : GableCase::DistLeftRoof;
      case TLoadObject::kRightColumn:
        return p0 == 0 ? GableCase::DistRightColumn : GableCase::DistRightRoof;
      default:
        return GableCase::Unknown;
    }
  }
  if (kind >= 2 && kind <= 4) return GableCase::Empty;
  return GableCase::Unknown;
}

struct CaseText {
  const char* title;                  // suffix of the title line
  std::vector<const char*> formulas;  // one per marker
};

// The formula lines the report shows, one per marker, in marker order.
const CaseText& FormulasOf(GableCase c) {
  static const CaseText kConcLeftColumn{
      " >>左柱の集中荷重",
      {"-Va=Ve=P･a/l", "He=-P･a/4*k(3h-a^2/h)+3(2h+f)/α", "Ha=-P-He", "Mp=-Ha･a",
       "Mb=-P(h-a)-Hah", "Mc=P･a/2+He(h+f)", "Md=He･h"}};
  // Written in the left column's conventions: the column tops' moments are positive for
  // tension inside, the ridge's for tension underneath.
  static const CaseText kConcRightColumn{
      " >>右柱の集中荷重",
      {"-Va=Ve=P･a/l", "Ha=-P･a/4 * k(3h-a^2/h)+3(2h+f)/α", "He=-P-Ha", "Mf=He･a",
       "Mb=-Ha･h", "Mc=-P･a/2-Ha(h+f)", "Md=P(h-a)+He･h"}};
  static const CaseText kConcLeftRafter{
      " >>梁の集中荷重",
      {"Va=P･b/l", "Ve=P･a/l", "H=Ha=-He=P･a/4l^2 * 6h･b･l+f(3l^2-4a^2)/α", "Mb=Md=-H･h",
       "Mc=P･a/2-H(h+f)", "Mp=Va･a-H(h+2f･a/l)"}};
  static const CaseText kConcRightRafter{
      " >>梁の集中荷重",
      {"Va=P･b/l", "Ve=P･a/l", "H=-Ha=He=P･b/4l^2 * 6h･a･l+f(3l^2-4b^2)/α", "Mb=Md=-H･h",
       "Mc=P･b/2-H(h+f)", "Mp=Ve･b-H(h+2f･b/l)"}};
  static const CaseText kDistWholeBeam{
      " >>梁の等分布荷重",
      {"Va=Ve=wl/2", "H=Ha=-He=wl^2/32 * 8h+5f/α", "Mb=Md=-Hh", "Mc=wl^2/8 - H(h+f)"}};
  static const CaseText kDistLeftHalf{
      " >>梁の等分布荷重",
      {"Va=3wl/8", "Ve=wl/8", "H=Ha=-He=wl^2/64 * 8h+5f/α", "Mb=Md=-H･h",
       "Mc=wl^2/16 - H(h+f)"}};
  static const CaseText kDistRightHalf{
      " >>梁の等分布荷重",
      {"Va=wl/8", "Ve=3wl/8", "H=Ha=-He=wl^2/64 * 8h+5f/α", "Mb=Md=-H･h",
       "Mc=wl^2/16 - H(h+f)"}};
  static const CaseText kDistLeftColumn{
      " >>左柱の等分布荷重",
      {"Va=-Ve=h^2*W/2l", "Ha=-wh + (5hk+6(2h+f))/16α * w*h^2",
       "He=-(5hk+6(2h+f))/16α * w･h^2", "Mb= -Ha･h-w･h^2/2", "Md=He･h",
       "Mc=Ha(h+f)+Va･l/2+w･h(h/2+f)"}};
  static const CaseText kDistLeftRoof{
      " >>左柱の等分布荷重",
      {"Va=-Ve=f(2h+f)/2l * w", "Ha=wf - 8h^2(k+3)+5f(4h+f)/16α * f･w",
       "He=8h^2(k+3)+5f(4h+f)/16α * f･w", "Mb= -Ha･h", "Md= He･h",
       "Mc= -Ha(h+f) + Va･l/2+w･f^2/2"}};
  static const CaseText kDistRightColumn{
      " >>右柱の等分布荷重",
      {"-Va=Ve=h^2*W/2l", "Ha=-(5hk+6(2h+f))/16α * w*h^2",
       "He=-wh + (5hk+6(2h+f))/16α * w･h^2", "Mb= Ha･h", "Md= -He･h-w･h^2/2",
       "Mc=-He(h+f)-Ve･l/2-w･h(h/2+f)"}};
  static const CaseText kDistRightRoof{
      " >>右柱の等分布荷重",
      {"-Va=Ve=f(2h+f)/2l * w", "Ha=8h^2(k+3)+5f(4h+f)/16α * f･w",
       "He=wf - 8h^2(k+3)+5f(4h+f)/16α * f･w", "Mb= -Ha･h", "Md= He･h",
       "Mc= He(h+f) - Ve･l/2-w･f^2/2"}};
  switch (c) {
    case GableCase::ConcLeftColumn: return kConcLeftColumn;
    case GableCase::ConcRightColumn: return kConcRightColumn;
    case GableCase::ConcLeftRafter: return kConcLeftRafter;
    case GableCase::ConcRightRafter: return kConcRightRafter;
    case GableCase::DistWholeBeam: return kDistWholeBeam;
    case GableCase::DistLeftHalf: return kDistLeftHalf;
    case GableCase::DistRightHalf: return kDistRightHalf;
    case GableCase::DistLeftColumn: return kDistLeftColumn;
    case GableCase::DistLeftRoof: return kDistLeftRoof;
    case GableCase::DistRightColumn: return kDistRightColumn;
    case GableCase::DistRightRoof: return kDistRightRoof;
    default: break;
  }
  static const CaseText kNone{"", {}};
  return kNone;
}

// A number as the expression lines write it.
std::string N(double v) { return Fmt2(v); }

// The rafter length for the current dimensions, whole centimetres, halves to even.
int RafterLength(int width, int height, int columnLength) {
  const double run = width / 2.0;
  const double rise = static_cast<double>(height) - columnLength;
  return static_cast<int>(std::nearbyint(CheckedSqrt(run * run + rise * rise)));
}

// The quantities of the frame constant: Ib, Ic, k and α.
struct FrameConstant {
  double Ib = 0, Ic = 0;
  float k = 0, alpha = 0;
};

// Adds `value` to a stored moment, keeping the list single precision.
void AddTo(float& slot, double value) { slot = ToSingle(static_cast<double>(slot) + value); }

// The value at x of the broken line through (0, y0), (xm, ym), (xEnd, yEnd). The point
// x = xm belongs to the first segment when `firstHoldsKnee` is set.
double Broken(double x, double y0, double xm, double ym, double xEnd, double yEnd,
              bool firstHoldsKnee) {
  if (x < xm || (firstHoldsKnee && x == xm)) return y0 + (ym - y0) * Divide(x, xm);
  return ym + (yEnd - ym) * Divide(x - xm, xEnd - xm);
}

}  // namespace

Tyamagata_pin::Tyamagata_pin() {
  FKindName = "yamagata_pin";
  FNodeCount = 5;
  FHeight = 200;
  FBeamLength = 112;
}

// ---- geometry rules ------------------------------------------------------------------

void Tyamagata_pin::BeamLengthChanged() {
  FBeamLength = RafterLength(FWidth, FHeight, FColumnLength);
}

void Tyamagata_pin::ColumnLengthChanged() {
  const int minRise = FWidth / 20;
  if (FColumnLength >= FHeight - minRise) FHeight = FColumnLength + minRise;
  FBeamLength = RafterLength(FWidth, FHeight, FColumnLength);
}

void Tyamagata_pin::WidthChanged() {
  FBeamLength = RafterLength(FWidth, FHeight, FColumnLength);
}

void Tyamagata_pin::HeightChanged() {
  const int minRise = FWidth / 20;
  if (FHeight < 200) FHeight = 200;
  if (FColumnLength + minRise > FHeight) FColumnLength = FHeight - minRise;
  FBeamLength = RafterLength(FWidth, FHeight, FColumnLength);
}

void Tyamagata_pin::ClampLoads() {
  TBaseRamen::ClampLoads();
  const int halfWidth = FWidth / 2;
  for (int i = 0; i < FLoadCount; ++i) {
    TLoadObject& load = LoadAt(i);
    const int kind = load.GetKind();
    const int member = load.GetPosition();
    const bool onColumn =
        member == TLoadObject::kRightColumn || member == TLoadObject::kLeftColumn;
    if (kind == TLoadObject::kConcentrated && onColumn && load.Getpoint(0) == 0) {
      load.SetPoint(0, 1);
    }
    if (kind == TLoadObject::kDistributed && member == TLoadObject::kBeam) {
      const bool whole = load.Getpoint(0) == 0 && load.Getpoint(1) == FWidth;
      if (!whole) {
        if (load.Getpoint(0) >= halfWidth) {
          load.SetPoint(0, halfWidth);
          load.SetPoint(1, FWidth);
        } else {
          load.SetPoint(0, 0);
          load.SetPoint(1, halfWidth);
        }
      }
    }
    if (kind == TLoadObject::kDistributed && onColumn) {
      if (load.Getpoint(0) >= FColumnLength) {  // the roof side above the eave
        load.SetPoint(0, FColumnLength + 1);
        load.SetPoint(1, FHeight);
      } else {
        load.SetPoint(0, 0);
        load.SetPoint(1, FColumnLength);
      }
    }
    if (kind == TLoadObject::kConcentrated && onColumn && load.Getpoint(0) > FColumnLength) {
      load.SetPoint(0, FColumnLength);
    }
  }
}

// ---- formula texts and expression lines ----------------------------------------------

void Tyamagata_pin::GetLoadFormulas(const TLoadObject* load, std::string& text) {
  if (load == nullptr) {
    text = std::string("k=(Ib/Ic)*(h/s)") + kCrLf + "@0" + kCrLf + "α=h^2(k+3)+f(3h+f)" + kCrLf +
           "@1" + kCrLf;
    return;
  }
  const GableCase c = SelectCase(*load, FWidth);
  if (c == GableCase::Unknown) return;
  if (c == GableCase::Empty) {
    text.clear();
    return;
  }
  const CaseText& ct = FormulasOf(c);
  std::string out = "荷重名：" + load->Getname() + ct.title + kCrLf;
  for (std::size_t n = 0; n < ct.formulas.size(); ++n) {
    out += ct.formulas[n];
    out += kCrLf;
    out += "@" + std::to_string(n) + kCrLf;
  }
  out += kCrLf;
  text = std::move(out);
}

void Tyamagata_pin::GetLoadExpressions(const TLoadObject* load, std::string& text) {
  // The frame constant. k is the stiffness ratio of rafter to column, (Ib/Ic)·(h/s) with
  // h the eave height and s the rafter length.
  FrameConstant fc;
  fc.Ib = FBeam.getState("Ix");
  fc.Ic = FColumn.getState("Ix");
  const double h = FColumnLength * 0.01;
  const float f = ToSingle((static_cast<double>(FHeight) - FColumnLength) * 0.01);
  fc.k = ToSingle(Divide(fc.Ib, fc.Ic) *
                  Divide(static_cast<double>(FColumnLength), static_cast<double>(FBeamLength)));
  fc.alpha = ToSingle(h * h * (fc.k + 3.0) + f * (3.0 * h + f));
  const double k = fc.k;
  const double al = fc.alpha;

  std::vector<std::string> lines;
  if (load == nullptr) {
    lines.push_back(N(fc.Ib) + "/" + N(fc.Ic) + "*(" + FormatInt(FColumnLength) + "/" +
                    FormatInt(FBeamLength) + ")");
    lines.push_back(N(h) + "^2*(" + N(k) + "+3)+" + N(f) + "*(3*" + N(h) + "+" + N(f) + ")");
  } else {
    const GableCase c = SelectCase(*load, FWidth);
    if (c == GableCase::Unknown) return;
    if (c == GableCase::Empty) {
      text.clear();
      return;
    }
    const double P = load->GetSize(0) * 0.001;
    const float a = ToSingle(load->Getpoint(0) * 0.01);
    const float b = ToSingle((static_cast<double>(FWidth) - load->Getpoint(0)) * 0.01);
    const double l = FWidth * 0.01;
    const std::string sP = N(P), sa = N(a), sb = N(b), sl = N(l), sh = N(h), sf = N(f),
                      sk = N(k), sal = N(al);

    switch (c) {
      case GableCase::ConcLeftColumn:
      case GableCase::ConcRightColumn: {
        // The reaction at the far base, then the one at the loaded base.
        const float far = ToSingle(
            -(P * a / 4.0) * Divide(k * (3.0 * h - Divide(double(a) * a, h)) + 3.0 * (2.0 * h + f), al));
        const float near = ToSingle(-P - far);
        const std::string sFar = N(far), sNear = N(near);
        lines.push_back(sP + "*" + sa + "/" + sl);
        lines.push_back("-" + sP + "*" + sa + "/4*(" + sk + "*(3*" + sh + "-" + sa + "^2/" + sh +
                        ")+3*(2*" + sh + "+" + sf + "))/" + sal);
        lines.push_back("-" + sP + "-" + sFar);
        if (c == GableCase::ConcLeftColumn) {
          const std::string& sHe = sFar;
          const std::string& sHa = sNear;
          lines.push_back("-" + sHa + "*" + sa);
          lines.push_back("-" + sP + "*(" + sh + "-" + sa + ")-" + sHa + "*" + sh);
          lines.push_back(sP + "*" + sa + "/2+" + sHe + "*(" + sh + "+" + sf + ")");
          lines.push_back(sHe + "*" + sh);
        } else {
          const std::string& sHa = sFar;
          const std::string& sHe = sNear;
          lines.push_back(sHe + "*" + sa);
          lines.push_back("-" + sHa + "*" + sh);
          lines.push_back("-" + sP + "*" + sa + "/2-" + sHa + "*(" + sh + "+" + sf + ")");
          lines.push_back(sP + "*(" + sh + "-" + sa + ")+" + sHe + "*" + sh);
        }
        break;
      }
      case GableCase::ConcLeftRafter:
      case GableCase::ConcRightRafter: {
        // The two rafters mirror each other: `n` is the load's distance from the eave of
        // its own rafter's side (a on the left, b on the right), `o` the distance to the
        // other column, and Vn the reaction under the near column.
        const bool left = c == GableCase::ConcLeftRafter;
        const float n = left ? a : b;
        const float o = left ? b : a;
        const std::string& sn = left ? sa : sb;
        const std::string& so = left ? sb : sa;
        const float Vn = ToSingle(Divide(P * o, l));
        const float H = ToSingle(Divide(P * n, 4.0 * l * l) *
                                 Divide(6.0 * h * o * l + f * (3.0 * l * l - 4.0 * double(n) * n), al));
        const std::string sH = N(H);
        lines.push_back(sP + "*" + sb + "/" + sl);
        lines.push_back(sP + "*" + sa + "/" + sl);
        lines.push_back(sP + "*" + sn + "/(4*" + sl + "^2)*(6*" + sh + "*" + so + "*" + sl + "+" +
                        sf + "*(3*" + sl + "^2-4*" + sn + "^2))/" + sal);
        lines.push_back("-" + sH + "*" + sh);
        lines.push_back(sP + "*" + sn + "/2-" + sH + "*(" + sh + "+" + sf + ")");
        lines.push_back(N(Vn) + "*" + sn + "-" + sH + "*(" + sh + "+2*" + sf + "*" + sn + "/" + sl +
                        ")");
        break;
      }
      case GableCase::DistWholeBeam: {
        const float H = ToSingle(Divide(P * l * l * (8.0 * h + 5.0 * f), 32.0 * al));
        const std::string sH = N(H);
        lines.push_back(sP + "*" + sl + "/2");
        lines.push_back(sP + "*" + sl + "^2/32*(8*" + sh + "+5*" + sf + ")/" + sal);
        lines.push_back("-" + sH + "*" + sh);
        lines.push_back(sP + "*" + sl + "^2/8-" + sH + "*(" + sh + "+" + sf + ")");
        break;
      }
      case GableCase::DistLeftHalf:
      case GableCase::DistRightHalf: {
        const float H = ToSingle(Divide(P * l * l * (8.0 * h + 5.0 * f), 64.0 * al));
        const std::string sH = N(H);
        const std::string threeEighths = "3*" + sP + "*" + sl + "/8";
        const std::string oneEighth = sP + "*" + sl + "/8";
        if (c == GableCase::DistLeftHalf) {
          lines.push_back(threeEighths);
          lines.push_back(oneEighth);
        } else {
          lines.push_back(oneEighth);
          lines.push_back(threeEighths);
        }
        lines.push_back("(" + sP + "*" + sl + "^2/64)*(8*" + sh + "+5*" + sf + ")/" + sal);
        lines.push_back("-" + sH + "*" + sh);
        lines.push_back(sP + "*" + sl + "^2/16-" + sH + "*(" + sh + "+" + sf + ")");
        break;
      }
      case GableCase::DistLeftColumn:
      case GableCase::DistRightColumn: {
        // The share of the column load that the far base takes.
        const double shareFactor = Divide(5.0 * h * k + 6.0 * (2.0 * h + f), 16.0 * al);
        const float V = ToSingle(Divide(P * h * h, 2.0 * l));
        const float farH = ToSingle(-shareFactor * P * h * h);
        const float nearH = ToSingle(shareFactor * P * h * h - P * h);
        const std::string sV = N(V);
        const std::string vLine = sh + "^2/(2*" + sl + ")*" + sP;
        const std::string nearLine = "-" + sP + "*" + sh + "+(5*" + sh + "*" + sk + "+6*(2*" + sh +
                                     "+" + sf + "))/(16*" + sal + ")*(" + sP + "*" + sh + "^2)";
        const std::string farLine = "-(5*" + sh + "*" + sk + "+6*(2*" + sh + "+" + sf + "))/(16*" +
                                    sal + ")*" + sP + "*" + sh + "^2";
        lines.push_back(vLine);
        if (c == GableCase::DistLeftColumn) {
          const std::string sHa = N(nearH), sHe = N(farH);
          lines.push_back(nearLine);
          lines.push_back(farLine);
          lines.push_back("-" + sHa + "*" + sh + "-" + sP + "*" + sh + "^2/2");
          lines.push_back(sHe + "*" + sh);
          lines.push_back(sHa + "*(" + sh + "+" + sf + ")+" + sV + "*" + sl + "/2+" + sP + "*" + sh +
                          "*(" + sh + "/2+" + sf + ")");
        } else {
          const std::string sHa = N(farH), sHe = N(nearH);
          lines.push_back(farLine);
          lines.push_back(nearLine);
          lines.push_back(sHa + "*" + sh);
          lines.push_back("-" + sHe + "*" + sh + "-" + sP + "*" + sh + "^2/2");
          lines.push_back("-" + sHe + "*(" + sh + "+" + sf + ")-" + sV + "*" + sl + "/2-" + sP +
                          "*" + sh + "*(" + sh + "/2+" + sf + ")");
        }
        break;
      }
      case GableCase::DistLeftRoof:
      case GableCase::DistRightRoof: {
        // The share of the roof-side load that the far base takes.
        const double shareFactor =
            Divide(8.0 * h * h * (k + 3.0) + 5.0 * f * (4.0 * h + f), 16.0 * al);
        const float V = ToSingle(Divide(P * f * (2.0 * h + f), 2.0 * l));
        const float farH = ToSingle(shareFactor * f * P);
        const float nearH = ToSingle(P * f - shareFactor * f * P);
        const std::string sV = N(V);
        const std::string vLine = sf + "*(2*" + sh + "+" + sf + ")/(2*" + sl + ")*" + sP;
        const std::string share = "(8*" + sh + "^2*(" + sk + "+3)+5*" + sf + "*(4*" + sh + "+" +
                                  sf + "))/(16*" + sal + ")*" + sf + "*" + sP;
        const std::string nearLine = sP + "*" + sf + "-" + share;
        const std::string farLine = share;
        lines.push_back(vLine);
        if (c == GableCase::DistLeftRoof) {
          const std::string sHa = N(nearH), sHe = N(farH);
          lines.push_back(nearLine);
          lines.push_back(farLine);
          lines.push_back("-" + sHa + "*" + sh);
          lines.push_back(sHe + "*" + sh);
          lines.push_back("-" + sHa + "*(" + sh + "+" + sf + ")+" + sV + "*" + sl + "/2+" + sP +
                          "*" + sf + "^2/2");
        } else {
          const std::string sHa = N(farH), sHe = N(nearH);
          lines.push_back(farLine);
          lines.push_back(nearLine);
          lines.push_back("-" + sHa + "*" + sh);
          lines.push_back(sHe + "*" + sh);
          lines.push_back(sHe + "*(" + sh + "+" + sf + ")-" + sV + "*" + sl + "/2-" + sP + "*" + sf +
                          "^2/2");
        }
        break;
      }
      default:
        return;
    }
  }
  text = JoinLinesCrlf(lines);
}

// ---- moment distribution ---------------------------------------------------------------

void Tyamagata_pin::Compute() {
  const int beamPoints = std::clamp(FBeamPoints, 0, kMaxBeamPoints);
  const int columnPoints = std::clamp(FColumnPoints, 0, kMaxColumnPoints);
  const double B = FBeamLength;
  const double C = FColumnLength;
  const double W = FWidth;
  const double riseM = ToSingle((static_cast<double>(FHeight) - FColumnLength) * 0.01);
  const double halfSpanM = W / 200.0;  // a rafter's horizontal projection, m
  const double colM = C / 100.0;

  for (int n = 0; n < FLoadCount; ++n) {
    const TLoadObject& load = LoadAt(n);

    // The frame constant's lines, then the load's: the same lines the report prints.
    std::string text;
    GetLoadExpressions(nullptr, text);
    std::string loadText;
    GetLoadExpressions(&load, loadText);
    text += loadText;

    const GableCase c = SelectCase(load, FWidth);
    if (c == GableCase::Unknown || c == GableCase::Empty) continue;

    std::vector<std::string> L = SplitLines(text);
    L.resize(9);
    const int used = 2 + static_cast<int>(FormulasOf(c).formulas.size());
    float v[9] = {};
    for (int i = 0; i < used; ++i) v[i] = EvaluateExpression(L[static_cast<std::size_t>(i)]);
    // The value of marker line m.
    auto at = [&](int m) { return static_cast<double>(v[m + 2]); };

    // Eave, ridge and load-point moments as the lines give them: Mb and Md positive for
    // tension inside the frame, Mc for tension underneath.
    double Mb = 0, Mc = 0, Md = 0, Mp = 0;
    switch (c) {
      case GableCase::ConcLeftColumn:
      case GableCase::ConcRightColumn:
        Mp = at(3), Mb = at(4), Mc = at(5), Md = at(6);
        break;
      case GableCase::ConcLeftRafter:
      case GableCase::ConcRightRafter:
        Mb = at(3), Mc = at(4), Md = Mb, Mp = at(5);
        break;
      case GableCase::DistWholeBeam:
        Mb = at(2), Mc = at(3), Md = Mb;
        break;
      case GableCase::DistLeftHalf:
      case GableCase::DistRightHalf:
        Mb = at(3), Mc = at(4), Md = Mb;
        break;
      default:  // distributed column and roof-side loads
        Mb = at(3), Mc = at(5), Md = at(4);
        break;
    }

    // The node values as the lists draw them: left column top (positive for tension on
    // its right), ridge and right column top (positive for tension above or on the right).
    // The left column's distributed load writes its eave moments the other way round.
    double mB = Mb, mC = -Mc, mD = -Md;
    if (c == GableCase::DistLeftColumn) mB = -Mb, mD = Md;

    const double P = load.GetSize(0) * 0.001;
    const double p = load.Getpoint(0);

    // Rafters: the straight line between the end values plus the simply supported moment
    // of the load standing on the rafter.
    double s = 0;  // a rafter point load's place along its rafter, cm
    if (c == GableCase::ConcLeftRafter) s = Divide(2.0 * FBeamLength * p, W);
    if (c == GableCase::ConcRightRafter) s = Divide(2.0 * FBeamLength * p, W) - B;
    const bool loadLeftRafter = c == GableCase::DistWholeBeam || c == GableCase::DistLeftHalf;
    const bool loadRightRafter = c == GableCase::DistWholeBeam || c == GableCase::DistRightHalf;
    for (int i = 0; i < beamPoints; ++i) {
      const double x = 5.0 * i;
      double left = -mB + (mC + mB) * Divide(x, B);
      double right = mC + (mD - mC) * Divide(x, B);
      if (c == GableCase::ConcLeftRafter) left = Broken(x, -mB, s, -Mp, B, mC, false);
      if (c == GableCase::ConcRightRafter) right = Broken(x, mC, s, -Mp, B, mD, false);
      if (loadLeftRafter || loadRightRafter) {
        const double u = Divide(x * W, 2.0 * B) / 100.0;
        const double term = -P * u * (halfSpanM - u) / 2.0;
        if (loadLeftRafter) left += term;
        if (loadRightRafter) right += term;
      }
      if (c == GableCase::DistLeftRoof || c == GableCase::DistRightRoof) {
        const double rv = x * Divide(riseM, B);
        const double term = P * rv * (riseM - rv) / 2.0;
        if (c == GableCase::DistLeftRoof) left += term;
        else right -= term;
      }
      AddTo(FLeftBeamMoments[static_cast<std::size_t>(i)], left);
      AddTo(FBeamMoments[static_cast<std::size_t>(i)], right);
    }

    // Columns, from the base up.
    for (int i = 0; i < columnPoints; ++i) {
      const double x = 5.0 * i;
      double left = mB * Divide(x, C);
      double right = mD * Divide(x, C);
      if (c == GableCase::ConcLeftColumn) left = Broken(x, 0.0, p, Mp, C, mB, true);
      if (c == GableCase::ConcRightColumn) right = Broken(x, 0.0, p, -Mp, C, mD, true);
      if (c == GableCase::DistLeftColumn || c == GableCase::DistRightColumn) {
        const double y = x / 100.0;
        const double term = -P * y * (colM - y) / 2.0;
        if (c == GableCase::DistLeftColumn) left += term;
        else right += term;
      }
      AddTo(FLeftColumnMoments[static_cast<std::size_t>(i)], left);
      AddTo(FRightColumnMoments[static_cast<std::size_t>(i)], right);
    }
  }
}

}  // namespace fremoa
