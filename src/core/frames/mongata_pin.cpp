// The portal frame: geometry coupling, load fitting, the report's formula and expression
// texts, and the moment distribution of the two-hinged portal.
//
// Load directions: a positive beam load acts downward; a positive column load,
// concentrated or distributed, acts toward the left (-x), as the drawing shows it.
// Sign of the moment lists: a positive beam value is drawn above the beam (top fibre in
// tension), a positive column value to the right of the column (right fibre in
// tension), on both columns. Column lists run from the top down, the beam list from the
// left end.
#include "frames/mongata_pin.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/fpcheck.h"
#include "platform/numfmt.h"

namespace fremoa {
namespace {

constexpr const char* kCrLf = "\r\n";

// The quantities of one load's formulas, lengths in m and forces in kN.
struct LoadQuantities {
  double h = 0;  // height
  double l = 0;  // span
  double k = 0;  // stiffness ratio of beam to column
  double P = 0;  // force, or intensity of a distributed load
  double a = 0;  // beam: from the left end; column: above the base
  double b = 0;  // beam: to the right end; column: to the top
  double c = 0;  // a uniform load over part of the beam: its length (a to l - b)
};

// A number as the expression lines write it: four decimals, so that every printed result
// follows from the printed numbers.
std::string N(double v) { return Fmt4(v); }

// Appends a formula line and its marker line.
void Formula(std::string& text, const char* line, int marker) {
  text += line;
  text += kCrLf;
  text += '@';
  text += std::to_string(marker);
  text += kCrLf;
}

void Line(std::string& text, const std::string& line) {
  text += line;
  text += kCrLf;
}

}  // namespace

Tmongata_pin::Tmongata_pin() {
  FKindName = "mongata_pin";
  FNodeCount = 4;
}

void Tmongata_pin::BeamLengthChanged() { FWidth = FBeamLength; }
void Tmongata_pin::ColumnLengthChanged() { FHeight = FColumnLength; }
void Tmongata_pin::WidthChanged() { FBeamLength = FWidth; }
void Tmongata_pin::HeightChanged() { FColumnLength = FHeight; }

void Tmongata_pin::ClampLoads() {
  TBaseRamen::ClampLoads();
  for (int i = 0; i < FLoadCount; ++i) {
    TLoadObject& load = LoadAt(i);
    if (load.GetKind() == TLoadObject::kConcentrated) {
      // Nothing stands at the very foot of a column: the column's lower piece divides by
      // the load's height above the base.
      if (load.GetPosition() != TLoadObject::kBeam && load.Getpoint(0) == 0) load.SetPoint(0, 1);
    } else if (load.GetKind() == TLoadObject::kDistributed) {
      load.SetPoint(0, 0);
      load.SetPoint(1, load.GetPosition() == TLoadObject::kBeam ? FWidth : FHeight);
    }
  }
}

namespace {

// The stiffness ratio k = (Ib / Ic) * (h / l); a column without Ix raises FloatError.
double StiffnessRatio(const Tkouzai& beam, const Tkouzai& column, int height, int width) {
  const double Ib = beam.getState("Ix");
  const double Ic = column.getState("Ix");
  return Divide(Ib, Ic) * Divide(height, width);
}

// `P` the load's size in kN (or kN/m).
LoadQuantities Quantities(const TLoadObject& load, double P, const Tkouzai& beam, const Tkouzai& column,
                          int height, int width) {
  LoadQuantities q;
  q.h = height * 0.01;
  q.l = width * 0.01;
  q.k = StiffnessRatio(beam, column, height, width);
  q.P = P;
  q.a = load.Getpoint(0) * 0.01;
  q.b = (load.GetPosition() == TLoadObject::kBeam ? q.l : q.h) - q.a;
  return q;
}

// The thrust term of a horizontal point load on a column:
// X = P a (3h^2 + k (3h^2 - a^2)) / (2 h^3 (2k + 3)).
double ColumnPointTerm(const LoadQuantities& q) {
  const double h = q.h, a = q.a, k = q.k;
  return Divide(q.P * a * (3 * h * h + k * (3 * h * h - a * a)), 2 * h * h * h * (2 * k + 3));
}

// The extent p0..p1 (cm from the left knee) of a uniform beam load that covers only part
// of the span, 0 <= p0 < p1 <= span; nothing for any other load. A load over the whole
// span keeps the whole-span load's formulas, and so does one without a part of the span
// of its own (no length, its ends reversed or off the beam): the model reads that as it
// fits an entered load, over the whole span.
std::optional<std::pair<int, int>> BeamPart(const TLoadObject& load, int width) {
  if (load.GetKind() != TLoadObject::kDistributed || load.GetPosition() != TLoadObject::kBeam) {
    return std::nullopt;
  }
  const int from = load.Getpoint(0), to = load.Getpoint(1);
  if (from < 0 || from >= to || to > width || (from == 0 && to == width)) return std::nullopt;
  return std::make_pair(from, to);
}

// The quantities of a uniform load over from..to cm of the beam: a from the left knee to
// the load, c its length, b from the load to the right knee.
LoadQuantities PartQuantities(LoadQuantities q, std::pair<int, int> part, int width) {
  q.a = part.first * 0.01;
  q.c = (part.second - part.first) * 0.01;
  q.b = (width - part.second) * 0.01;
  return q;
}

// What a uniform load w over part of the beam gives, kN and m. The reactions are the
// simply supported beam's. The thrust is H = 3 A0 / (h l (2k + 3)), A0 the area of the
// simply supported beam's moment, here (w c / 2)((a + c/2)(b + c/2) - c^2/12). The beam's
// largest moment (sagging positive, as the whole-span load's Mmax) lies where the shear
// vanishes, at x = a + Va / w from the left knee: Va (a + x) / 2 - H h.
struct PartResults {
  double Va = 0, Vd = 0, H = 0, x = 0;
};

PartResults PartOf(const LoadQuantities& q) {
  PartResults r;
  const double area = (q.a + q.c / 2) * (q.b + q.c / 2) - q.c * q.c / 12;
  r.Va = Divide(q.P * q.c * (q.b + q.c / 2), q.l);
  r.Vd = Divide(q.P * q.c * (q.a + q.c / 2), q.l);
  r.H = Divide(3 * q.P * q.c * area, 2 * q.h * q.l) * Divide(1, 2 * q.k + 3);
  r.x = q.a + Divide(q.c * (q.b + q.c / 2), q.l);
  return r;
}

}  // namespace

void Tmongata_pin::GetLoadFormulas(const TLoadObject* load, std::string& text) {
  if (load == nullptr) {
    text = "k=(Ib/Ic)*(h/s)\r\n@0\r\n";
    return;
  }
  const int kind = load->GetKind();
  const int position = load->GetPosition();
  if (kind >= 2 && kind <= 4) {
    text.clear();
    return;
  }
  if ((kind != 0 && kind != 1) || position < 0 || position > 2) return;

  std::string t = "荷重名：" + load->Getname();
  if (kind == 0 && position == 0) {
    Line(t, " >>梁の集中荷重");
    Formula(t, "▼Ｖa＝P･b/l [kN]", 0);
    Formula(t, "▼Ｖd＝P･a/l [kN]", 1);
    Formula(t, "▼Ｈ＝Ｈa＝-Ｈd＝3Ｐ･a･b/(2h･l)×1/(2k+3) [kN]", 2);
    Formula(t, "▼Ｍb＝Ｍc＝-Ｈ･h [kN･m]", 3);
    Formula(t, "▼Ｍp＝(Ｐ･a･b/(2l))･(4k+3)/(2k+3) [kN･m]", 4);
  } else if (kind == 0 && position == 1) {
    // A horizontal load at height a overturns the frame the same way on either column,
    // so Va is the left column's; the moments are named at their own places: Mb at the
    // unloaded corner, Mc at the loaded corner, Mp at the load.
    Line(t, " >>右柱の集中荷重");
    Formula(t, "▼Ｖa＝-Ｖd＝-P･a/l [kN]", 0);
    Formula(t, "▼Ｈa＝-(3h^2+k(3h^2-a^2))/(2h^3(2k+3))･P･a [kN]", 1);
    Formula(t, "▼Ｈd＝-P+(3h^2+k(3h^2-a^2))/(2h^3(2k+3))･P･a [kN]", 2);
    Formula(t, "▼Ｍb＝-Ｈa･h [kN･m]", 3);
    Formula(t, "▼Ｍc＝Ｈd･h+P･b [kN･m]", 4);
    Formula(t, "▼Ｍp＝Ｈd･a [kN･m]", 5);
  } else if (kind == 0 && position == 2) {
    Line(t, " >>左柱の集中荷重");
    Formula(t, "▼Ｖa＝-Ｖd＝-P･a/l [kN]", 0);
    Formula(t, "▼Ｈa＝-P+(3h^2+k(3h^2-a^2))/(2h^3(2k+3))･P･a [kN]", 1);
    Formula(t, "▼Ｈd＝-(3h^2+k(3h^2-a^2))/(2h^3(2k+3))･P･a [kN]", 2);
    Formula(t, "▼Ｍb＝-Ｈa･h-P･b [kN･m]", 3);
    Formula(t, "▼Ｍc＝Ｈd･h [kN･m]", 4);
    Formula(t, "▼Ｍp＝-Ｈa･a [kN･m]", 5);
  } else if (const auto part = BeamPart(*load, FWidth)) {
    Line(t, " >>梁の部分等分布荷重 (左端から " + Fmt3(part->first * 0.01) + "～" + Fmt3(part->second * 0.01) +
                " m)");
    Formula(t, "▼Ｖa＝w･c･(b+c/2)/l [kN]", 0);
    Formula(t, "▼Ｖd＝w･c･(a+c/2)/l [kN]", 1);
    Formula(t, "▼Ｈ＝Ｈa＝-Ｈd＝3w･c･((a+c/2)(b+c/2)-c^2/12)/(2h･l)×1/(2k+3) [kN]", 2);
    Formula(t, "▼Ｍb＝Ｍc＝-Ｈ･h [kN･m]", 3);
    Formula(t, "▼x＝a+c･(b+c/2)/l [m]", 4);
    Formula(t, "▼Ｍmax＝Ｖa･(a+x)/2-Ｈ･h [kN･m]", 5);
  } else if (kind == 1 && position == 0) {
    Line(t, " >>梁の等分布荷重");
    Formula(t, "▼Ｖa＝Ｖd＝w･l/2 [kN]", 0);
    Formula(t, "▼Ｈ＝Ｈa＝-Ｈd＝(w･l^2/(4h))･(1/(2k+3)) [kN]", 1);
    Formula(t, "▼Ｍb＝Ｍc＝-Ｈa･h [kN･m]", 2);
    Formula(t, "▼Ｍmax＝(wl^2/8)*((2k+1)/(2k+3)) [kN･m]", 3);
  } else if (kind == 1 && position == 1) {
    Line(t, " >>右柱の等分布荷重");
    Formula(t, "▼Ｖa＝-Ｖd＝-(w･h^2)/(2･l) [kN]", 0);
    Formula(t, "▼Ｈa＝-(5k+6)w/(8(2k+3))･h [kN]", 1);
    Formula(t, "▼Ｈd＝-(11k+18)w/(8(2k+3))･h [kN]", 2);
    Formula(t, "▼Ｍb＝Ｈa･h [kN･m]", 3);
    Formula(t, "▼Ｍc＝-Ｈd･h-w･h^2/2 [kN･m]", 4);
    t += kCrLf;
  } else {
    Line(t, " >>左柱の等分布荷重");
    Formula(t, "▼Ｖa＝-Ｖd＝-(w･h^2)/(2･l) [kN]", 0);
    Formula(t, "▼Ｈa＝-(11k+18)w/(8(2k+3))･h [kN]", 1);
    Formula(t, "▼Ｈd＝-(5k+6)w/(8(2k+3))･h [kN]", 2);
    Formula(t, "▼Ｍb＝Ｈa･h+w･h^2/2 [kN･m]", 3);
    Formula(t, "▼Ｍc＝-Ｈd･h [kN･m]", 4);
    t += kCrLf;
  }
  text = std::move(t);
}

void Tmongata_pin::GetLoadExpressions(const TLoadObject* load, std::string& text) {
  LoadExpressions(load, load ? load->GetSize(0) * 0.001 : 0.0, text);
}

void Tmongata_pin::LoadExpressions(const TLoadObject* load, double size, std::string& text) {
  if (load == nullptr) {
    const double Ib = FBeam.getState("Ix");
    const double Ic = FColumn.getState("Ix");
    // Section properties are table values with two decimals.
    text = Fmt2(Ib) + "/" + Fmt2(Ic) + "*(" + FormatInt(FHeight) + "/" + FormatInt(FWidth) + ")" + kCrLf;
    return;
  }
  const int kind = load->GetKind();
  const int position = load->GetPosition();
  if (kind >= 2 && kind <= 4) {
    text.clear();
    return;
  }
  if ((kind != 0 && kind != 1) || position < 0 || position > 2) return;

  const LoadQuantities q = Quantities(*load, size, FBeam, FColumn, FHeight, FWidth);
  const std::string P = N(q.P), a = N(q.a), b = N(q.b), h = N(q.h), l = N(q.l), k = N(q.k);
  std::string t;
  if (kind == 0 && position == 0) {
    const double H = Divide(3 * q.P * q.a * q.b, 2 * q.h * q.l) * Divide(1, 2 * q.k + 3.0);
    Line(t, P + "*" + b + "/" + l);
    Line(t, P + "*" + a + "/" + l);
    Line(t, "3*" + P + "*" + a + "*" + b + "/(2*" + h + "*" + l + ")" + "*1/(2*" + k + "+3)");
    Line(t, "-" + N(H) + "*" + h);
    Line(t, "(" + P + "*" + a + "*" + b + ")/(2*" + l + ")*(4*" + k + "+3)/(2*" + k + "+3)");
  } else if (kind == 0) {
    const double X = ColumnPointTerm(q);
    const double R1 = -q.P + X;
    const double R2 = -X;
    const std::string term =
        "(3*" + h + "^2+" + k + "*(3*" + h + "^2-" + a + "^2))/(2*" + h + "^3*(2*" + k + "+3))*" + P + "*" + a;
    Line(t, "-(" + P + "*" + a + ")/(" + l + ")");
    if (position == 2) {
      Line(t, "-" + P + "+" + term);
      Line(t, "-" + term);
      Line(t, "-" + N(R1) + "*" + h + "-" + P + "*" + b);
      Line(t, N(R2) + "*" + h);
      Line(t, "-" + N(R1) + "*" + a);
    } else {
      Line(t, "-" + term);
      Line(t, "-" + P + "+" + term);
      Line(t, "-" + N(R2) + "*" + h);
      Line(t, N(R1) + "*" + h + "+" + P + "*" + b);
      Line(t, N(R1) + "*" + a);
    }
  } else if (const auto part = BeamPart(*load, FWidth)) {
    const LoadQuantities p = PartQuantities(q, *part, FWidth);
    const PartResults r = PartOf(p);
    const std::string c = N(p.c), pa = N(p.a), pb = N(p.b);
    Line(t, P + "*" + c + "*(" + pb + "+" + c + "/2)/" + l);
    Line(t, P + "*" + c + "*(" + pa + "+" + c + "/2)/" + l);
    Line(t, "3*" + P + "*" + c + "*((" + pa + "+" + c + "/2)*(" + pb + "+" + c + "/2)-" + c + "^2/12)/(2*" + h +
                "*" + l + ")*1/(2*" + k + "+3)");
    Line(t, "-" + N(r.H) + "*" + h);
    Line(t, pa + "+" + c + "*(" + pb + "+" + c + "/2)/" + l);
    Line(t, N(r.Va) + "*(" + pa + "+" + N(r.x) + ")/2-" + N(r.H) + "*" + h);
  } else if (position == 0) {
    const double H = Divide(q.P * q.l * q.l, 4 * q.h) * Divide(1, 2 * q.k + 3.0);
    Line(t, P + "*" + l + "/2");
    Line(t, "(" + P + "*" + l + "^2/(4*" + h + "))*(1/(2*" + k + "+3))");
    Line(t, "-" + N(H) + "*" + h);
    Line(t, "(" + P + "*" + l + "^2/8)*((2*" + k + "+1)/(2*" + k + "+3))");
  } else {
    const double den = 8 * (2 * q.k + 3.0);
    const double Q1 = Divide(-(11 * q.k + 18.0) * q.P * q.h, den);
    const double Q2 = Divide(-(5 * q.k + 6.0) * q.P * q.h, den);
    const std::string q1 = "-(11*" + k + "+18)*" + P + "/(8*(2*" + k + "+3))*" + h;
    const std::string q2 = "-(5*" + k + "+6)*" + P + "/(8*(2*" + k + "+3))*" + h;
    Line(t, "-(" + P + "*" + h + "^2)/(2*" + l + ")");
    if (position == 2) {
      Line(t, q1);
      Line(t, q2);
      Line(t, N(Q1) + "*" + h + "+" + P + "*" + h + "^2/2");
      Line(t, "-" + N(Q2) + "*" + h);
    } else {
      Line(t, q2);
      Line(t, q1);
      Line(t, N(Q2) + "*" + h);
      Line(t, "-" + N(Q1) + "*" + h + "-" + P + "*" + h + "^2/2");
    }
  }
  text = std::move(t);
}

// ---- moment distribution ---------------------------------------------------------------

namespace {

// One load's moment diagram on the four lists, from the load's unrounded quantities: each
// piece is a straight line or a parabola between the members' ends and the load.
struct PortalDiagram {
  int kind = -1;  // 0 point on the beam, 1 point on a column, 2 uniform on the beam,
                  // 3 uniform on a column, 4 uniform on part of the beam, -1 none
  int position = 0;
  double W = 0, Hc = 0;  // span and height, cm
  double ac = 0, bc = 0;  // beam: from the left end and to the right end; column: from
                          // the base and from the top, cm
  double P = 0;
  double M1 = 0, M2 = 0, M3 = 0, M4 = 0;
  // A uniform load over part of the beam: where it ends (cm) and the simply supported
  // beam's reactions (kN); ac is where it starts.
  double ec = 0, Va = 0, Vd = 0;

  double Beam(double x) const {
    switch (kind) {
      case 0:
        if (x <= ac && ac > 0.0) return M1 - (M1 + M2) * x / ac;
        if (bc == 0.0) return 0.0;  // a load at the very right end carries into the column
        return (M1 + M2) * (x - ac) / bc - M2;
      case 1:
        return position == 2 ? -M1 + (M4 + M1) * x / W : -M4 + (M1 + M4) * x / W;
      case 2: {
        const double d = x - W * 0.5;
        return d * d * 4 * (M1 + M2) / (W * W) - M2;
      }
      case 3:
        return (M1 - M3) * x / W - M1;
      case 4: {
        // The knee moment less the simply supported beam's moment.
        double simple = 0.0;
        if (x <= ac) {
          simple = Va * x * 0.01;
        } else if (x >= ec) {
          simple = Vd * (W - x) * 0.01;
        } else {
          const double loaded = (x - ac) * 0.01;
          simple = Va * x * 0.01 - P * loaded * loaded / 2;
        }
        return M1 - simple;
      }
      default:
        return 0.0;
    }
  }

  // x from the column's top.
  double Column(bool right, double x) const {
    switch (kind) {
      case 0:
      case 2:
      case 4: {
        const double v = M1 - M1 * x / Hc;
        return right ? v : -v;
      }
      case 1: {
        const bool loaded = right == (position == 1);
        if (!loaded) return M4 - M4 * x / Hc;
        if (x <= bc && bc > 0.0) return M1 + (M2 - M1) * x / bc;
        return ac > 0.0 ? M2 - M2 * (x - bc) / ac : M2;
      }
      case 3: {
        const double bulge = P * x * (Hc - x) / 20000.0;
        if (position == 1) return right ? -M3 + M3 * x / Hc - bulge : M1 - M1 * x / Hc;
        return right ? M3 * x / Hc - M3 : M1 - M1 * x / Hc - bulge;
      }
      default:
        return 0.0;
    }
  }

  double At(int list, double x) const {
    switch (list) {
      case TBaseRamen::kListBeam: return Beam(x);
      case TBaseRamen::kListRightColumn: return Column(true, x);
      case TBaseRamen::kListLeftColumn: return Column(false, x);
      default: return 0.0;
    }
  }
};

// `P` the load's size in kN (or kN/m).
PortalDiagram DiagramOf(const TLoadObject& load, double P, double stiffnessRatio, int height, int width) {
  PortalDiagram d;
  const int kind = load.GetKind();
  const int position = load.GetPosition();
  if ((kind != 0 && kind != 1) || position < 0 || position > 2) return d;
  LoadQuantities q;
  q.h = height * 0.01;
  q.l = width * 0.01;
  q.k = stiffnessRatio;
  q.P = P;
  q.a = load.Getpoint(0) * 0.01;
  q.b = (position == TLoadObject::kBeam ? q.l : q.h) - q.a;
  const double k = q.k;
  d.position = position;
  d.W = width;
  d.Hc = height;
  d.P = q.P;
  d.ac = q.a * 100.0;
  d.bc = q.b * 100.0;
  if (kind == 0 && position == 0) {
    d.kind = 0;
    d.M1 = Divide(3 * q.P * q.a * q.b, 2 * q.l) * Divide(1, 2 * k + 3);
    d.M2 = Divide(q.P * q.a * q.b, 2 * q.l) * Divide(4 * k + 3, 2 * k + 3);
  } else if (kind == 0) {
    // M1 is the loaded column's top, M2 its value at the load, M4 the unloaded column's
    // top: its base thrust times the height.
    d.kind = 1;
    const double X = ColumnPointTerm(q);
    const double R1 = -q.P + X;
    d.M1 = R1 * q.h + q.P * q.b;
    d.M2 = R1 * q.a;
    d.M4 = -X * q.h;
  } else if (const auto part = BeamPart(load, width)) {
    d.kind = 4;
    const LoadQuantities p = PartQuantities(q, *part, width);
    const PartResults r = PartOf(p);
    d.ac = part->first;
    d.ec = part->second;
    d.Va = r.Va;
    d.Vd = r.Vd;
    d.M1 = r.H * p.h;
  } else if (position == 0) {
    d.kind = 2;
    d.M1 = q.P * q.l * q.l / 4 * Divide(1, 2 * k + 3);
    d.M2 = q.P * q.l * q.l / 8 * Divide(2 * k + 1, 2 * k + 3);
  } else {
    d.kind = 3;
    const double den = 8 * (2 * k + 3);
    const double Q1 = Divide(-(11 * k + 18) * q.P * q.h, den);
    const double Q2 = Divide(-(5 * k + 6) * q.P * q.h, den);
    if (position == 1) {
      d.M1 = Q2 * q.h;
      d.M3 = -Q1 * q.h - q.P * q.h * q.h / 2;
    } else {
      d.M1 = q.P * q.h * q.h / 2 + Q1 * q.h;
      d.M3 = -Q2 * q.h;
    }
  }
  return d;
}

}  // namespace

namespace {

// Every load's diagram, worked out once.
class PortalField : public TBaseRamen::MomentField {
 public:
  std::vector<PortalDiagram> diagrams;
  double At(int list, double x) const override {
    double sum = 0.0;
    for (const PortalDiagram& d : diagrams) sum += d.At(list, x);
    return CheckFinite(sum);
  }
};

}  // namespace

std::unique_ptr<TBaseRamen::MomentField> Tmongata_pin::ExactMoments() const {
  auto field = std::make_unique<PortalField>();
  const std::optional<SelfWeightLoad> w = SelfWeight();
  if (FLoadCount == 0 && !w) return field;
  const double k = StiffnessRatio(FBeam, FColumn, FHeight, FWidth);
  field->diagrams.reserve(static_cast<std::size_t>(FLoadCount) + 1);
  for (int n = 0; n < FLoadCount; ++n) {
    const TLoadObject& load = *FLoads[static_cast<std::size_t>(n)];
    field->diagrams.push_back(DiagramOf(load, load.GetSize(0) * 0.001, k, FHeight, FWidth));
  }
  // The columns' weight gives them axial force only: the beam's weight alone bends the frame.
  if (w) field->diagrams.push_back(DiagramOf(SelfWeightBeamLoad(), w->roof, k, FHeight, FWidth));
  return field;
}

void Tmongata_pin::Compute() {
  if (FLoadCount == 0 && !SelfWeight()) return;
  const std::unique_ptr<MomentField> moments = ExactMoments();
  const auto fill = [&](float* list, int count, int which) {
    for (int j = 0; j < count; ++j) list[j] = ToSingle(moments->At(which, 5.0 * j));
  };
  fill(FBeamMoments.data(), FBeamPoints, kListBeam);
  fill(FRightColumnMoments.data(), FColumnPoints, kListRightColumn);
  fill(FLeftColumnMoments.data(), FColumnPoints, kListLeftColumn);
}

std::vector<double> Tmongata_pin::LoadPointsOn(int list) const {
  std::vector<double> points;
  for (int n = 0; n < FLoadCount; ++n) {
    const TLoadObject& load = *FLoads[static_cast<std::size_t>(n)];
    if (list == kListBeam) {
      if (const auto part = BeamPart(load, FWidth)) {
        // A uniform load over part of the beam: the beam's largest sagging moment, where the
        // shear vanishes, x = a + c (b + c/2) / l.
        const double a = part->first, c = part->second - part->first, b = FWidth - part->second;
        if (FWidth > 0) points.push_back(a + c * (b + c / 2) / FWidth);
      }
    }
    if (load.GetKind() != TLoadObject::kConcentrated) continue;
    const int p = load.Getpoint(0);
    if (list == kListBeam && load.GetPosition() == TLoadObject::kBeam) points.push_back(p);
    const bool column = load.GetPosition() == TLoadObject::kRightColumn ||
                        load.GetPosition() == TLoadObject::kLeftColumn;
    // The column lists run from the top down: the load stands at h - a.
    if ((list == kListRightColumn || list == kListLeftColumn) && column) {
      points.push_back(static_cast<double>(FHeight) - p);
    }
  }
  return points;
}

std::vector<TBaseRamen::AppliedForce> Tmongata_pin::AppliedForces() const {
  std::vector<AppliedForce> forces;
  const double l = FWidth * 0.01, h = FHeight * 0.01;
  for (int n = 0; n < FLoadCount; ++n) {
    const TLoadObject& load = *FLoads[static_cast<std::size_t>(n)];
    const double P = load.GetSize(0) * 0.001;
    const double a = load.Getpoint(0) * 0.01;
    const int member = load.GetPosition();
    const double x = member == TLoadObject::kRightColumn ? l : 0.0;
    if (load.GetKind() == TLoadObject::kConcentrated) {
      if (member == TLoadObject::kBeam) forces.push_back({0.0, -P, a, h});
      else forces.push_back({-P, 0.0, x, a});
    } else if (load.GetKind() == TLoadObject::kDistributed) {
      if (const auto part = BeamPart(load, FWidth)) {
        const double from = part->first * 0.01, to = part->second * 0.01;
        forces.push_back({0.0, -P * (to - from), (from + to) / 2, h});
      } else if (member == TLoadObject::kBeam) {
        forces.push_back({0.0, -P * l, l / 2, h});
      } else {
        forces.push_back({-P * h, 0.0, x, h / 2});
      }
    }
  }
  return forces;
}

std::string Tmongata_pin::ListMemberName(int list) const {
  return TBaseRamen::ListMemberName(list);
}

std::string Tmongata_pin::ListStartName(int list) const {
  return list == kListBeam ? "左端" : "柱頭";
}

void Tmongata_pin::DescribeLoad(const TLoadObject& load, std::string& member,
                                std::string& direction) const {
  TBaseRamen::DescribeLoad(load, member, direction);
  const bool positive = load.GetSize(0) >= 0;
  if (load.GetPosition() == TLoadObject::kBeam) {
    direction = positive ? "下向き" : "上向き";
  } else {
    direction = positive ? "左向き(-x)" : "右向き(+x)";
  }
}

std::vector<std::string> Tmongata_pin::ConventionLines() const {
  return {
      "梁の一覧は左端から右端へ、柱の一覧は柱頭から柱脚へ、5cm ごとの値です。",
      "荷重の向き：梁の荷重は正の値で下向き、柱の荷重 (集中・等分布) は正の値で左向き(-x) です。",
  };
}

}  // namespace fremoa
