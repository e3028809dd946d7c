// A small direct-stiffness solver for plane frames, independent of the closed-form
// frame solutions, used by the tests as the reference answer.
//
// Model: nodes at (x, y) in metres; prismatic Euler-Bernoulli members between two nodes
// with a bending stiffness EI (any consistent unit; only ratios matter for the moments
// of a statically indeterminate frame of one material). Members are axially rigid in
// effect: EA is taken as kAxialFactor * EI / L^2, so axial shortening changes the moments
// by about 1e-9 of their size. Shear deformation is ignored.
//
// Supports: Pin (ux = uy = 0, rotation free), Fix (also the rotation) and Roller (uy = 0).
//
// Loads, forces in kN, lengths in m, given in global components (x to the right, y up):
//  - AddNodalLoad: a force (and couple, counterclockwise positive) at a node;
//  - AddPointLoad: a force on a member at distance s from its node i, measured along it;
//  - AddDistributedLoad: a uniform load on the part s1..s2 of a member (distances along
//    it from node i). The intensity (qx, qy) is per metre of member length
//    (Per::MemberLength), per metre of horizontal projection (Per::HorizontalProjection:
//    a roof load on a sloped rafter, converted to qy * |dx| / L per member metre) or per
//    metre of vertical projection (Per::VerticalProjection: wind on a sloped member,
//    qx * |dy| / L per member metre). The conversion applies to both components.
//
// Sign of the bending moment (Moment): positive when it causes tension on the LEFT side
// of the member as seen walking from node i to node j. So a member drawn left-to-right
// has positive moment when its top fibre is in tension (hogging); a member drawn from top
// to bottom has positive moment when its right fibre (+x side) is in tension.
//
// The solver uses dense Gaussian elimination with partial pivoting on doubles. A frame
// that is a mechanism raises std::runtime_error.
#pragma once

#include <array>
#include <vector>

namespace fremoa::test {

class FrameOracle {
 public:
  static constexpr double kAxialFactor = 1e9;

  enum class Per { MemberLength, HorizontalProjection, VerticalProjection };

  int AddNode(double x, double y);
  // Returns the member index.
  int AddMember(int nodeI, int nodeJ, double EI);
  void Pin(int node);
  void Fix(int node);
  // uy = 0 only: a roller on horizontal ground.
  void Roller(int node);

  void AddNodalLoad(int node, double fx, double fy, double mz = 0.0);
  void AddPointLoad(int member, double s, double fx, double fy);
  void AddDistributedLoad(int member, double s1, double s2, double qx, double qy,
                          Per per = Per::MemberLength);

  // Solves the frame; needed once after the last load and before the results.
  void Solve();

  double Length(int member) const;
  // Bending moment at distance s (m) from node i along the member, sign as above.
  double Moment(int member, double s) const;
  // Largest |Moment| of all members, sampled every `step` metres plus every end and
  // every load point (where the extremes of a piecewise-linear or parabolic diagram lie,
  // together with the parabola vertices, which the sampling comes close to).
  double MaxAbsMoment(double step = 0.01) const;
  // The support reaction at a node (force the support exerts on the frame, global),
  // as fx, fy, mz.
  std::array<double, 3> Reaction(int node) const;
  // Displacements of a node: ux, uy, rotation (counterclockwise).
  std::array<double, 3> Displacement(int node) const;
  // The axial force (tension positive) and the shear force (dMoment/ds in the sign of
  // Moment) at distance s from node i. A point force exactly at s counts as lying
  // before the cut when `after` is true, beyond it when false.
  double AxialForce(int member, double s, bool after = false) const;
  double ShearForce(int member, double s, bool after = false) const;
  // The displacement (ux, uy) of the point at distance s from node i: the member's end
  // displacements by the cubic (transverse) and linear (axial) shape functions, plus the
  // deflection of a fixed-ended member under its own loads.
  std::array<double, 2> PointDisplacement(int member, double s) const;

 private:
  struct Node {
    double x, y;
    bool fixed[3] = {false, false, false};
    double load[3] = {0.0, 0.0, 0.0};
  };
  struct PointLoad {
    double s, fx, fy;
  };
  struct DistLoad {
    double s1, s2, qx, qy;  // per member length, global
  };
  struct Member {
    int i, j;
    double EI;
    std::vector<PointLoad> points;
    std::vector<DistLoad> dists;
    // After Solve: the forces the nodes exert on the member at its ends, global:
    // fx_i, fy_i, mz_i, fx_j, fy_j, mz_j.
    std::array<double, 6> endForces{};
  };

  // Direction cosines and length.
  void Geometry(const Member& m, double& c, double& s, double& L) const;
  // The force the part of the member beyond s exerts on the part 0..s, global.
  std::array<double, 2> CutForce(int member, double s, bool after) const;
  // Local stiffness matrix (u1, v1, r1, u2, v2, r2).
  void LocalStiffness(const Member& m, double k[6][6]) const;
  // Fixed-end forces of the member's own loads, local, as forces the restraints exert on
  // the member.
  std::array<double, 6> FixedEndForcesLocal(const Member& m) const;

  std::vector<Node> nodes_;
  std::vector<Member> members_;
  std::vector<double> displacement_;
  bool solved_ = false;
};

// Solves A x = b in place (A is n x n, row-major) by Gaussian elimination with partial
// pivoting. Raises std::runtime_error for a (numerically) singular matrix.
std::vector<double> SolveDense(std::vector<double> A, std::vector<double> b, int n);

}  // namespace fremoa::test
