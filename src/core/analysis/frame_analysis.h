// Member forces and displacements of a two-hinged plane frame: the moment M, axial force
// N and shear force Q along every member and the displacement of every point, for each
// load and for all loads together.
//
// The frame is a chain of straight prismatic members from the left base to the right
// base, both bases pinned and at the same level. Small deflections; axial and shear
// deformation neglected; one material (E = 205 kN/mm²). Nothing here knows the design
// model: analysis/from_model.h builds a Frame from one.
//
// Units: lengths m, forces kN, moments kN·m, EI kN·m², displacements mm.
// Signs, for a member walked from its `from` node to its `to` node:
//  - M positive when the fibre on the right-hand side is in tension (a beam drawn left
//    to right: sagging positive);
//  - N positive in tension;
//  - Q = dM/ds;
//  - ux, uy the displacement of the point, +x to the right, +y up;
//  - reactions: the force the support exerts on the frame, H + toward +x, V + upward.
//
// Results are linear in the loads. Every result of one Analyse call has the same points
// (the stations of the frame and all its loads), so results can be scaled and added
// point by point: a load combination is a factored sum of the per-load results. To
// combine a load with its mirror image about the frame's centre line, append
// Mirrored(frame, load) to frame.loads before calling Analyse.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace fremoa::analysis {

inline constexpr double kYoungKNPerMm2 = 205.0;

struct Node {
  std::string name;
  double x = 0, y = 0;  // m
};

struct Member {
  std::string name;
  int from = 0, to = 0;  // node indices
  double ixCm4 = 0;
  // The bending stiffness in kN·m².
  double EI() const { return kYoungKNPerMm2 * 1e6 * ixCm4 * 1e-8; }
};

// What a uniform load's intensity is measured per.
enum class Per {
  MemberLength,          // per metre of the member
  HorizontalProjection,  // per metre of its horizontal projection (roof load on a rafter)
  VerticalProjection,    // per metre of its vertical projection (wind on a rafter)
};

// One physical load on one member: a point force at s1 (s2 == s1), or a uniform load on
// s1..s2. Distances in m from the member's `from` node along the member; the force in
// global components: kN for a point force, kN per metre (as `per` says) for a uniform load.
struct Load {
  bool point = true;
  int member = 0;
  double s1 = 0, s2 = 0;
  double fx = 0, fy = 0;
  Per per = Per::MemberLength;
};

// A load of the design: one or more physical loads acting together (a roof load on both
// rafters), under the design's name. A load the frame computes nothing for has no parts.
struct LoadGroup {
  std::string name;
  std::vector<Load> parts;
};

struct Frame {
  std::string kind;  // "portal" or "gable"
  std::vector<Node> nodes;
  // In order from the left base to the right base, each joined to the one before; a
  // member may run either way along the chain. The left base is the chain's first node,
  // the right base its last.
  std::vector<Member> members;
  std::vector<LoadGroup> loads;

  double Length(int member) const;
  int LeftBase() const;
  int RightBase() const;
};

// The frame's mirror image of a load about the vertical line half-way between the bases:
// on the mirror member, at the mirror place, fx reversed. Raises std::invalid_argument
// for a frame that is not symmetric.
LoadGroup Mirrored(const Frame& frame, const LoadGroup& load);

struct PointResult {
  double s = 0;  // m from the member's `from` node
  double M = 0, N = 0, Q = 0;
  double ux = 0, uy = 0;  // mm
};

struct Reactions {
  double leftH = 0, leftV = 0, rightH = 0, rightV = 0;
};

// One load's (or a sum of loads') results. members[i] lists member i's points in order
// of s: every 5 cm from the `from` node, both ends and every load point of any load of
// the analysis. Under a point force inside a member the point appears twice, with the
// same s: first the values just before the force, then just after it (N and Q jump
// there). At a member end the values are those just inside the member.
struct Result {
  std::string name;
  Reactions reactions;
  std::vector<std::vector<PointResult>> members;

  // Point-by-point sums; both must come from the same Analyse call (raises
  // std::invalid_argument when the points differ).
  Result& AddScaled(const Result& other, double factor);
  Result& operator+=(const Result& other) { return AddScaled(other, 1.0); }
  Result Scaled(double factor) const;
};

struct Analysis {
  Frame frame;
  std::vector<Result> perLoad;  // one per frame.loads entry, in order, named as the load
  Result total;                 // the sum of all, named "全荷重"
};

inline constexpr const char* kTotalName = "全荷重";

// Solves the frame for each of its loads. Raises std::invalid_argument for a frame that
// is not a chain between two bases at one level, a member without length or Ix, or a
// load outside its member.
Analysis Analyse(const Frame& frame);

// One frame prepared once, solved for any loads: every result has the points of all the
// frame's loads (as Analyse gives them), so results of one Solver can be added point by
// point. Raises as Analyse does.
class Solver {
 public:
  explicit Solver(const Frame& frame);
  ~Solver();
  Solver(const Solver&) = delete;
  Solver& operator=(const Solver&) = delete;

  struct Term {
    const LoadGroup* group = nullptr;
    double factor = 1.0;
  };
  // The result of the terms' loads acting together, each scaled by its factor; a load
  // combination solved in one walk instead of summed from its loads' results. The groups
  // are loads of the frame the Solver was made for: their load points are its points, which
  // keeps the integration between points exact. A load off the frame's members raises
  // std::invalid_argument.
  Result Solve(const std::string& name, const std::vector<Term>& terms) const;
  Result Solve(const LoadGroup& group) const { return Solve(group.name, {Term{&group, 1.0}}); }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fremoa::analysis
