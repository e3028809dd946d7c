#include "section_shapes.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace fremoa::tables {
namespace {

constexpr double kPi = std::numbers::pi;

// Table units from millimetres.
Properties ToTable(double areaMm2, double ixMm4, double iyMm4, double zxMm3, double zyMm3) {
  Properties p;
  p.A = areaMm2 / 100.0;
  p.W = WeightPerMetre(p.A);
  p.Ix = ixMm4 / 1.0e4;
  p.Iy = iyMm4 / 1.0e4;
  p.ix = std::sqrt(ixMm4 / areaMm2) / 10.0;
  p.iy = std::sqrt(iyMm4 / areaMm2) / 10.0;
  p.Zx = zxMm3 / 1.0e3;
  p.Zy = zyMm3 / 1.0e3;
  return p;
}

void RequirePositive(bool ok, const char* what) {
  if (!ok) throw std::invalid_argument(what);
}

}  // namespace

void Composite::AddPiece(double sign, double area, double x, double y, double ixOwn,
                         double iyOwn) {
  area_ += sign * area;
  firstX_ += sign * area * x;
  firstY_ += sign * area * y;
  secondX_ += sign * (ixOwn + area * y * y);
  secondY_ += sign * (iyOwn + area * x * x);
}

void Composite::Rect(double x0, double y0, double x1, double y1, double sign) {
  const double w = std::fabs(x1 - x0);
  const double h = std::fabs(y1 - y0);
  AddPiece(sign, w * h, 0.5 * (x0 + x1), 0.5 * (y0 + y1), w * h * h * h / 12.0,
           h * w * w * w / 12.0);
}

void Composite::QuarterDisc(double cx, double cy, double r, int sx, int sy, double sign) {
  const double area = kPi * r * r / 4.0;
  const double e = 4.0 * r / (3.0 * kPi);  // centroid from the centre, along each axis
  // Second moment about an axis through the centre is a quarter of the full disc's.
  const double own = kPi * r * r * r * r / 16.0 - area * e * e;
  AddPiece(sign, area, cx + sx * e, cy + sy * e, own, own);
}

void Composite::Spandrel(double x, double y, double r, int sx, int sy, double sign) {
  Rect(x, y, x + sx * r, y + sy * r, sign);
  QuarterDisc(x + sx * r, y + sy * r, r, -sx, -sy, -sign);
}

double Composite::CentroidX() const { return firstX_ / area_; }
double Composite::CentroidY() const { return firstY_ / area_; }
double Composite::Ix() const { return secondX_ - area_ * CentroidY() * CentroidY(); }
double Composite::Iy() const { return secondY_ - area_ * CentroidX() * CentroidX(); }

void Outline::MoveTo(double x, double y) {
  x_ = x0_ = x;
  y_ = y0_ = y;
  open_ = true;
  a2_ = sx6_ = sy6_ = ixx12_ = iyy12_ = 0.0;
}

void Outline::Edge(double x0, double y0, double x1, double y1) {
  const double c = x0 * y1 - x1 * y0;
  a2_ += c;
  sx6_ += (x0 + x1) * c;
  sy6_ += (y0 + y1) * c;
  iyy12_ += (x0 * x0 + x0 * x1 + x1 * x1) * c;
  ixx12_ += (y0 * y0 + y0 * y1 + y1 * y1) * c;
}

void Outline::LineTo(double x, double y) {
  if (!open_) throw std::logic_error("outline without a start");
  Edge(x_, y_, x, y);
  x_ = x;
  y_ = y;
}

void Outline::ArcTo(double cx, double cy, double x, double y) {
  constexpr int kChords = 2048;
  const double r = std::hypot(x_ - cx, y_ - cy);
  const double a0 = std::atan2(y_ - cy, x_ - cx);
  double sweep = std::atan2(y - cy, x - cx) - a0;
  while (sweep > kPi) sweep -= 2 * kPi;
  while (sweep < -kPi) sweep += 2 * kPi;
  for (int i = 1; i < kChords; ++i) {
    const double a = a0 + sweep * i / kChords;
    LineTo(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  LineTo(x, y);
}

Outline::Sums Outline::Closed() const {
  Outline o = *this;
  o.Edge(x_, y_, x0_, y0_);
  const double sign = o.a2_ < 0 ? -1.0 : 1.0;
  return {sign * o.a2_ / 2, sign * o.sx6_ / 6, sign * o.sy6_ / 6, sign * o.ixx12_ / 12,
          sign * o.iyy12_ / 12};
}

double Outline::Area() const { return Closed().a; }
double Outline::CentroidX() const { return Closed().sx / Closed().a; }
double Outline::CentroidY() const { return Closed().sy / Closed().a; }
double Outline::Ix() const {
  const Sums s = Closed();
  return s.ixx - s.sy * s.sy / s.a;
}
double Outline::Iy() const {
  const Sums s = Closed();
  return s.iyy - s.sx * s.sx / s.a;
}

Properties Pipe(double D, double t) {
  RequirePositive(D > 0 && t > 0 && 2 * t < D, "pipe dimensions");
  const double d = D - 2 * t;
  const double area = kPi / 4.0 * (D * D - d * d);
  const double i = kPi / 64.0 * (D * D * D * D - d * d * d * d);
  return ToTable(area, i, i, i / (D / 2), i / (D / 2));
}

Properties Tube(double H, double B, double t) {
  RequirePositive(H > 4 * t && B > 4 * t && t > 0, "tube dimensions");
  const double R = 2 * t;  // outer corner radius
  const double r = t;      // inner corner radius
  const double h = H / 2, b = B / 2;
  Composite c;
  c.Rect(-b, -h, b, h);
  for (int sx : {-1, 1}) {
    for (int sy : {-1, 1}) {
      c.Spandrel(sx * b, sy * h, R, -sx, -sy, -1.0);
    }
  }
  c.Rect(-b + t, -h + t, b - t, h - t, -1.0);
  for (int sx : {-1, 1}) {
    for (int sy : {-1, 1}) {
      c.Spandrel(sx * (b - t), sy * (h - t), r, -sx, -sy, +1.0);
    }
  }
  return ToTable(c.Area(), c.Ix(), c.Iy(), c.Ix() / h, c.Iy() / b);
}

Properties HShape(double H, double B, double t1, double t2, double r) {
  RequirePositive(H > 2 * t2 + 2 * r && B > t1 + 2 * r && t1 > 0 && t2 > 0 && r >= 0,
                  "H-shape dimensions");
  const double h = H / 2, b = B / 2, w = t1 / 2;
  Composite c;
  c.Rect(-b, h - t2, b, h);
  c.Rect(-b, -h, b, -h + t2);
  c.Rect(-w, -h + t2, w, h - t2);
  for (int sx : {-1, 1}) {
    for (int sy : {-1, 1}) {
      c.Spandrel(sx * w, sy * (h - t2), r, sx, -sy, +1.0);
    }
  }
  return ToTable(c.Area(), c.Ix(), c.Iy(), c.Ix() / h, c.Iy() / b);
}

Properties Angle(double A, double B, double t, double r1, double r2) {
  RequirePositive(A > t + r1 && B > t + r1 && t > 0 && r2 <= t, "angle dimensions");
  Composite c;
  c.Rect(0, 0, t, A);         // vertical leg
  c.Rect(t, 0, B, t);         // horizontal leg
  c.Spandrel(t, t, r1, 1, 1); // root fillet
  c.Spandrel(B, t, r2, -1, -1, -1.0);  // toe of the horizontal leg
  c.Spandrel(t, A, r2, -1, -1, -1.0);  // toe of the vertical leg
  const double cx = c.CentroidX(), cy = c.CentroidY();
  Properties p = ToTable(c.Area(), c.Ix(), c.Iy(), c.Ix() / (A - cy), c.Iy() / (B - cx));
  p.cx = cx / 10.0;
  p.cy = cy / 10.0;
  return p;
}

Properties Channel(double H, double B, double t1, double t2, double r1, double r2) {
  RequirePositive(H > 2 * (t2 + r1) && B > t1 + r1 + r2 && t1 > 0 && t2 > 0 && r2 <= t2,
                  "channel dimensions");
  const double h = H / 2;
  // Inner face of the upper flange: y = c0 + slope * x, t2 below the outer face half-way
  // along the flange's free width.
  const double slope = std::tan(5.0 * kPi / 180.0);
  const double c0 = h - t2 - slope * (t1 + (B - t1) / 2);
  const double k = std::sqrt(1 + slope * slope);
  const double nx = -slope / k, ny = 1 / k;  // unit normal of that face, into the flange
  // Root fillet: tangent to the web face x = t1 and to the flange face, centre outside.
  const double f1x = t1 + r1, f1y = c0 + slope * f1x - r1 * k;
  const double p1x = f1x + r1 * nx, p1y = f1y + r1 * ny;  // where it meets the flange face
  // Toe: tangent to the end face x = B and to the flange face, centre inside the flange.
  const double f2x = B - r2, f2y = c0 + slope * f2x + r2 * k;
  const double p2x = f2x - r2 * nx, p2y = f2y - r2 * ny;
  RequirePositive(f1y > 0 && p2x > p1x, "channel dimensions");

  Outline o;  // the back of the web on x = 0, mirror-symmetric about y = 0
  o.MoveTo(0, h);
  o.LineTo(0, -h);
  o.LineTo(B, -h);
  o.LineTo(B, -f2y);
  o.ArcTo(f2x, -f2y, p2x, -p2y);
  o.LineTo(p1x, -p1y);
  o.ArcTo(f1x, -f1y, t1, -f1y);
  o.LineTo(t1, f1y);
  o.ArcTo(f1x, f1y, p1x, p1y);
  o.LineTo(p2x, p2y);
  o.ArcTo(f2x, f2y, B, f2y);
  o.LineTo(B, h);
  const double cx = o.CentroidX();
  Properties p = ToTable(o.Area(), o.Ix(), o.Iy(), o.Ix() / h, o.Iy() / (B - cx));
  p.cx = cx / 10.0;
  return p;
}

Properties LippedChannel(double H, double A, double C, double t) {
  RequirePositive(H > 2 * C && A > 4 * t && C > 2 * t && t > 0, "lipped channel dimensions");
  const double h = H / 2;
  const double R = 2 * t;  // outer bend radius
  const double r = t;      // inner bend radius
  Composite c;
  c.Rect(0, -h, t, h);  // web
  for (int sy : {-1, 1}) {
    c.Rect(t, sy * (h - t), A, sy * h);               // flange
    c.Rect(A - t, sy * (h - C), A, sy * (h - t));     // lip
    c.Spandrel(0, sy * h, R, 1, -sy, -1.0);           // web-flange bend, outside
    c.Spandrel(t, sy * (h - t), r, 1, -sy, +1.0);     // web-flange bend, inside
    c.Spandrel(A, sy * h, R, -1, -sy, -1.0);          // flange-lip bend, outside
    c.Spandrel(A - t, sy * (h - t), r, -1, -sy, +1.0);  // flange-lip bend, inside
  }
  const double cx = c.CentroidX();
  Properties p = ToTable(c.Area(), c.Ix(), c.Iy(), c.Ix() / h, c.Iy() / (A - cx));
  p.cx = cx / 10.0;
  return p;
}

}  // namespace fremoa::tables
