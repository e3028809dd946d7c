// Section properties of rolled and formed steel shapes from their nominal dimensions.
//
// A shape is built from signed pieces (rectangles, quarter discs and the fillet pieces
// between a square corner and its rounding), so every fillet, toe radius and corner
// radius of the real section is part of the area and of the second moments. Dimensions
// are millimetres; the results are in the units of the steel tables (cm, cm^2, cm^3,
// cm^4). The axes are those of the tables: x horizontal, y vertical, both through the
// centroid; principal axes of angles are not computed.
#pragma once

namespace fremoa::tables {

// Area, centroid and second moments of a composite area (mm, mm^2, mm^4).
class Composite {
 public:
  // A rectangle between (x0, y0) and (x1, y1), added (sign +1) or taken away (sign -1).
  void Rect(double x0, double y0, double x1, double y1, double sign = 1.0);
  // A quarter of the disc of radius r centred on (cx, cy), in the quadrant that lies in
  // direction (sx, sy) from the centre (each +1 or -1).
  void QuarterDisc(double cx, double cy, double r, int sx, int sy, double sign = 1.0);
  // The piece between the corner (x, y) and a rounding of radius r: the r-by-r square
  // reaching from the corner in direction (sx, sy), less the quarter disc that rounds it.
  // Added, it is a fillet in a re-entrant corner; taken away, it rounds an outer corner.
  void Spandrel(double x, double y, double r, int sx, int sy, double sign = 1.0);

  double Area() const { return area_; }
  double CentroidX() const;
  double CentroidY() const;
  double Ix() const;  // about the horizontal axis through the centroid
  double Iy() const;  // about the vertical axis through the centroid

 private:
  void AddPiece(double sign, double area, double x, double y, double ixOwn, double iyOwn);

  double area_ = 0.0;
  double firstX_ = 0.0;   // sum of area * x
  double firstY_ = 0.0;   // sum of area * y
  double secondX_ = 0.0;  // sum of area * y^2 + own moment, about y = 0
  double secondY_ = 0.0;  // sum of area * x^2 + own moment, about x = 0
};

// Area, centroid and second moments of the region inside a closed outline of straight
// lines and circular arcs (mm). Arcs are followed by short chords, fine enough that the
// result is exact to far below the tables' two decimals.
class Outline {
 public:
  void MoveTo(double x, double y);
  void LineTo(double x, double y);
  // An arc of the circle centred on (cx, cy), from the current point to (x, y), the
  // shorter way round; both points lie on the circle.
  void ArcTo(double cx, double cy, double x, double y);

  double Area() const;  // positive for either direction of travel
  double CentroidX() const;
  double CentroidY() const;
  double Ix() const;
  double Iy() const;

 private:
  void Edge(double x0, double y0, double x1, double y1);

  double x_ = 0.0, y_ = 0.0;  // current point
  double x0_ = 0.0, y0_ = 0.0;  // first point
  bool open_ = false;
  // Closed-path integrals of the edges so far (Green's theorem), without the closing edge.
  double a2_ = 0.0, sx6_ = 0.0, sy6_ = 0.0, ixx12_ = 0.0, iyy12_ = 0.0;

  struct Sums {
    double a, sx, sy, ixx, iyy;
  };
  Sums Closed() const;
};

// One row of a steel table, in table units.
struct Properties {
  double A = 0;   // cm^2
  double W = 0;   // kg/m
  double Ix = 0;  // cm^4
  double Iy = 0;  // cm^4
  double ix = 0;  // cm
  double iy = 0;  // cm
  double Zx = 0;  // cm^3
  double Zy = 0;  // cm^3
  double cx = 0;  // cm, centroid from the back of the web or leg (channels, angles)
  double cy = 0;  // cm, centroid from the outer face of the horizontal leg (angles)
};

// Circular hollow section: outer diameter D, wall t. Exact annulus.
Properties Pipe(double D, double t);

// Square or rectangular hollow section, depth H, width B, wall t. The corners are
// rounded with an outer radius of 2t and an inner radius of t.
Properties Tube(double H, double B, double t);

// H-shape: depth H, flange width B, web t1, flanges t2, four web fillets of radius r.
Properties HShape(double H, double B, double t1, double t2, double r);

// Angle: vertical leg A, horizontal leg B, thickness t, root fillet r1, toe radius r2.
// Zx and Zy are the smaller moduli, to the toes of the legs.
Properties Angle(double A, double B, double t, double r1, double r2);

// Channel: depth H, flange width B, web t1, flanges t2, root fillets r1, toe radii r2.
// The inner faces of the rolled flanges slope at 5 degrees, the flange being t2 thick
// half-way along its free width. Zy is to the flange toes.
Properties Channel(double H, double B, double t1, double t2, double r1, double r2);

// Lipped channel of formed sheet: depth H, flange width A, lip C, thickness t. Each of
// the four bends has an inner radius of t and an outer radius of 2t.
Properties LippedChannel(double H, double A, double C, double t);

// Weight per metre of a steel section of area A cm^2 (density 7.85 t/m^3).
inline double WeightPerMetre(double areaCm2) { return 0.785 * areaCm2; }

}  // namespace fremoa::tables
