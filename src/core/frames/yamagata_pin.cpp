// The gable frame: geometry rules, load fitting, formula texts, expression lines and the
// moment distribution. The drawings are in report/gable_drawing.cpp.
#include "frames/yamagata_pin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/derived_loads.h"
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
      {"-Va=Ve=P･a/l", "He=-P･a/4･(k(3h-a^2/h)+3(2h+f))/α", "Ha=-P-He", "Mp=-Ha･a",
       "Mb=-P(h-a)-Ha･h", "Mc=P･a/2+He(h+f)", "Md=He･h"}};
  // Written in the left column's conventions: the column tops' moments are positive for
  // tension inside, the ridge's for tension underneath.
  static const CaseText kConcRightColumn{
      " >>右柱の集中荷重",
      {"-Va=Ve=P･a/l", "Ha=-P･a/4･(k(3h-a^2/h)+3(2h+f))/α", "He=-P-Ha", "Mf=He･a",
       "Mb=-Ha･h", "Mc=-P･a/2-Ha(h+f)", "Md=P(h-a)+He･h"}};
  static const CaseText kConcLeftRafter{
      " >>梁の集中荷重",
      {"Va=P･b/l", "Ve=P･a/l", "H=Ha=-He=P･a/(4l^2)･(6h･b･l+f(3l^2-4a^2))/α", "Mb=Md=-H･h",
       "Mc=P･a/2-H(h+f)", "Mp=Va･a-H(h+2f･a/l)"}};
  static const CaseText kConcRightRafter{
      " >>梁の集中荷重",
      {"Va=P･b/l", "Ve=P･a/l", "H=Ha=-He=P･b/(4l^2)･(6h･a･l+f(3l^2-4b^2))/α", "Mb=Md=-H･h",
       "Mc=P･b/2-H(h+f)", "Mp=Ve･b-H(h+2f･b/l)"}};
  static const CaseText kDistWholeBeam{
      " >>梁の等分布荷重",
      {"Va=Ve=w･l/2", "H=Ha=-He=w･l^2/32･(8h+5f)/α", "Mb=Md=-H･h", "Mc=w･l^2/8-H(h+f)"}};
  static const CaseText kDistLeftHalf{
      " >>梁の等分布荷重",
      {"Va=3w･l/8", "Ve=w･l/8", "H=Ha=-He=w･l^2/64･(8h+5f)/α", "Mb=Md=-H･h",
       "Mc=w･l^2/16-H(h+f)"}};
  static const CaseText kDistRightHalf{
      " >>梁の等分布荷重",
      {"Va=w･l/8", "Ve=3w･l/8", "H=Ha=-He=w･l^2/64･(8h+5f)/α", "Mb=Md=-H･h",
       "Mc=w･l^2/16-H(h+f)"}};
  static const CaseText kDistLeftColumn{
      " >>左柱の等分布荷重",
      {"Va=-Ve=h^2/(2l)･w", "Ha=-w･h+(5h･k+6(2h+f))/(16α)･w･h^2",
       "He=-(5h･k+6(2h+f))/(16α)･w･h^2", "Mb=-Ha･h-w･h^2/2", "Md=He･h",
       "Mc=Ha(h+f)+Va･l/2+w･h(h/2+f)"}};
  static const CaseText kDistLeftRoof{
      " >>左屋根面の等分布荷重",
      {"Va=-Ve=f(2h+f)/(2l)･w", "Ha=w･f-(8h^2(k+3)+5f(4h+f))/(16α)･f･w",
       "He=(8h^2(k+3)+5f(4h+f))/(16α)･f･w", "Mb=-Ha･h", "Md=He･h",
       "Mc=-Ha(h+f)+Va･l/2+w･f^2/2"}};
  static const CaseText kDistRightColumn{
      " >>右柱の等分布荷重",
      {"-Va=Ve=h^2/(2l)･w", "Ha=-(5h･k+6(2h+f))/(16α)･w･h^2",
       "He=-w･h+(5h･k+6(2h+f))/(16α)･w･h^2", "Mb=Ha･h", "Md=-He･h-w･h^2/2",
       "Mc=-He(h+f)-Ve･l/2-w･h(h/2+f)"}};
  static const CaseText kDistRightRoof{
      " >>右屋根面の等分布荷重",
      {"-Va=Ve=f(2h+f)/(2l)･w", "Ha=(8h^2(k+3)+5f(4h+f))/(16α)･f･w",
       "He=w･f-(8h^2(k+3)+5f(4h+f))/(16α)･f･w", "Mb=-Ha･h", "Md=He･h",
       "Mc=He(h+f)-Ve･l/2-w･f^2/2"}};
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

// The unit of a formula line: moments (named M...) in kN･m, forces in kN.
const char* UnitOf(const char* formula) {
  return formula[0] == 'M' ? " [kN･m]" : " [kN]";
}

// A number as the expression lines write it.
// A number as the expression lines write it: four decimals, so that every printed result
// follows from the printed numbers.
std::string N(double v) { return Fmt4(v); }

// The rafter length for the current dimensions, whole centimetres, halves to even.
int RafterLength(int width, int height, int columnLength) {
  const double run = width / 2.0;
  const double rise = static_cast<double>(height) - columnLength;
  return static_cast<int>(std::nearbyint(CheckedSqrt(run * run + rise * rise)));
}

// The rafter's true length in centimetres, as the frame's geometry gives it. The stiffness
// ratio k takes this one, so that the lists agree with the frame's analysis to the last
// digit; the whole centimetres above place the list points along the rafter.
double TrueRafterLength(int width, int height, int columnLength) {
  const double run = width / 2.0;
  const double rise = static_cast<double>(height) - columnLength;
  return CheckedSqrt(run * run + rise * rise);
}

// The quantities of the frame constant: Ib, Ic, k and α.
struct FrameConstant {
  double Ib = 0, Ic = 0;
  double k = 0, alpha = 0;
};

// The value at x of the broken line through (0, y0), (xm, ym), (xEnd, yEnd). The point
// x = xm belongs to the first segment when `firstHoldsKnee` is set.
double Broken(double x, double y0, double xm, double ym, double xEnd, double yEnd,
              bool firstHoldsKnee) {
  // A knee at either end leaves one piece; its end value stands at the knee.
  const bool first = x < xm || (firstHoldsKnee && x == xm);
  if (first) return xm > 0.0 ? y0 + (ym - y0) * Divide(x, xm) : ym;
  return xEnd > xm ? ym + (yEnd - ym) * Divide(x - xm, xEnd - xm) : ym;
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
  // A distributed beam load covers the whole span, the left half or the right half of the
  // span it was last fitted to (or of the present one), and keeps covering the same part.
  const int halfWidth = FWidth / 2;
  const int fitted = FFittedWidth;
  for (int i = 0; i < FLoadCount; ++i) {
    TLoadObject& load = LoadAt(i);
    if (load.GetKind() != TLoadObject::kDistributed || load.GetPosition() != TLoadObject::kBeam) continue;
    const int p0 = load.Getpoint(0), p1 = load.Getpoint(1);
    const bool whole = p0 <= 0 && p1 >= fitted;
    if (whole) {
      load.SetPoint(0, 0);
      load.SetPoint(1, FWidth);
    } else if (p0 >= fitted / 2) {
      load.SetPoint(0, halfWidth);
      load.SetPoint(1, FWidth);
    } else {
      load.SetPoint(0, 0);
      load.SetPoint(1, halfWidth);
    }
  }
  FFittedWidth = FWidth;
  TBaseRamen::ClampLoads();
  for (int i = 0; i < FLoadCount; ++i) {
    TLoadObject& load = LoadAt(i);
    const int kind = load.GetKind();
    const int member = load.GetPosition();
    const bool onColumn =
        member == TLoadObject::kRightColumn || member == TLoadObject::kLeftColumn;
    if (kind == TLoadObject::kConcentrated && onColumn && load.Getpoint(0) == 0) {
      load.SetPoint(0, 1);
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
    out += UnitOf(ct.formulas[n]);
    out += kCrLf;
    out += "@" + std::to_string(n) + kCrLf;
  }
  out += kCrLf;
  text = std::move(out);
}

void Tyamagata_pin::GetLoadExpressions(const TLoadObject* load, std::string& text) {
  LoadExpressions(load, load ? LoadSize(*load) : 0.0, text);
}

void Tyamagata_pin::LoadExpressions(const TLoadObject* load, double size, std::string& text) {
  // The frame constant. k is the stiffness ratio of rafter to column, (Ib/Ic)·(h/s) with
  // h the eave height and s the rafter length.
  FrameConstant fc;
  fc.Ib = FBeam.getState("Ix");
  fc.Ic = FColumn.getState("Ix");
  const double h = FColumnLength * 0.01;
  const double f = (static_cast<double>(FHeight) - FColumnLength) * 0.01;
  const double rafter = TrueRafterLength(FWidth, FHeight, FColumnLength);
  fc.k = (Divide(fc.Ib, fc.Ic) * Divide(static_cast<double>(FColumnLength), rafter));
  fc.alpha = h * h * (fc.k + 3.0) + f * (3.0 * h + f);
  const double k = fc.k;
  const double al = fc.alpha;

  std::vector<std::string> lines;
  if (load == nullptr) {
    // Section properties are table values with two decimals.
    lines.push_back(Fmt2(fc.Ib) + "/" + Fmt2(fc.Ic) + "*(" + FormatInt(FColumnLength) + "/" + N(rafter) + ")");
    lines.push_back(N(h) + "^2*(" + N(k) + "+3)+" + N(f) + "*(3*" + N(h) + "+" + N(f) + ")");
  } else {
    const GableCase c = SelectCase(*load, FWidth);
    if (c == GableCase::Unknown) return;
    if (c == GableCase::Empty) {
      text.clear();
      return;
    }
    const double P = size;
    const double a = load->Getpoint(0) * 0.01;
    const double b = (static_cast<double>(FWidth) - load->Getpoint(0)) * 0.01;
    const double l = FWidth * 0.01;
    const std::string sP = N(P), sa = N(a), sb = N(b), sl = N(l), sh = N(h), sf = N(f),
                      sk = N(k), sal = N(al);

    switch (c) {
      case GableCase::ConcLeftColumn:
      case GableCase::ConcRightColumn: {
        // The reaction at the far base, then the one at the loaded base.
        const double far = -(P * a / 4.0) * Divide(k * (3.0 * h - Divide(double(a) * a, h)) + 3.0 * (2.0 * h + f), al);
        const double near = -P - far;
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
        const double n = left ? a : b;
        const double o = left ? b : a;
        const std::string& sn = left ? sa : sb;
        const std::string& so = left ? sb : sa;
        const double Vn = Divide(P * o, l);
        const double H = Divide(P * n, 4.0 * l * l) *
                                 Divide(6.0 * h * o * l + f * (3.0 * l * l - 4.0 * double(n) * n), al);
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
        const double H = Divide(P * l * l * (8.0 * h + 5.0 * f), 32.0 * al);
        const std::string sH = N(H);
        lines.push_back(sP + "*" + sl + "/2");
        lines.push_back(sP + "*" + sl + "^2/32*(8*" + sh + "+5*" + sf + ")/" + sal);
        lines.push_back("-" + sH + "*" + sh);
        lines.push_back(sP + "*" + sl + "^2/8-" + sH + "*(" + sh + "+" + sf + ")");
        break;
      }
      case GableCase::DistLeftHalf:
      case GableCase::DistRightHalf: {
        const double H = Divide(P * l * l * (8.0 * h + 5.0 * f), 64.0 * al);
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
        const double V = Divide(P * h * h, 2.0 * l);
        const double farH = -shareFactor * P * h * h;
        const double nearH = shareFactor * P * h * h - P * h;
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
        const double V = Divide(P * f * (2.0 * h + f), 2.0 * l);
        const double farH = shareFactor * f * P;
        const double nearH = P * f - shareFactor * f * P;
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

namespace {

// The values of a case's marker lines, unrounded: the same formulas the expression lines
// write out, in the same order.
std::array<double, 7> CaseValues(GableCase c, double P, double a, double b, double l, double h,
                                 double f, double k, double al) {
  std::array<double, 7> v{};
  switch (c) {
    case GableCase::ConcLeftColumn:
    case GableCase::ConcRightColumn: {
      const double far = -(P * a / 4.0) * Divide(k * (3.0 * h - Divide(a * a, h)) + 3.0 * (2.0 * h + f), al);
      const double near = -P - far;
      v[0] = Divide(P * a, l);
      v[1] = far;
      v[2] = near;
      if (c == GableCase::ConcLeftColumn) {
        const double He = far, Ha = near;
        v[3] = -Ha * a;
        v[4] = -P * (h - a) - Ha * h;
        v[5] = P * a / 2.0 + He * (h + f);
        v[6] = He * h;
      } else {
        const double Ha = far, He = near;
        v[3] = He * a;
        v[4] = -Ha * h;
        v[5] = -P * a / 2.0 - Ha * (h + f);
        v[6] = P * (h - a) + He * h;
      }
      break;
    }
    case GableCase::ConcLeftRafter:
    case GableCase::ConcRightRafter: {
      const bool left = c == GableCase::ConcLeftRafter;
      const double n = left ? a : b;
      const double o = left ? b : a;
      const double Vn = Divide(P * o, l);
      const double H = Divide(P * n, 4.0 * l * l) * Divide(6.0 * h * o * l + f * (3.0 * l * l - 4.0 * n * n), al);
      v[0] = Divide(P * b, l);
      v[1] = Divide(P * a, l);
      v[2] = H;
      v[3] = -H * h;
      v[4] = P * n / 2.0 - H * (h + f);
      v[5] = Vn * n - H * (h + 2.0 * f * Divide(n, l));
      break;
    }
    case GableCase::DistWholeBeam: {
      const double H = Divide(P * l * l * (8.0 * h + 5.0 * f), 32.0 * al);
      v[0] = P * l / 2.0;
      v[1] = H;
      v[2] = -H * h;
      v[3] = P * l * l / 8.0 - H * (h + f);
      break;
    }
    case GableCase::DistLeftHalf:
    case GableCase::DistRightHalf: {
      const double H = Divide(P * l * l * (8.0 * h + 5.0 * f), 64.0 * al);
      const bool left = c == GableCase::DistLeftHalf;
      v[0] = (left ? 3.0 : 1.0) * P * l / 8.0;
      v[1] = (left ? 1.0 : 3.0) * P * l / 8.0;
      v[2] = H;
      v[3] = -H * h;
      v[4] = P * l * l / 16.0 - H * (h + f);
      break;
    }
    case GableCase::DistLeftColumn:
    case GableCase::DistRightColumn: {
      const double share = Divide(5.0 * h * k + 6.0 * (2.0 * h + f), 16.0 * al);
      const double V = Divide(P * h * h, 2.0 * l);
      const double farH = -share * P * h * h;
      const double nearH = share * P * h * h - P * h;
      v[0] = V;
      if (c == GableCase::DistLeftColumn) {
        const double Ha = nearH, He = farH;
        v[1] = Ha, v[2] = He;
        v[3] = -Ha * h - P * h * h / 2.0;
        v[4] = He * h;
        v[5] = Ha * (h + f) + V * l / 2.0 + P * h * (h / 2.0 + f);
      } else {
        const double Ha = farH, He = nearH;
        v[1] = Ha, v[2] = He;
        v[3] = Ha * h;
        v[4] = -He * h - P * h * h / 2.0;
        v[5] = -He * (h + f) - V * l / 2.0 - P * h * (h / 2.0 + f);
      }
      break;
    }
    case GableCase::DistLeftRoof:
    case GableCase::DistRightRoof: {
      const double share = Divide(8.0 * h * h * (k + 3.0) + 5.0 * f * (4.0 * h + f), 16.0 * al);
      const double V = Divide(P * f * (2.0 * h + f), 2.0 * l);
      const double farH = share * f * P;
      const double nearH = P * f - share * f * P;
      v[0] = V;
      if (c == GableCase::DistLeftRoof) {
        const double Ha = nearH, He = farH;
        v[1] = Ha, v[2] = He;
        v[3] = -Ha * h;
        v[4] = He * h;
        v[5] = -Ha * (h + f) + V * l / 2.0 + P * f * f / 2.0;
      } else {
        const double Ha = farH, He = nearH;
        v[1] = Ha, v[2] = He;
        v[3] = -Ha * h;
        v[4] = He * h;
        v[5] = He * (h + f) - V * l / 2.0 - P * f * f / 2.0;
      }
      break;
    }
    default:
      break;
  }
  return v;
}

// One load's moment diagram on the four lists.
struct GableDiagram {
  GableCase c = GableCase::Unknown;
  double mB = 0, mC = 0, mD = 0, Mp = 0;  // node values as the lists draw them, and Mp
  double P = 0, p = 0, s = 0;             // size, point (cm), rafter load's place (cm)
  double B = 0, C = 0, W = 0, riseM = 0;

  double At(int list, double x) const {
    if (c == GableCase::Unknown || c == GableCase::Empty) return 0.0;
    const double halfSpanM = W / 200.0;
    const double colM = C / 100.0;
    if (list == TBaseRamen::kListLeftBeam || list == TBaseRamen::kListBeam) {
      const bool leftList = list == TBaseRamen::kListLeftBeam;
      double v;
      if (leftList) {
        v = c == GableCase::ConcLeftRafter ? Broken(x, -mB, s, -Mp, B, mC, false)
                                           : -mB + (mC + mB) * Divide(x, B);
      } else {
        v = c == GableCase::ConcRightRafter ? Broken(x, mC, s, -Mp, B, mD, false)
                                            : mC + (mD - mC) * Divide(x, B);
      }
      const bool loaded = leftList ? c == GableCase::DistWholeBeam || c == GableCase::DistLeftHalf
                                   : c == GableCase::DistWholeBeam || c == GableCase::DistRightHalf;
      if (loaded) {
        const double u = Divide(x * W, 2.0 * B) / 100.0;
        v += -P * u * (halfSpanM - u) / 2.0;
      }
      if ((leftList && c == GableCase::DistLeftRoof) || (!leftList && c == GableCase::DistRightRoof)) {
        const double rv = x * Divide(riseM, B);
        const double term = P * rv * (riseM - rv) / 2.0;
        v += leftList ? term : -term;
      }
      return v;
    }
    // Columns, from the base up.
    const bool leftList = list == TBaseRamen::kListLeftColumn;
    double v;
    if (leftList) {
      v = c == GableCase::ConcLeftColumn ? Broken(x, 0.0, p, Mp, C, mB, true) : mB * Divide(x, C);
    } else {
      v = c == GableCase::ConcRightColumn ? Broken(x, 0.0, p, -Mp, C, mD, true) : mD * Divide(x, C);
    }
    if ((leftList && c == GableCase::DistLeftColumn) || (!leftList && c == GableCase::DistRightColumn)) {
      const double y = x / 100.0;
      v += -P * y * (colM - y) / 2.0;
    }
    return v;
  }
};

// The frame constant, unrounded: the stiffness ratio k = (Ib/Ic)·(h/s) and α.
void FrameConstants(const TBaseRamen& g, double& k, double& alpha) {
  const double h = g.GetColumnLength() * 0.01;
  const double f = (static_cast<double>(g.GetHeight()) - g.GetColumnLength()) * 0.01;
  k = Divide(g.GetBeam().getState("Ix"), g.GetColumn().getState("Ix")) *
      Divide(static_cast<double>(g.GetColumnLength()),
             TrueRafterLength(g.GetWidth(), g.GetHeight(), g.GetColumnLength()));
  alpha = h * h * (k + 3.0) + f * (3.0 * h + f);
}

// `P` the load's size in kN (or kN/m).
GableDiagram DiagramOf(const TBaseRamen& g, const TLoadObject& load, double P, double k, double alpha) {
  GableDiagram d;
  d.c = SelectCase(load, g.GetWidth());
  if (d.c == GableCase::Unknown || d.c == GableCase::Empty) return d;
  d.B = g.GetBeamLength();
  d.C = g.GetColumnLength();
  d.W = g.GetWidth();
  d.riseM = (static_cast<double>(g.GetHeight()) - g.GetColumnLength()) * 0.01;
  const double h = d.C * 0.01, l = d.W * 0.01;
  d.P = P;
  d.p = load.Getpoint(0);
  const double a = d.p * 0.01;
  const double b = (d.W - d.p) * 0.01;
  const std::array<double, 7> v = CaseValues(d.c, d.P, a, b, l, h, d.riseM, k, alpha);

  // Eave, ridge and load-point moments as the lines give them: Mb and Md positive for
  // tension inside the frame, Mc for tension underneath.
  double Mb = 0, Mc = 0, Md = 0;
  switch (d.c) {
    case GableCase::ConcLeftColumn:
    case GableCase::ConcRightColumn:
      d.Mp = v[3], Mb = v[4], Mc = v[5], Md = v[6];
      break;
    case GableCase::ConcLeftRafter:
    case GableCase::ConcRightRafter:
      Mb = v[3], Mc = v[4], Md = Mb, d.Mp = v[5];
      break;
    case GableCase::DistWholeBeam:
      Mb = v[2], Mc = v[3], Md = Mb;
      break;
    case GableCase::DistLeftHalf:
    case GableCase::DistRightHalf:
      Mb = v[3], Mc = v[4], Md = Mb;
      break;
    default:  // distributed column and roof-side loads
      Mb = v[3], Mc = v[5], Md = v[4];
      break;
  }
  // The node values as the lists draw them: left column top (positive for tension on its
  // right), ridge and right column top (positive for tension above or on the right). The
  // left column's distributed load writes its eave moments the other way round.
  d.mB = Mb, d.mC = -Mc, d.mD = -Md;
  if (d.c == GableCase::DistLeftColumn) d.mB = -Mb, d.mD = Md;
  if (d.c == GableCase::ConcLeftRafter) d.s = Divide(2.0 * d.B * d.p, d.W);
  if (d.c == GableCase::ConcRightRafter) d.s = Divide(2.0 * d.B * d.p, d.W) - d.B;
  return d;
}

}  // namespace

namespace {

// Every load's diagram, worked out once.
class GableField : public TBaseRamen::MomentField {
 public:
  std::vector<GableDiagram> diagrams;
  double At(int list, double x) const override {
    double sum = 0.0;
    for (const GableDiagram& d : diagrams) sum += d.At(list, x);
    return CheckFinite(sum);
  }
};

}  // namespace

std::unique_ptr<TBaseRamen::MomentField> Tyamagata_pin::ExactMoments() const {
  auto field = std::make_unique<GableField>();
  const std::optional<SelfWeightLoad> w = SelfWeight();
  const std::shared_ptr<const DerivedLoads> derived = Derived();
  if (FLoadCount == 0 && !w && derived->loads.empty()) return field;
  double k = 0, alpha = 0;
  FrameConstants(*this, k, alpha);
  field->diagrams.reserve(static_cast<std::size_t>(FLoadCount) + derived->loads.size() + 1);
  for (int n = 0; n < FLoadCount; ++n) {
    const TLoadObject& load = *FLoads[static_cast<std::size_t>(n)];
    field->diagrams.push_back(DiagramOf(*this, load, load.GetSize(0) * 0.001, k, alpha));
  }
  for (const DerivedLoad& d : derived->loads) {
    field->diagrams.push_back(DiagramOf(*this, d.load, LoadSize(d.load), k, alpha));
  }
  // The columns' weight gives them axial force only: the roof's weight alone bends the frame.
  if (w) field->diagrams.push_back(DiagramOf(*this, SelfWeightBeamLoad(), w->roof, k, alpha));
  return field;
}

std::unique_ptr<TBaseRamen::MomentField> Tyamagata_pin::LoadMoments(const TLoadObject& load, double size) const {
  auto field = std::make_unique<GableField>();
  double k = 0, alpha = 0;
  FrameConstants(*this, k, alpha);
  field->diagrams.push_back(DiagramOf(*this, load, size, k, alpha));
  return field;
}

void Tyamagata_pin::Compute() {
  if (FLoadCount == 0 && !SelfWeight() && GetDerivedCount() == 0) return;
  const std::unique_ptr<MomentField> moments = ExactMoments();
  const auto fill = [&](float* list, int count, int which) {
    count = std::clamp(count, 0, which <= kListLeftBeam ? kMaxBeamPoints : kMaxColumnPoints);
    for (int j = 0; j < count; ++j) list[j] = ToSingle(moments->At(which, 5.0 * j));
  };
  fill(FBeamMoments.data(), FBeamPoints, kListBeam);
  fill(FLeftBeamMoments.data(), FBeamPoints, kListLeftBeam);
  fill(FRightColumnMoments.data(), FColumnPoints, kListRightColumn);
  fill(FLeftColumnMoments.data(), FColumnPoints, kListLeftColumn);
}

std::vector<double> Tyamagata_pin::LoadPointsOn(int list) const {
  std::vector<double> points;
  const std::shared_ptr<const DerivedLoads> derived = Derived();
  const int count = FLoadCount + static_cast<int>(derived->loads.size());
  for (int n = 0; n < count; ++n) {
    const TLoadObject& load = n < FLoadCount ? *FLoads[static_cast<std::size_t>(n)]
                                             : derived->loads[static_cast<std::size_t>(n - FLoadCount)].load;
    const GableCase c = SelectCase(load, FWidth);
    const double p = load.ExactPoint(0);
    const double s = Divide(2.0 * FBeamLength * p, FWidth);
    if (list == kListLeftBeam && c == GableCase::ConcLeftRafter) points.push_back(s);
    if (list == kListBeam && c == GableCase::ConcRightRafter) points.push_back(s - FBeamLength);
    if (list == kListLeftColumn && c == GableCase::ConcLeftColumn) points.push_back(p);
    if (list == kListRightColumn && c == GableCase::ConcRightColumn) points.push_back(p);
  }
  return points;
}

std::optional<TBaseRamen::AppliedForce> Tyamagata_pin::ForceOf(const TLoadObject& load, double P) const {
  // A positive beam load acts downward, a positive point load on a column toward +x, a
  // positive distributed column or roof-side load toward -x.
  const double l = FWidth * 0.01, h = FColumnLength * 0.01;
  const double f = (static_cast<double>(FHeight) - FColumnLength) * 0.01;
  const double u = load.ExactPoint(0) * 0.01;
  const bool right = load.GetPosition() == TLoadObject::kRightColumn;
  const double x = right ? l : 0.0;
  switch (SelectCase(load, FWidth)) {
    case GableCase::ConcLeftColumn:
    case GableCase::ConcRightColumn: return AppliedForce{P, 0.0, x, u};
    case GableCase::ConcLeftRafter:
    case GableCase::ConcRightRafter: return AppliedForce{0.0, -P, u, h};
    case GableCase::DistWholeBeam: return AppliedForce{0.0, -P * l, l / 2, h};
    case GableCase::DistLeftHalf: return AppliedForce{0.0, -P * l / 2, l / 4, h};
    case GableCase::DistRightHalf: return AppliedForce{0.0, -P * l / 2, 3 * l / 4, h};
    case GableCase::DistLeftColumn:
    case GableCase::DistRightColumn: return AppliedForce{-P * h, 0.0, x, h / 2};
    case GableCase::DistLeftRoof: return AppliedForce{-P * f, 0.0, l / 4, h + f / 2};
    case GableCase::DistRightRoof: return AppliedForce{-P * f, 0.0, 3 * l / 4, h + f / 2};
    default: return std::nullopt;
  }
}

derive::FrameShape Tyamagata_pin::DerivationShape() const {
  derive::FrameShape shape;
  shape.gable = true;
  shape.span_cm = FWidth;
  shape.eave_cm = FColumnLength;
  shape.ridge_cm = FHeight;
  shape.column_cm = FColumnLength;
  return shape;
}

// Snow over the whole span; the wind on each column over its height, each roof face's
// vertical part on its half of the span and its horizontal part on the roof side above the
// column below it; the earthquake at the top of the left column. A positive size acts
// downward on the beam, toward +x as a point load on a column, toward -x as a distributed
// one (the roof side's per vertical metre).
bool Tyamagata_pin::DerivedLoadForm(const derive::GeneratedLoad& g, TLoadObject& load) const {
  using derive::Member;
  const bool twoParts = FHeight > FColumnLength;
  const std::string name = DerivedLoadName(g, twoParts);
  const bool vertical = g.axis == derive::Axis::Vertical;
  switch (g.member) {
    case Member::Roof:
      if (!vertical) return false;
      load = DerivedLoadObject(name, TLoadObject::kDistributed, TLoadObject::kBeam, -g.fy, 0, FWidth);
      return true;
    case Member::LeftRoofFace:
    case Member::RightRoofFace: {
      const bool left = g.member == Member::LeftRoofFace;
      if (vertical) {
        // From 0 the left rafter, from the middle the right one.
        load = DerivedLoadObject(name, TLoadObject::kDistributed, TLoadObject::kBeam, -g.fy,
                                 left ? 0.0 : FWidth / 2.0, left ? FWidth / 2.0 : FWidth);
      } else {
        load = DerivedLoadObject(name, TLoadObject::kDistributed,
                                 left ? TLoadObject::kLeftColumn : TLoadObject::kRightColumn, -g.fx, FColumnLength,
                                 FHeight);
      }
      return true;
    }
    case Member::LeftColumn:
    case Member::RightColumn: {
      const int position = g.member == Member::LeftColumn ? TLoadObject::kLeftColumn : TLoadObject::kRightColumn;
      if (g.form == derive::Form::Point) {
        load = DerivedLoadObject(name, TLoadObject::kConcentrated, position, g.fx, g.from_cm, g.from_cm);
      } else {
        load = DerivedLoadObject(name, TLoadObject::kDistributed, position, -g.fx, 0, FColumnLength);
      }
      return true;
    }
  }
  return false;
}

std::string Tyamagata_pin::ListMemberName(int list) const {
  switch (list) {
    case kListBeam: return "右梁";
    case kListLeftBeam: return "左梁";
    default: return TBaseRamen::ListMemberName(list);
  }
}

std::string Tyamagata_pin::ListStartName(int list) const {
  switch (list) {
    case kListBeam: return "棟";
    case kListLeftBeam: return "左の軒";
    default: return "柱脚";
  }
}

void Tyamagata_pin::DescribeLoad(const TLoadObject& load, std::string& member,
                                 std::string& direction) const {
  TBaseRamen::DescribeLoad(load, member, direction);
  const bool positive = LoadSize(load) >= 0;  // a derived load by its exact size
  const char* toLeft = "左向き(-x)";
  const char* toRight = "右向き(+x)";
  switch (SelectCase(load, FWidth)) {
    case GableCase::ConcLeftRafter: member = "左梁"; break;
    case GableCase::ConcRightRafter: member = "右梁"; break;
    case GableCase::DistLeftHalf: member = "左梁"; break;
    case GableCase::DistRightHalf: member = "右梁"; break;
    case GableCase::DistLeftRoof: member = "左屋根面"; break;
    case GableCase::DistRightRoof: member = "右屋根面"; break;
    default: break;
  }
  if (load.GetPosition() == TLoadObject::kBeam) {
    direction = positive ? "下向き" : "上向き";
  } else if (load.GetKind() == TLoadObject::kConcentrated) {
    direction = positive ? toRight : toLeft;
  } else {
    direction = positive ? toLeft : toRight;
  }
}

std::vector<std::string> Tyamagata_pin::ConventionLines() const {
  return {
      "左梁の一覧は左の軒から棟へ、右梁の一覧は棟から右の軒へ (梁に沿って)、柱の一覧は柱脚から柱頭へ、5cm ごとの値です。",
      "荷重の向き：梁の荷重は正の値で下向き (水平投影の長さあたり)、柱の集中荷重は正の値で右向き(+x)、"
      "柱と屋根面の等分布荷重は正の値で左向き(-x) (屋根面は鉛直投影の長さあたり) です。",
  };
}

}  // namespace fremoa
