#include "stiffness_oracle.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace fremoa::test {

std::vector<double> SolveDense(std::vector<double> A, std::vector<double> b, int n) {
  double scale = 0.0;
  for (double v : A) scale = std::max(scale, std::fabs(v));
  if (scale == 0.0) throw std::runtime_error("stiffness matrix is zero");
  for (int col = 0; col < n; ++col) {
    int pivot = col;
    for (int r = col + 1; r < n; ++r) {
      if (std::fabs(A[r * n + col]) > std::fabs(A[pivot * n + col])) pivot = r;
    }
    if (std::fabs(A[pivot * n + col]) <= scale * 1e-13) {
      throw std::runtime_error("singular stiffness matrix: the frame is a mechanism");
    }
    if (pivot != col) {
      for (int c = 0; c < n; ++c) std::swap(A[col * n + c], A[pivot * n + c]);
      std::swap(b[col], b[pivot]);
    }
    for (int r = col + 1; r < n; ++r) {
      const double f = A[r * n + col] / A[col * n + col];
      if (f == 0.0) continue;
      for (int c = col; c < n; ++c) A[r * n + c] -= f * A[col * n + c];
      b[r] -= f * b[col];
    }
  }
  std::vector<double> x(n);
  for (int r = n - 1; r >= 0; --r) {
    double sum = b[r];
    for (int c = r + 1; c < n; ++c) sum -= A[r * n + c] * x[c];
    x[r] = sum / A[r * n + r];
  }
  return x;
}

int FrameOracle::AddNode(double x, double y) {
  nodes_.push_back(Node{x, y});
  solved_ = false;
  return static_cast<int>(nodes_.size()) - 1;
}

int FrameOracle::AddMember(int nodeI, int nodeJ, double EI) {
  if (nodeI < 0 || nodeJ < 0 || nodeI >= static_cast<int>(nodes_.size()) ||
      nodeJ >= static_cast<int>(nodes_.size()) || nodeI == nodeJ) {
    throw std::invalid_argument("member needs two different existing nodes");
  }
  if (!(EI > 0.0)) throw std::invalid_argument("member needs EI > 0");
  members_.push_back(Member{nodeI, nodeJ, EI, {}, {}, {}});
  solved_ = false;
  return static_cast<int>(members_.size()) - 1;
}

void FrameOracle::Pin(int node) {
  nodes_.at(node).fixed[0] = nodes_.at(node).fixed[1] = true;
  solved_ = false;
}

void FrameOracle::Roller(int node) {
  nodes_.at(node).fixed[1] = true;
  solved_ = false;
}

void FrameOracle::Fix(int node) {
  Pin(node);
  nodes_.at(node).fixed[2] = true;
}

void FrameOracle::AddNodalLoad(int node, double fx, double fy, double mz) {
  Node& n = nodes_.at(node);
  n.load[0] += fx;
  n.load[1] += fy;
  n.load[2] += mz;
  solved_ = false;
}

void FrameOracle::AddPointLoad(int member, double s, double fx, double fy) {
  Member& m = members_.at(member);
  const double L = Length(member);
  if (s < 0.0 || s > L) throw std::invalid_argument("point load outside its member");
  m.points.push_back(PointLoad{s, fx, fy});
  solved_ = false;
}

void FrameOracle::AddDistributedLoad(int member, double s1, double s2, double qx, double qy,
                                     Per per) {
  Member& m = members_.at(member);
  double c, s, L;
  Geometry(m, c, s, L);
  if (s1 > s2) std::swap(s1, s2);
  if (s1 < 0.0 || s2 > L) throw std::invalid_argument("distributed load outside its member");
  double factor = 1.0;
  if (per == Per::HorizontalProjection) factor = std::fabs(c);
  if (per == Per::VerticalProjection) factor = std::fabs(s);
  m.dists.push_back(DistLoad{s1, s2, qx * factor, qy * factor});
  solved_ = false;
}

void FrameOracle::Geometry(const Member& m, double& c, double& s, double& L) const {
  const double dx = nodes_[m.j].x - nodes_[m.i].x;
  const double dy = nodes_[m.j].y - nodes_[m.i].y;
  L = std::hypot(dx, dy);
  c = dx / L;
  s = dy / L;
}

double FrameOracle::Length(int member) const {
  double c, s, L;
  Geometry(members_.at(member), c, s, L);
  return L;
}

void FrameOracle::LocalStiffness(const Member& m, double k[6][6]) const {
  double c, s, L;
  Geometry(m, c, s, L);
  const double EI = m.EI;
  const double EA = kAxialFactor * EI / (L * L);
  for (int r = 0; r < 6; ++r)
    for (int q = 0; q < 6; ++q) k[r][q] = 0.0;
  const double a = EA / L;
  const double b1 = 12.0 * EI / (L * L * L);
  const double b2 = 6.0 * EI / (L * L);
  const double b3 = 4.0 * EI / L;
  const double b4 = 2.0 * EI / L;
  k[0][0] = a;   k[0][3] = -a;
  k[3][0] = -a;  k[3][3] = a;
  k[1][1] = b1;  k[1][2] = b2;   k[1][4] = -b1; k[1][5] = b2;
  k[2][1] = b2;  k[2][2] = b3;   k[2][4] = -b2; k[2][5] = b4;
  k[4][1] = -b1; k[4][2] = -b2;  k[4][4] = b1;  k[4][5] = -b2;
  k[5][1] = b2;  k[5][2] = b4;   k[5][4] = -b2; k[5][5] = b3;
}

namespace {

// Fixed-end forces (exerted by the restraints on a fixed-fixed member) of one local point
// load (px along the axis, py across it, toward the member's left) at distance a.
void AddPointFef(double L, double a, double px, double py, std::array<double, 6>& f) {
  const double b = L - a;
  f[0] += -px * b / L;
  f[3] += -px * a / L;
  f[1] += -py * b * b * (3.0 * a + b) / (L * L * L);
  f[4] += -py * a * a * (a + 3.0 * b) / (L * L * L);
  f[2] += -py * a * b * b / (L * L);
  f[5] += py * a * a * b / (L * L);
}

}  // namespace

std::array<double, 6> FrameOracle::FixedEndForcesLocal(const Member& m) const {
  double c, s, L;
  Geometry(m, c, s, L);
  std::array<double, 6> f{};
  for (const PointLoad& p : m.points) {
    const double px = p.fx * c + p.fy * s;
    const double py = -p.fx * s + p.fy * c;
    AddPointFef(L, p.s, px, py, f);
  }
  // A uniform load is the integral of point loads; the point-load terms are cubic in the
  // position, so three-point Gauss-Legendre integration is exact.
  static const double kGaussX[3] = {-0.7745966692414834, 0.0, 0.7745966692414834};
  static const double kGaussW[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
  for (const DistLoad& d : m.dists) {
    const double qx = d.qx * c + d.qy * s;
    const double qy = -d.qx * s + d.qy * c;
    const double half = 0.5 * (d.s2 - d.s1);
    const double mid = 0.5 * (d.s1 + d.s2);
    for (int g = 0; g < 3; ++g) {
      const double a = mid + half * kGaussX[g];
      AddPointFef(L, a, qx * half * kGaussW[g], qy * half * kGaussW[g], f);
    }
  }
  return f;
}

void FrameOracle::Solve() {
  const int n = static_cast<int>(nodes_.size()) * 3;
  std::vector<int> dofIndex(n, -1);
  int free = 0;
  for (int i = 0; i < n; ++i) {
    if (!nodes_[i / 3].fixed[i % 3]) dofIndex[i] = free++;
  }
  std::vector<double> K(static_cast<std::size_t>(free) * free, 0.0);
  std::vector<double> F(free, 0.0);
  for (int i = 0; i < n; ++i) {
    if (dofIndex[i] >= 0) F[dofIndex[i]] += nodes_[i / 3].load[i % 3];
  }
  for (const Member& m : members_) {
    double c, s, L;
    Geometry(m, c, s, L);
    double kl[6][6];
    LocalStiffness(m, kl);
    // T maps global to local: local = T * global, per node block [[c, s, 0], [-s, c, 0], [0, 0, 1]].
    double T[6][6] = {};
    for (int blk = 0; blk < 2; ++blk) {
      const int o = blk * 3;
      T[o][o] = c;
      T[o][o + 1] = s;
      T[o + 1][o] = -s;
      T[o + 1][o + 1] = c;
      T[o + 2][o + 2] = 1.0;
    }
    double kg[6][6] = {};
    for (int r = 0; r < 6; ++r)
      for (int q = 0; q < 6; ++q) {
        double sum = 0.0;
        for (int a = 0; a < 6; ++a)
          for (int b = 0; b < 6; ++b) sum += T[a][r] * kl[a][b] * T[b][q];
        kg[r][q] = sum;
      }
    const std::array<double, 6> fefLocal = FixedEndForcesLocal(m);
    double fefGlobal[6] = {};
    for (int r = 0; r < 6; ++r)
      for (int a = 0; a < 6; ++a) fefGlobal[r] += T[a][r] * fefLocal[a];
    const int dofs[6] = {m.i * 3, m.i * 3 + 1, m.i * 3 + 2, m.j * 3, m.j * 3 + 1, m.j * 3 + 2};
    for (int r = 0; r < 6; ++r) {
      const int gr = dofIndex[dofs[r]];
      if (gr < 0) continue;
      F[gr] -= fefGlobal[r];
      for (int q = 0; q < 6; ++q) {
        const int gq = dofIndex[dofs[q]];
        if (gq >= 0) K[static_cast<std::size_t>(gr) * free + gq] += kg[r][q];
      }
    }
  }
  const std::vector<double> x = free > 0 ? SolveDense(K, F, free) : std::vector<double>{};
  displacement_.assign(n, 0.0);
  for (int i = 0; i < n; ++i) {
    if (dofIndex[i] >= 0) displacement_[i] = x[dofIndex[i]];
  }
  // End forces: k_global * d_global + fixed-end forces, global.
  for (Member& m : members_) {
    double c, s, L;
    Geometry(m, c, s, L);
    double kl[6][6];
    LocalStiffness(m, kl);
    const int dofs[6] = {m.i * 3, m.i * 3 + 1, m.i * 3 + 2, m.j * 3, m.j * 3 + 1, m.j * 3 + 2};
    double dg[6], dl[6];
    for (int r = 0; r < 6; ++r) dg[r] = displacement_[dofs[r]];
    for (int blk = 0; blk < 2; ++blk) {
      const int o = blk * 3;
      dl[o] = c * dg[o] + s * dg[o + 1];
      dl[o + 1] = -s * dg[o] + c * dg[o + 1];
      dl[o + 2] = dg[o + 2];
    }
    std::array<double, 6> fl = FixedEndForcesLocal(m);
    for (int r = 0; r < 6; ++r)
      for (int q = 0; q < 6; ++q) fl[r] += kl[r][q] * dl[q];
    for (int blk = 0; blk < 2; ++blk) {
      const int o = blk * 3;
      m.endForces[o] = c * fl[o] - s * fl[o + 1];
      m.endForces[o + 1] = s * fl[o] + c * fl[o + 1];
      m.endForces[o + 2] = fl[o + 2];
    }
  }
  solved_ = true;
}

double FrameOracle::Moment(int member, double s) const {
  if (!solved_) throw std::logic_error("Solve() first");
  const Member& m = members_.at(member);
  double c, sn, L;
  Geometry(m, c, sn, L);
  if (s < 0.0) s = 0.0;
  if (s > L) s = L;
  // Moments (counterclockwise) about the cut of everything acting on the part i..s:
  // the end forces at i and the member loads on that part. Their sum is the couple the
  // rest of the member must supply, with opposite sign; it equals the moment causing
  // tension on the left side.
  const double cx = nodes_[m.i].x + c * s;
  const double cy = nodes_[m.i].y + sn * s;
  auto about = [&](double px, double py, double fx, double fy) {
    return (px - cx) * fy - (py - cy) * fx;
  };
  double sum = m.endForces[2] + about(nodes_[m.i].x, nodes_[m.i].y, m.endForces[0], m.endForces[1]);
  for (const PointLoad& p : m.points) {
    if (p.s < s) {
      sum += about(nodes_[m.i].x + c * p.s, nodes_[m.i].y + sn * p.s, p.fx, p.fy);
    }
  }
  for (const DistLoad& d : m.dists) {
    const double hi = std::min(d.s2, s);
    if (hi <= d.s1) continue;
    const double len = hi - d.s1;
    const double centre = 0.5 * (d.s1 + hi);
    sum += about(nodes_[m.i].x + c * centre, nodes_[m.i].y + sn * centre, d.qx * len, d.qy * len);
  }
  return sum;
}

double FrameOracle::MaxAbsMoment(double step) const {
  double best = 0.0;
  for (int mi = 0; mi < static_cast<int>(members_.size()); ++mi) {
    const Member& m = members_[mi];
    const double L = Length(mi);
    std::vector<double> at;
    const int steps = static_cast<int>(std::ceil(L / step));
    for (int i = 0; i <= steps; ++i) at.push_back(std::min(L, i * step));
    for (const PointLoad& p : m.points) at.push_back(p.s);
    for (const DistLoad& d : m.dists) {
      at.push_back(d.s1);
      at.push_back(d.s2);
    }
    for (double s : at) best = std::max(best, std::fabs(Moment(mi, s)));
  }
  return best;
}

std::array<double, 3> FrameOracle::Reaction(int node) const {
  if (!solved_) throw std::logic_error("Solve() first");
  std::array<double, 3> r{};
  for (const Member& m : members_) {
    if (m.i == node)
      for (int k = 0; k < 3; ++k) r[k] += m.endForces[k];
    if (m.j == node)
      for (int k = 0; k < 3; ++k) r[k] += m.endForces[3 + k];
  }
  const Node& n = nodes_.at(node);
  for (int k = 0; k < 3; ++k) {
    r[k] -= n.load[k];
    if (!n.fixed[k]) r[k] = 0.0;
  }
  return r;
}

std::array<double, 3> FrameOracle::Displacement(int node) const {
  if (!solved_) throw std::logic_error("Solve() first");
  return {displacement_[node * 3], displacement_[node * 3 + 1], displacement_[node * 3 + 2]};
}

std::array<double, 2> FrameOracle::CutForce(int member, double s, bool after) const {
  if (!solved_) throw std::logic_error("Solve() first");
  const Member& m = members_.at(member);
  double fx = m.endForces[0], fy = m.endForces[1];
  for (const PointLoad& p : m.points) {
    if (p.s < s || (after && p.s == s)) {
      fx += p.fx;
      fy += p.fy;
    }
  }
  for (const DistLoad& d : m.dists) {
    const double hi = std::min(d.s2, s);
    if (hi <= d.s1) continue;
    fx += d.qx * (hi - d.s1);
    fy += d.qy * (hi - d.s1);
  }
  return {-fx, -fy};
}

double FrameOracle::AxialForce(int member, double s, bool after) const {
  double c, sn, L;
  Geometry(members_.at(member), c, sn, L);
  const auto f = CutForce(member, s, after);
  return f[0] * c + f[1] * sn;
}

double FrameOracle::ShearForce(int member, double s, bool after) const {
  double c, sn, L;
  Geometry(members_.at(member), c, sn, L);
  const auto f = CutForce(member, s, after);
  return -f[0] * sn + f[1] * c;
}

namespace {

// Deflection at x, toward the member's left, of a fixed-ended member of length L under a
// unit transverse force toward its left at a, times EI.
double FixedFixedDeflection(double L, double a, double x) {
  if (x > a) {
    a = L - a;
    x = L - x;
  }
  const double b = L - a;
  return b * b * x * x * (3.0 * a * L - (3.0 * a + b) * x) / (6.0 * L * L * L);
}

}  // namespace

std::array<double, 2> FrameOracle::PointDisplacement(int member, double s) const {
  if (!solved_) throw std::logic_error("Solve() first");
  const Member& m = members_.at(member);
  double c, sn, L;
  Geometry(m, c, sn, L);
  const double* d1 = &displacement_[m.i * 3];
  const double* d2 = &displacement_[m.j * 3];
  const double u1 = c * d1[0] + sn * d1[1], v1 = -sn * d1[0] + c * d1[1];
  const double u2 = c * d2[0] + sn * d2[1], v2 = -sn * d2[0] + c * d2[1];
  const double xi = s / L;
  const double u = (1.0 - xi) * u1 + xi * u2;
  double v = (1.0 - 3.0 * xi * xi + 2.0 * xi * xi * xi) * v1 +
             L * (xi - 2.0 * xi * xi + xi * xi * xi) * d1[2] +
             (3.0 * xi * xi - 2.0 * xi * xi * xi) * v2 + L * (-xi * xi + xi * xi * xi) * d2[2];
  double w = 0.0;
  for (const PointLoad& p : m.points) w += (-p.fx * sn + p.fy * c) * FixedFixedDeflection(L, p.s, s);
  // The kernel is a cubic in the load's place on each side of s: three Gauss points per
  // side integrate it exactly.
  static const double kGaussX[3] = {-0.7745966692414834, 0.0, 0.7745966692414834};
  static const double kGaussW[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
  for (const DistLoad& dl : m.dists) {
    const double q = -dl.qx * sn + dl.qy * c;
    const double ranges[2][2] = {{dl.s1, std::min(dl.s2, s)}, {std::max(dl.s1, s), dl.s2}};
    for (const auto& r : ranges) {
      if (r[1] <= r[0]) continue;
      const double half = 0.5 * (r[1] - r[0]), mid = 0.5 * (r[0] + r[1]);
      for (int g = 0; g < 3; ++g) w += q * half * kGaussW[g] * FixedFixedDeflection(L, mid + half * kGaussX[g], s);
    }
  }
  v += w / m.EI;
  return {c * u - sn * v, sn * u + c * v};
}

}  // namespace fremoa::test
