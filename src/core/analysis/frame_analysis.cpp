// The two-hinged frame by the force method. The right base is released horizontally;
// the frame is then statically determinate, and every internal force follows from the
// reactions by statics. The thrust X at the right base makes the right base's horizontal
// displacement zero. Displacements come from integrating the curvature M/EI along the
// chain from the left base; the left base's rotation is the one that brings the right
// base back to zero vertical displacement.
//
// Between two neighbouring points of a member the loads are at most uniform, so M is at
// most quadratic there, and Simpson's rule integrates the curvature, and the curvature
// times the lever arm, exactly.
#include "analysis/frame_analysis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace fremoa::analysis {
namespace {

constexpr double kSameS = 1e-9;     // m: two places closer than this are one
constexpr double kGridCm = 5.0;

struct Geometry {
  double x0 = 0, y0 = 0;  // the `from` node
  double tx = 0, ty = 0;  // unit vector from -> to
  double L = 0;
  double EI = 0;
  bool forward = true;    // from -> to runs along the chain, left base to right base
};

struct Station {
  double s = 0;
  bool after = false;  // the side of a point force at s: false before it, true after it
};

// The force (fx, fy) and couple c (counterclockwise) that the part of the chain beyond a
// cut exerts on the part between the left base and the cut.
struct Cut {
  double fx = 0, fy = 0, c = 0;
};

struct Setup {
  std::vector<Geometry> g;
  double ax = 0, ay = 0;  // the left base
  double span = 0;
  std::vector<std::vector<Station>> stations;
};

// A part as forces per member metre, with s1 <= s2.
struct Part {
  bool point;
  int member;
  double s1, s2, fx, fy;
};

std::vector<Part> PartsOf(const Setup& st, const LoadGroup& group) {
  std::vector<Part> out;
  for (const Load& l : group.parts) {
    const Geometry& g = st.g[static_cast<std::size_t>(l.member)];
    Part p{l.point, l.member, std::min(l.s1, l.s2), std::max(l.s1, l.s2), l.fx, l.fy};
    if (l.point) {
      p.s2 = p.s1 = l.s1;
    } else {
      double f = 1.0;
      if (l.per == Per::HorizontalProjection) f = std::fabs(g.tx);
      if (l.per == Per::VerticalProjection) f = std::fabs(g.ty);
      p.fx *= f;
      p.fy *= f;
    }
    out.push_back(p);
  }
  return out;
}

// The cut at s on member k. `includeAtCut`: whether a point force exactly at the cut
// belongs to the part on the left base's side.
Cut CutAt(const Setup& st, const std::vector<Part>& parts, double HA, double VA, int k, double s,
          bool includeAtCut) {
  const Geometry& gk = st.g[static_cast<std::size_t>(k)];
  const double px = gk.x0 + gk.tx * s, py = gk.y0 + gk.ty * s;
  double Fx = HA, Fy = VA;
  double Mz = (st.ax - px) * VA - (st.ay - py) * HA;
  auto add = [&](const Geometry& g, double at, double fx, double fy) {
    const double x = g.x0 + g.tx * at, y = g.y0 + g.ty * at;
    Fx += fx;
    Fy += fy;
    Mz += (x - px) * fy - (y - py) * fx;
  };
  for (const Part& p : parts) {
    if (p.member > k) continue;
    const Geometry& g = st.g[static_cast<std::size_t>(p.member)];
    if (p.point) {
      bool in = true;
      if (p.member == k) {
        const bool atCut = std::fabs(p.s1 - s) <= kSameS;
        in = atCut ? includeAtCut : (gk.forward ? p.s1 < s : p.s1 > s);
      }
      if (in) add(g, p.s1, p.fx, p.fy);
    } else {
      double lo = p.s1, hi = p.s2;
      if (p.member == k) {
        if (gk.forward) hi = std::min(hi, s);
        else lo = std::max(lo, s);
      }
      if (hi > lo) add(g, 0.5 * (lo + hi), p.fx * (hi - lo), p.fy * (hi - lo));
    }
  }
  return Cut{-Fx, -Fy, -Mz};
}

// One walk along the chain: the cuts at every station and the displacements with the
// left base's rotation taken as zero.
struct Pass {
  std::vector<std::vector<Cut>> cuts;
  std::vector<std::vector<std::array<double, 2>>> u;  // m
  double uEx = 0, uEy = 0;
};

Pass Walk(const Setup& st, const std::vector<Part>& parts, double HA, double VA) {
  Pass out;
  const std::size_t n = st.g.size();
  out.cuts.resize(n);
  out.u.resize(n);
  double phi = 0, ux = 0, uy = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const Geometry& g = st.g[k];
    const std::vector<Station>& sts = st.stations[k];
    const std::size_t m = sts.size();
    out.cuts[k].resize(m);
    out.u[k].resize(m);
    // The chain's direction on this member and its left-hand normal.
    const double tx = g.forward ? g.tx : -g.tx, ty = g.forward ? g.ty : -g.ty;
    const double nx = -ty, ny = tx;
    bool first = true;
    double prevS = 0, prevKappa = 0, prevC = 0;
    for (std::size_t step = 0; step < m; ++step) {
      const std::size_t i = g.forward ? step : m - 1 - step;
      const Station& sta = sts[i];
      const bool include = g.forward ? sta.after : !sta.after;
      const Cut cut = CutAt(st, parts, HA, VA, static_cast<int>(k), sta.s, include);
      const double kappa = cut.c / g.EI;  // along the chain
      if (!first && std::fabs(sta.s - prevS) > kSameS) {
        const double h = std::fabs(sta.s - prevS);
        // Along the chain d²c/dσ² = τ × q, q the uniform load on the interval (no load
        // starts or ends inside it), so the midpoint value follows from the ends.
        const double midS = 0.5 * (sta.s + prevS);
        double qx = 0, qy = 0;
        for (const Part& p : parts) {
          if (!p.point && p.member == static_cast<int>(k) && p.s1 <= midS && midS <= p.s2) {
            qx += p.fx;
            qy += p.fy;
          }
        }
        const double cMid = 0.5 * (prevC + cut.c) - h * h / 8.0 * (tx * qy - ty * qx);
        const double kappaMid = cMid / g.EI;
        const double du = phi * h + h * h / 6.0 * (prevKappa + 2.0 * kappaMid);
        ux += nx * du;
        uy += ny * du;
        phi += h / 6.0 * (prevKappa + 4.0 * kappaMid + kappa);
      }
      out.cuts[k][i] = cut;
      out.u[k][i] = {ux, uy};
      first = false;
      prevS = sta.s;
      prevKappa = kappa;
      prevC = cut.c;
    }
  }
  out.uEx = ux;
  out.uEy = uy;
  return out;
}

Setup MakeSetup(const Frame& frame) {
  const std::size_t n = frame.members.size();
  if (n < 2) throw std::invalid_argument("a frame needs at least two members");
  const int nodes = static_cast<int>(frame.nodes.size());
  for (const Member& m : frame.members) {
    if (m.from < 0 || m.to < 0 || m.from >= nodes || m.to >= nodes || m.from == m.to) {
      throw std::invalid_argument("member " + m.name + " needs two different existing nodes");
    }
    if (!(m.ixCm4 > 0)) throw std::invalid_argument("member " + m.name + " needs Ix > 0");
  }
  Setup st;
  const int left = frame.LeftBase();
  const int right = frame.RightBase();
  st.ax = frame.nodes[static_cast<std::size_t>(left)].x;
  st.ay = frame.nodes[static_cast<std::size_t>(left)].y;
  const Node& e = frame.nodes[static_cast<std::size_t>(right)];
  st.span = e.x - st.ax;
  if (!(st.span > 0) || std::fabs(e.y - st.ay) > kSameS) {
    throw std::invalid_argument("the right base must stand to the right of the left base, level with it");
  }
  int at = left;
  for (std::size_t k = 0; k < n; ++k) {
    const Member& m = frame.members[k];
    Geometry g;
    g.forward = m.from == at;
    at = g.forward ? m.to : m.from;
    const Node& a = frame.nodes[static_cast<std::size_t>(m.from)];
    const Node& b = frame.nodes[static_cast<std::size_t>(m.to)];
    g.x0 = a.x;
    g.y0 = a.y;
    g.L = std::hypot(b.x - a.x, b.y - a.y);
    if (!(g.L > kSameS)) throw std::invalid_argument("member " + m.name + " has no length");
    g.tx = (b.x - a.x) / g.L;
    g.ty = (b.y - a.y) / g.L;
    g.EI = m.EI();
    st.g.push_back(g);
  }

  // Stations: the 5 cm grid, both ends, every load point and every end of a load.
  st.stations.resize(n);
  for (std::size_t k = 0; k < n; ++k) {
    const double L = st.g[k].L;
    struct Place {
      double s;
      bool pointForce;
    };
    std::vector<Place> places;
    for (int i = 0;; ++i) {
      const double s = kGridCm * i / 100.0;
      if (s >= L - kSameS) break;
      places.push_back({s, false});
    }
    places.push_back({L, false});
    for (const LoadGroup& group : frame.loads) {
      for (const Load& l : group.parts) {
        if (l.member < 0 || static_cast<std::size_t>(l.member) >= n) {
          throw std::invalid_argument("load " + group.name + " on a member the frame does not have");
        }
        if (static_cast<std::size_t>(l.member) != k) continue;
        for (double s : {l.s1, l.s2}) {
          if (!(s >= -kSameS && s <= L + kSameS)) {
            throw std::invalid_argument("load " + group.name + " outside its member");
          }
        }
        places.push_back({std::clamp(l.s1, 0.0, L), l.point});
        if (!l.point) places.push_back({std::clamp(l.s2, 0.0, L), false});
      }
    }
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& a, const Place& b) { return a.s < b.s; });
    std::vector<Place> merged;
    for (const Place& p : places) {
      if (!merged.empty() && p.s - merged.back().s <= kSameS) {
        merged.back().pointForce = merged.back().pointForce || p.pointForce;
      } else {
        merged.push_back(p);
      }
    }
    std::vector<Station>& out = st.stations[k];
    for (std::size_t i = 0; i < merged.size(); ++i) {
      const Place& p = merged[i];
      if (i == 0) {
        out.push_back({p.s, true});  // just inside the member
      } else if (i + 1 == merged.size()) {
        out.push_back({p.s, false});
      } else if (p.pointForce) {
        out.push_back({p.s, false});
        out.push_back({p.s, true});
      } else {
        out.push_back({p.s, false});
      }
    }
  }
  return st;
}

// The load's resultant: force and moment about the left base.
void Totals(const Setup& st, const std::vector<Part>& parts, double& Fx, double& Fy, double& MA) {
  Fx = Fy = MA = 0;
  for (const Part& p : parts) {
    const Geometry& g = st.g[static_cast<std::size_t>(p.member)];
    const double len = p.point ? 1.0 : p.s2 - p.s1;
    const double at = 0.5 * (p.s1 + p.s2);
    const double x = g.x0 + g.tx * at - st.ax, y = g.y0 + g.ty * at - st.ay;
    Fx += p.fx * len;
    Fy += p.fy * len;
    MA += x * p.fy * len - y * p.fx * len;
  }
}

}  // namespace

double Frame::Length(int member) const {
  const Member& m = members.at(static_cast<std::size_t>(member));
  const Node& a = nodes.at(static_cast<std::size_t>(m.from));
  const Node& b = nodes.at(static_cast<std::size_t>(m.to));
  return std::hypot(b.x - a.x, b.y - a.y);
}

int Frame::LeftBase() const {
  if (members.size() < 2) throw std::invalid_argument("a frame needs at least two members");
  const Member& m0 = members[0];
  const Member& m1 = members[1];
  if (m0.to == m1.from || m0.to == m1.to) return m0.from;
  if (m0.from == m1.from || m0.from == m1.to) return m0.to;
  throw std::invalid_argument("the first two members are not joined");
}

int Frame::RightBase() const {
  int at = LeftBase();
  for (const Member& m : members) {
    if (m.from == at) at = m.to;
    else if (m.to == at) at = m.from;
    else throw std::invalid_argument("member " + m.name + " does not continue the chain");
  }
  return at;
}

LoadGroup Mirrored(const Frame& frame, const LoadGroup& load) {
  const double xl = frame.nodes.at(static_cast<std::size_t>(frame.LeftBase())).x;
  const double xr = frame.nodes.at(static_cast<std::size_t>(frame.RightBase())).x;
  auto mirrorNode = [&](int n) {
    const Node& a = frame.nodes.at(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < frame.nodes.size(); ++i) {
      const Node& b = frame.nodes[i];
      if (std::fabs(b.x - (xl + xr - a.x)) <= kSameS && std::fabs(b.y - a.y) <= kSameS) {
        return static_cast<int>(i);
      }
    }
    throw std::invalid_argument("the frame is not symmetric");
  };
  LoadGroup out{load.name, {}};
  for (const Load& l : load.parts) {
    const Member& m = frame.members.at(static_cast<std::size_t>(l.member));
    const int a = mirrorNode(m.from), b = mirrorNode(m.to);
    Load r = l;
    r.fx = -l.fx;
    bool found = false;
    for (std::size_t j = 0; j < frame.members.size() && !found; ++j) {
      const Member& o = frame.members[j];
      if (o.from == a && o.to == b) {
        r.member = static_cast<int>(j);
        found = true;
      } else if (o.from == b && o.to == a) {
        const double L = frame.Length(static_cast<int>(j));
        r.member = static_cast<int>(j);
        r.s1 = L - l.s2;
        r.s2 = L - l.s1;
        if (l.point) r.s1 = r.s2 = L - l.s1;
        found = true;
      }
    }
    if (!found) throw std::invalid_argument("the frame is not symmetric");
    out.parts.push_back(r);
  }
  return out;
}

Result& Result::AddScaled(const Result& other, double factor) {
  if (other.members.size() != members.size()) {
    throw std::invalid_argument("results of different frames");
  }
  for (std::size_t k = 0; k < members.size(); ++k) {
    std::vector<PointResult>& a = members[k];
    const std::vector<PointResult>& b = other.members[k];
    if (a.size() != b.size()) throw std::invalid_argument("results at different points");
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (std::fabs(a[i].s - b[i].s) > kSameS) throw std::invalid_argument("results at different points");
      a[i].M += factor * b[i].M;
      a[i].N += factor * b[i].N;
      a[i].Q += factor * b[i].Q;
      a[i].ux += factor * b[i].ux;
      a[i].uy += factor * b[i].uy;
    }
  }
  reactions.leftH += factor * other.reactions.leftH;
  reactions.leftV += factor * other.reactions.leftV;
  reactions.rightH += factor * other.reactions.rightH;
  reactions.rightV += factor * other.reactions.rightV;
  return *this;
}

Result Result::Scaled(double factor) const {
  Result r = *this;
  for (auto& list : r.members) {
    for (PointResult& p : list) {
      p.M *= factor;
      p.N *= factor;
      p.Q *= factor;
      p.ux *= factor;
      p.uy *= factor;
    }
  }
  r.reactions.leftH *= factor;
  r.reactions.leftV *= factor;
  r.reactions.rightH *= factor;
  r.reactions.rightV *= factor;
  return r;
}

Analysis Analyse(const Frame& frame) {
  const Setup st = MakeSetup(frame);
  Analysis out;
  out.frame = frame;
  // The released frame under a unit thrust at the right base (toward +x), no loads.
  const Pass unit = Walk(st, {}, -1.0, 0.0);
  if (!(std::fabs(unit.uEx) > 0)) throw std::invalid_argument("the frame does not resist a thrust");

  out.total.name = kTotalName;
  for (const LoadGroup& group : frame.loads) {
    const std::vector<Part> parts = PartsOf(st, group);
    double Fx, Fy, MA;
    Totals(st, parts, Fx, Fy, MA);
    const double VE = -MA / st.span;
    const double VA = -Fy - VE;
    const Pass released = Walk(st, parts, -Fx, VA);
    const double X = -released.uEx / unit.uEx;
    const double uEy = released.uEy + X * unit.uEy;
    const double thetaA = -uEy / st.span;

    Result r;
    r.name = group.name;
    r.reactions = {-Fx - X, VA, X, VE};
    r.members.resize(st.g.size());
    for (std::size_t k = 0; k < st.g.size(); ++k) {
      const Geometry& g = st.g[k];
      const double sign = g.forward ? 1.0 : -1.0;
      for (std::size_t i = 0; i < st.stations[k].size(); ++i) {
        const Cut& c0 = released.cuts[k][i];
        const Cut& c1 = unit.cuts[k][i];
        const double fx = sign * (c0.fx + X * c1.fx);
        const double fy = sign * (c0.fy + X * c1.fy);
        PointResult p;
        p.s = st.stations[k][i].s;
        p.M = sign * (c0.c + X * c1.c);
        p.N = fx * g.tx + fy * g.ty;
        p.Q = fx * g.ty - fy * g.tx;
        const double px = g.x0 + g.tx * p.s - st.ax, py = g.y0 + g.ty * p.s - st.ay;
        p.ux = 1000.0 * (released.u[k][i][0] + X * unit.u[k][i][0] - thetaA * py);
        p.uy = 1000.0 * (released.u[k][i][1] + X * unit.u[k][i][1] + thetaA * px);
        r.members[k].push_back(p);
      }
    }
    if (out.perLoad.empty()) {
      out.total.members = r.members;
      out.total.reactions = r.reactions;
    } else {
      out.total += r;
    }
    out.perLoad.push_back(std::move(r));
  }
  if (frame.loads.empty()) {
    // No loads: every point at rest.
    out.total.members.resize(st.g.size());
    for (std::size_t k = 0; k < st.g.size(); ++k) {
      for (const Station& s : st.stations[k]) {
        PointResult p;
        p.s = s.s;
        out.total.members[k].push_back(p);
      }
    }
  }
  return out;
}

}  // namespace fremoa::analysis
