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

#include <string>

#include "platform/fpcheck.h"
#include "platform/numfmt.h"

namespace fremoa {
namespace {

constexpr const char* kCrLf = "\r\n";

// The quantities of one load's formulas, lengths in m and forces in kN.
struct LoadQuantities {
  double h = 0;  // height
  double l = 0;  // span
  float k = 0;   // stiffness ratio of beam to column
  double P = 0;  // force, or intensity of a distributed load
  float a = 0;   // beam: from the left end; column: above the base
  float b = 0;   // beam: to the right end; column: to the top
};

std::string N(double v) { return Fmt2(v); }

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
float StiffnessRatio(const Tkouzai& beam, const Tkouzai& column, int height, int width) {
  const double Ib = beam.getState("Ix");
  const double Ic = column.getState("Ix");
  return ToSingle(Divide(Ib, Ic) * Divide(height, width));
}

LoadQuantities Quantities(const TLoadObject& load, const Tkouzai& beam, const Tkouzai& column,
                          int height, int width) {
  LoadQuantities q;
  q.h = height * 0.01;
  q.l = width * 0.01;
  q.k = StiffnessRatio(beam, column, height, width);
  q.P = load.GetSize(0) * 0.001;
  q.a = ToSingle(load.Getpoint(0) * 0.01);
  q.b = ToSingle((load.GetPosition() == TLoadObject::kBeam ? q.l : q.h) - q.a);
  return q;
}

// The thrust term of a horizontal point load on a column:
// X = P a (3h^2 + k (3h^2 - a^2)) / (2 h^3 (2k + 3)).
double ColumnPointTerm(const LoadQuantities& q) {
  const double h = q.h, a = q.a, k = q.k;
  return Divide(q.P * a * (3 * h * h + k * (3 * h * h - a * a)), 2 * h * h * h * (2 * k + 3));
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
    Formula(t, "▼Ｈ＝Ｈa＝-Ｈd＝3Ｐ･a･b/(2h･l)×1/(2k+3) [kN･m]", 2);
    Formula(t, "▼Ｍb＝Ｍc＝-Ｈ･h [kN･m]", 3);
    Formula(t, "▼Ｍp＝(Ｐ･a･b/2l)(4k+3/(2k+3)) [kN･m]", 4);
  } else if (kind == 0 && position == 1) {
    // A horizontal load at height a overturns the frame the same way on either column,
    // so Va is the left column's; the moments are named at their own places: Mb at the
    // unloaded corner, Mc at the loaded corner, Mp at the load.
    Line(t, " >>右柱の集中荷重");
    Formula(t, "▼Ｖa＝-Ｖd＝-P･a/l [kN]", 0);
    Formula(t, "▼Ｈa＝-(3h^2+k(3h^2-a^2))/(2h^3(2k+3))･P･a [kN･m]", 1);
    Formula(t, "▼Ｈd＝-P+(3h^2+k(3h^2-a^2))/(2h^3(2k+3))･P･a [kN･m]", 2);
    Formula(t, "▼Ｍb＝-Ｈa･h [kN･m]", 3);
    Formula(t, "▼Ｍc＝Ｈd･h+P･b [kN･m]", 4);
    Formula(t, "▼Ｍp＝Ｈd･a [kN･m]", 5);
  } else if (kind == 0 && position == 2) {
    Line(t, " >>左柱の集中荷重");
    Formula(t, "▼Ｖa＝-Ｖd＝-P･a/l [kN]", 0);
    Formula(t, "▼Ｈa＝-P+(3h^2+k(3h^2-a^2))/(2h^3(2k+3))･P･a [kN･m]", 1);
    Formula(t, "▼Ｈd＝-(3h^2+k(3h^2-a^2))/(2h^3(2k+3))･P･a [kN･m]", 2);
    Formula(t, "▼Ｍb＝-Ｈa･h-P･b [kN･m]", 3);
    Formula(t, "▼Ｍc＝Ｈd･h [kN･m]", 4);
    Formula(t, "▼Ｍp＝-Ｈa･a [kN･m]", 5);
  } else if (kind == 1 && position == 0) {
    Line(t, " >>梁の等分布荷重");
    Formula(t, "▼Ｖa＝Ｖd＝w･l/2 [kN]", 0);
    Formula(t, "▼Ｈ＝Ｈa＝-Ｈd＝(w･l^2/4h)･(1/(2k+3)) [kN]", 1);
    Formula(t, "▼Ｍb＝Ｍc＝-Ｈa･h [kN･m]", 2);
    Formula(t, "▼Ｍmax＝(wl^2/8)*((2k+1)/(2k+3)) [kN･m]", 3);
  } else if (kind == 1 && position == 1) {
    Line(t, " >>右柱の等分布荷重");
    Formula(t, "▼Ｖa＝-Ｖd＝-(w･h^2)/(2･l) [kN]", 0);
    Formula(t, "▼Ｈa＝-(5ｋ+6)w/(8(2k+3))･h [kN]", 1);
    Formula(t, "▼Ｈd＝-(11k+18)w/(8(2k+3))･h [kN]", 2);
    Formula(t, "▼Ｍb＝Ｈa･h [kN･m]", 3);
    Formula(t, "▼Ｍc＝-Ｈd･h-w･h^2/2 [kN･m]", 4);
    t += kCrLf;
  } else {
    Line(t, " >>左柱の等分布荷重");
    Formula(t, "▼Ｖa＝-Ｖd＝-(w･h^2)/(2･l) [kN]", 0);
    Formula(t, "▼Ｈa＝-(11k+18)w/(8(2k+3))･h [kN]", 1);
    Formula(t, "▼Ｈd＝-(5ｋ+6)w/(8(2k+3))･h [kN]", 2);
    Formula(t, "▼Ｍb＝Ｈa･h+w･h^2/2 [kN･m]", 3);
    Formula(t, "▼Ｍc＝-Ｈd･h [kN･m]", 4);
    t += kCrLf;
  }
  text = std::move(t);
}

void Tmongata_pin::GetLoadExpressions(const TLoadObject* load, std::string& text) {
  if (load == nullptr) {
    const double Ib = FBeam.getState("Ix");
    const double Ic = FColumn.getState("Ix");
    text = N(Ib) + "/" + N(Ic) + "*(" + FormatInt(FHeight) + "/" + FormatInt(FWidth) + ")" + kCrLf;
    return;
  }
  const int kind = load->GetKind();
  const int position = load->GetPosition();
  if (kind >= 2 && kind <= 4) {
    text.clear();
    return;
  }
  if ((kind != 0 && kind != 1) || position < 0 || position > 2) return;

  const LoadQuantities q = Quantities(*load, FBeam, FColumn, FHeight, FWidth);
  const std::string P = N(q.P), a = N(q.a), b = N(q.b), h = N(q.h), l = N(q.l), k = N(q.k);
  std::string t;
  if (kind == 0 && position == 0) {
    const float H = ToSingle(Divide(3 * q.P * q.a * q.b, 2 * q.h * q.l) * Divide(1, 2 * q.k + 3.0));
    Line(t, P + "*" + b + "/" + l);
    Line(t, P + "*" + a + "/" + l);
    Line(t, "3*" + P + "*" + a + "*" + b + "/(2*" + h + "*" + l + ")" + "*1/(2*" + k + "+3)");
    Line(t, "-" + N(H) + "*" + h);
    Line(t, "(" + P + "*" + a + "*" + b + ")/(2*" + l + ")*(4*" + k + "+3)/(2*" + k + "+3)");
  } else if (kind == 0) {
    const double X = ColumnPointTerm(q);
    const float R1 = ToSingle(-q.P + X);
    const float R2 = ToSingle(-X);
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
  } else if (position == 0) {
    const float H = ToSingle(Divide(q.P * q.l * q.l, 4 * q.h) * Divide(1, 2 * q.k + 3.0));
    Line(t, P + "*" + l + "/2");
    Line(t, "(" + P + "*" + l + "^2/(4*" + h + "))*(1/(2*" + k + "+3))");
    Line(t, "-" + N(H) + "*" + h);
    Line(t, "(" + P + "*" + l + "^2/8)*((2*" + k + "+1)/(2*" + k + "+3))");
  } else {
    const double den = 8 * (2 * q.k + 3.0);
    const float Q1 = ToSingle(Divide(-(11 * q.k + 18.0) * q.P * q.h, den));
    const float Q2 = ToSingle(Divide(-(5 * q.k + 6.0) * q.P * q.h, den));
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

namespace {

// list[i] += value, the sum stored in single precision.
inline void Add(float& entry, double value) { entry = ToSingle(entry + CheckFinite(value)); }

}  // namespace

void Tmongata_pin::Compute() {
  const double W = FWidth;   // span, cm
  const double Hc = FHeight;  // height, cm
  for (int n = 0; n < FLoadCount; ++n) {
    const TLoadObject& load = LoadAt(n);
    const int kind = load.GetKind();
    const int position = load.GetPosition();
    if ((kind != 0 && kind != 1) || position < 0 || position > 2) continue;
    const LoadQuantities q = Quantities(load, FBeam, FColumn, FHeight, FWidth);
    const double k = q.k;
    const double ac = q.a * 100.0;  // the load's place in cm, as a and b
    const double bc = q.b * 100.0;

    if (kind == 0 && position == 0) {
      // Point load on the beam: straight lines from M1 at the corners to -M2 under the load.
      const float M1 = ToSingle(Divide(3 * q.P * q.a * q.b, 2 * q.l) * Divide(1, 2 * k + 3));
      const float M2 = ToSingle(Divide(q.P * q.a * q.b, 2 * q.l) * Divide(4 * k + 3, 2 * k + 3));
      // The slopes of the two pieces; a piece without points is never divided out.
      const double left = ac > 0.0 ? Divide(double(M1) + M2, ac) : 0.0;
      const double right = bc > 0.0 ? Divide(double(M1) + M2, bc) : 0.0;
      for (int j = 0; j < FBeamPoints; ++j) {
        const double x = 5.0 * j;
        double v;
        if (x < ac) {
          v = M1 - left * x;
        } else if (bc == 0.0) {
          v = 0.0;  // a load at the very right end carries straight into the column
        } else {
          v = right * (x - ac) - M2;
        }
        Add(FBeamMoments[j], v);
      }
      const double fall = Divide(M1, Hc);
      for (int c = 0; c < FColumnPoints; ++c) {
        const double v = M1 - fall * (5.0 * c);
        Add(FRightColumnMoments[c], v);
        Add(FLeftColumnMoments[c], -v);
      }
    } else if (kind == 0) {
      // Horizontal point load on a column. M1 is the loaded column's top, M2 its value at
      // the load, M4 the unloaded column's top: its base thrust times the height.
      const double X = ColumnPointTerm(q);
      const float R1 = ToSingle(-q.P + X);
      const float R2 = ToSingle(-X);
      const float M1 = ToSingle(R1 * q.h + q.P * q.b);
      const float M2 = ToSingle(R1 * double(q.a));
      const float M4 = ToSingle(R2 * q.h);
      const double beamStart = position == 2 ? -M1 : -M4;
      const double beamSlope = position == 2 ? Divide(double(M4) + M1, W) : Divide(double(M1) + M4, W);
      for (int j = 0; j < FBeamPoints; ++j) {
        Add(FBeamMoments[j], beamStart + beamSlope * (5.0 * j));
      }
      auto& loaded = position == 1 ? FRightColumnMoments : FLeftColumnMoments;
      auto& other = position == 1 ? FLeftColumnMoments : FRightColumnMoments;
      // The upper piece exists only above the load (bc > 0); the lower piece divides by the
      // load's height, which only an unfitted load from a file leaves at 0: that division
      // is made where the first lower point needs it.
      const double upper = bc > 0.0 ? Divide(double(M2) - M1, bc) : 0.0;
      double lower = 0.0;
      bool haveLower = false;
      const double fall = Divide(M4, Hc);
      for (int c = 0; c < FColumnPoints; ++c) {
        const double x = 5.0 * c;
        double v;
        if (x < bc) {
          v = upper * x + M1;
        } else {
          if (!haveLower) {
            lower = Divide(M2, ac);
            haveLower = true;
          }
          v = M2 - lower * (x - bc);
        }
        Add(loaded[c], v);
        Add(other[c], M4 - fall * x);
      }
    } else if (position == 0) {
      // Uniform load on the beam: a parabola from M1 at the ends to -M2 at mid-span.
      const float M1 = ToSingle(q.P * q.l * q.l / 4 * Divide(1, 2 * k + 3));
      const float M2 = ToSingle(q.P * q.l * q.l / 8 * Divide(2 * k + 1, 2 * k + 3));
      const double W2 = double(FWidth) * FWidth;
      const double curve = Divide(4 * (double(M1) + M2), W2);
      for (int j = 0; j < FBeamPoints; ++j) {
        const double d = 5.0 * j - W * 0.5;
        Add(FBeamMoments[j], d * d * curve - M2);
      }
      const double fall = Divide(M1, Hc);
      for (int c = 0; c < FColumnPoints; ++c) {
        const double v = M1 - fall * (5.0 * c);
        Add(FRightColumnMoments[c], v);
        Add(FLeftColumnMoments[c], -v);
      }
    } else {
      // Uniform load on a column: the loaded column carries the straight line between its
      // end values plus the simply supported parabola of the load.
      const double den = 8 * (2 * k + 3);
      const float Q1 = ToSingle(Divide(-(11 * k + 18) * q.P * q.h, den));
      const float Q2 = ToSingle(Divide(-(5 * k + 6) * q.P * q.h, den));
      float M1, M3;
      if (position == 1) {
        M1 = ToSingle(Q2 * q.h);
        M3 = ToSingle(-Q1 * q.h - q.P * q.h * q.h / 2);
      } else {
        M1 = ToSingle(q.P * q.h * q.h / 2 + Q1 * q.h);
        M3 = ToSingle(-Q2 * q.h);
      }
      const double beamSlope = Divide(double(M1) - M3, W);
      for (int j = 0; j < FBeamPoints; ++j) {
        Add(FBeamMoments[j], beamSlope * (5.0 * j) - M1);
      }
      const double slope1 = Divide(M1, Hc);
      const double slope3 = Divide(M3, Hc);
      for (int c = 0; c < FColumnPoints; ++c) {
        const double x = 5.0 * c;
        const double bulge = q.P * x * (Hc - x) / 20000.0;
        if (position == 1) {
          Add(FRightColumnMoments[c], -M3 + slope3 * x - bulge);
          Add(FLeftColumnMoments[c], M1 - slope1 * x);
        } else {
          Add(FLeftColumnMoments[c], M1 - slope1 * x - bulge);
          Add(FRightColumnMoments[c], slope3 * x - M3);
        }
      }
    }
  }
}

}  // namespace fremoa
