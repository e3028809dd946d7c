// Portal frames for the tests: a model with given span, height and Ix values, loads by
// their codes, and the same frame and loads built in the independent stiffness solver.
#pragma once

#include <memory>
#include <string>

#include "frames/mongata_pin.h"
#include "model/loadobject.h"
#include "sections/kouzai.h"
#include "stiffness_oracle.h"

namespace fremoa::test {

// A kind-1 section whose Ix is the given value (cm^4).
Tkouzai SectionWithIx(double Ix);

// A portal of the given span and height (cm) with beam and column sections of the given Ix.
std::unique_ptr<Tmongata_pin> MakePortal(int width, int height, double Ib, double Ic);

// A load by its codes: size in N, points in cm.
TLoadObject MakeLoad(const std::string& name, int kind, int size, int point0, int point1,
                     int position);

// Adds the load to the model (which fits it to the geometry).
void AddLoad(TBaseRamen& model, int kind, int size, int point0, int position,
             const std::string& name = "P1");

// A portal that keeps a uniform beam load over part of the span as it is given: adding a
// load fits every load to the frame (a uniform load to its whole member), so the points
// of every load are set again after the load is added, as the program's own loads come
// without fitting.
class PartPortal : public Tmongata_pin {
 public:
  // A uniform beam load of `size` N/m over p0..p1 cm from the left knee.
  void AddBeamPart(int size, int p0, int p1, const std::string& name = "part");
};
std::unique_ptr<PartPortal> MakePartPortal(int width, int height, double Ib, double Ic);

// The portal and its loads (as the model holds them after fitting) in the stiffness
// solver, solved. Member 0 is the beam from the left corner to the right corner,
// member 1 the right column and member 2 the left column, both from the top down. With
// the solver's sign (tension on the left walking from node i to node j) a positive value
// is then tension in the beam's top fibre and in a column's right fibre: exactly the
// sign of the model's lists, so the two compare without any mapping. Loads: a positive
// beam load acts downward (-y), a positive column load toward the left (-x).
struct PortalOracle {
  FrameOracle frame;
  int beam = 0, rightColumn = 1, leftColumn = 2;
  int leftBase = 0, rightBase = 3;  // nodes
  // The moment at point j (5 j cm along the member as the model's lists count it).
  double Beam(int j) const { return frame.Moment(beam, 0.05 * j); }
  double Right(int j) const { return frame.Moment(rightColumn, 0.05 * j); }
  double Left(int j) const { return frame.Moment(leftColumn, 0.05 * j); }
};
PortalOracle OracleOf(const Tmongata_pin& model);

}  // namespace fremoa::test
