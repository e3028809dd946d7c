// The two-hinged frame by the force method. The right base is released horizontally;
// the frame is then statically determinate, and every internal force follows from the
// reactions by statics. The thrust X at the right base makes the right base's horizontal
// displacement zero. Displacements come from integrating the curvature M/EI along the
// chain from the left base; the left base's rotation is the one that brings the right
// base back to zero vertical displacement.
//
// The statics are carried along the chain in one walk: the force and moment of
// everything already passed, plus the loads that are still being passed (a uniform load
// the walk is inside of), whose share is a polynomial in the walk's place. So a walk
// costs one step per point, however many loads there are.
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
  // Along the chain: where the walk enters the member, relative to the left base, and its
  // direction there.
  double cx0 = 0, cy0 = 0, ctx = 0, cty = 0;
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
  std::vector<std::vector<Station>> stations;  // per member, in order of s
  std::vector<std::size_t> offset;             // member k's first station in a flat list
  std::size_t count = 0;                       // stations of all members
};

// A load on one member in the walk's terms: σ the distance from where the walk enters
// the member; a point force at a, or a uniform load from a to b with forces per member
// metre.
struct PointForce {
  double a, fx, fy;
};
struct Uniform {
  double a, b, qx, qy;
};

// A walk along the chain: the cut and the displacement (with the left base's rotation
// taken as zero) at every station, flat in the Setup's order.
struct Pass {
  std::vector<Cut> cuts;
  std::vector<std::array<double, 2>> u;  // m
  double uEx = 0, uEy = 0;
};

// The loads of the terms on member k in the walk's terms, points and uniform loads sorted
// by where they start.
void LoadsOn(const Setup& st, const std::vector<Solver::Term>& terms, std::size_t k,
             std::vector<PointForce>& points, std::vector<Uniform>& uniforms) {
  points.clear();
  uniforms.clear();
  const Geometry& g = st.g[k];
  for (const Solver::Term& t : terms) {
    for (const Load& l : t.group->parts) {
      if (static_cast<std::size_t>(l.member) != k) continue;
      const double s1 = std::min(l.s1, l.s2), s2 = std::max(l.s1, l.s2);
      if (l.point) {
        points.push_back({g.forward ? l.s1 : g.L - l.s1, t.factor * l.fx, t.factor * l.fy});
        continue;
      }
      double f = t.factor;
      if (l.per == Per::HorizontalProjection) f *= std::fabs(g.tx);
      if (l.per == Per::VerticalProjection) f *= std::fabs(g.ty);
      const double a = g.forward ? s1 : g.L - s2, b = g.forward ? s2 : g.L - s1;
      if (b - a > 0) uniforms.push_back({a, b, f * l.fx, f * l.fy});
    }
  }
  std::sort(points.begin(), points.end(), [](const PointForce& p, const PointForce& q) { return p.a < q.a; });
  std::sort(uniforms.begin(), uniforms.end(), [](const Uniform& p, const Uniform& q) { return p.a < q.a; });
}

void Walk(const Setup& st, const std::vector<Solver::Term>& terms, double HA, double VA, Pass& out) {
  out.cuts.resize(st.count);
  out.u.resize(st.count);
  std::vector<PointForce> points;
  std::vector<Uniform> uniforms;
  std::vector<std::size_t> byEnd;
  // Everything passed, as its force and its moment about the left base.
  double Fx = HA, Fy = VA, R = 0;
  double phi = 0, ux = 0, uy = 0;
  for (std::size_t k = 0; k < st.g.size(); ++k) {
    const Geometry& g = st.g[k];
    LoadsOn(st, terms, k, points, uniforms);
    byEnd.resize(uniforms.size());
    for (std::size_t i = 0; i < byEnd.size(); ++i) byEnd[i] = i;
    std::sort(byEnd.begin(), byEnd.end(),
              [&](std::size_t i, std::size_t j) { return uniforms[i].b < uniforms[j].b; });
    const double x0 = g.cx0, y0 = g.cy0, tx = g.ctx, ty = g.cty;
    // The uniform loads the walk is inside of: their force at σ is Q·σ − B, their moment
    // about the left base P0×(Q·σ − B) + (τ×Q·σ² − D)/2.
    double Qx = 0, Qy = 0, Bx = 0, By = 0, D = 0;
    std::size_t nextPoint = 0, nextStart = 0, nextEnd = 0;
    auto pass = [&](double a, double fx, double fy) {
      Fx += fx;
      Fy += fy;
      R += (x0 + tx * a) * fy - (y0 + ty * a) * fx;
    };
    auto leave = [&](const Uniform& w) {
      Qx -= w.qx;
      Qy -= w.qy;
      Bx -= w.qx * w.a;
      By -= w.qy * w.a;
      D -= (tx * w.qy - ty * w.qx) * w.a * w.a;
      const double len = w.b - w.a;
      pass(0.5 * (w.a + w.b), w.qx * len, w.qy * len);
    };

    const std::vector<Station>& sts = st.stations[k];
    const std::size_t m = sts.size();
    const std::size_t base = st.offset[k];
    const double nx = -ty, ny = tx;  // the chain's left-hand normal
    const double flexibility = 1.0 / g.EI;
    double prevSigma = 0, prevKappa = 0, prevC = 0;
    for (std::size_t step = 0; step < m; ++step) {
      const std::size_t i = g.forward ? step : m - 1 - step;
      const Station& sta = sts[i];
      const double sigma = g.forward ? sta.s : g.L - sta.s;
      const bool include = g.forward ? sta.after : !sta.after;
      // The uniform load on the interval just walked: no load starts or ends inside it.
      const double qx = Qx, qy = Qy;
      while (nextStart < uniforms.size() && uniforms[nextStart].a <= sigma + kSameS) {
        const Uniform& w = uniforms[nextStart++];
        Qx += w.qx;
        Qy += w.qy;
        Bx += w.qx * w.a;
        By += w.qy * w.a;
        D += (tx * w.qy - ty * w.qx) * w.a * w.a;
      }
      while (nextEnd < byEnd.size() && uniforms[byEnd[nextEnd]].b <= sigma + kSameS) {
        leave(uniforms[byEnd[nextEnd++]]);
      }
      while (nextPoint < points.size() &&
             (points[nextPoint].a < sigma - kSameS ||
              (include && points[nextPoint].a <= sigma + kSameS))) {
        const PointForce& p = points[nextPoint++];
        pass(p.a, p.fx, p.fy);
      }
      const double px = x0 + tx * sigma, py = y0 + ty * sigma;
      const double fx = Fx + Qx * sigma - Bx, fy = Fy + Qy * sigma - By;
      const double r = R + x0 * (Qy * sigma - By) - y0 * (Qx * sigma - Bx) +
                       0.5 * ((tx * Qy - ty * Qx) * sigma * sigma - D);
      const Cut cut{-fx, -fy, -(r - (px * fy - py * fx))};
      const double kappa = cut.c * flexibility;  // along the chain
      if (step > 0 && std::fabs(sigma - prevSigma) > kSameS) {
        const double h = sigma - prevSigma;
        // Along the chain d²c/dσ² = τ × q, so the midpoint value follows from the ends.
        const double cMid = 0.5 * (prevC + cut.c) - h * h / 8.0 * (tx * qy - ty * qx);
        const double kappaMid = cMid * flexibility;
        const double du = phi * h + h * h / 6.0 * (prevKappa + 2.0 * kappaMid);
        ux += nx * du;
        uy += ny * du;
        phi += h / 6.0 * (prevKappa + 4.0 * kappaMid + kappa);
      }
      out.cuts[base + i] = cut;
      out.u[base + i] = {ux, uy};
      prevSigma = sigma;
      prevKappa = kappa;
      prevC = cut.c;
    }
    // The member's end: whatever the walk has not passed yet (a force on the far node)
    // acts on every cut beyond it.
    while (nextEnd < byEnd.size()) leave(uniforms[byEnd[nextEnd++]]);
    for (; nextPoint < points.size(); ++nextPoint) {
      pass(points[nextPoint].a, points[nextPoint].fx, points[nextPoint].fy);
    }
  }
  out.uEx = ux;
  out.uEy = uy;
}

void CheckLoads(const Setup& st, const LoadGroup& group) {
  for (const Load& l : group.parts) {
    if (l.member < 0 || static_cast<std::size_t>(l.member) >= st.g.size()) {
      throw std::invalid_argument("load " + group.name + " on a member the frame does not have");
    }
    const double L = st.g[static_cast<std::size_t>(l.member)].L;
    for (double s : {l.s1, l.s2}) {
      if (!(s >= -kSameS && s <= L + kSameS)) {
        throw std::invalid_argument("load " + group.name + " outside its member");
      }
    }
  }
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
    const Node& enter = g.forward ? a : b;
    g.cx0 = enter.x - st.ax;
    g.cy0 = enter.y - st.ay;
    g.ctx = g.forward ? g.tx : -g.tx;
    g.cty = g.forward ? g.ty : -g.ty;
    st.g.push_back(g);
  }
  for (const LoadGroup& group : frame.loads) CheckLoads(st, group);

  // Stations: the 5 cm grid, both ends, every load point and every end of a load.
  st.stations.resize(n);
  for (std::size_t k = 0; k < n; ++k) {
    const double L = st.g[k].L;
    struct Place {
      double s;
      bool pointForce;
    };
    std::vector<Place> places;
    places.reserve(static_cast<std::size_t>(L * 100.0 / kGridCm) + 2);
    for (int i = 0;; ++i) {
      const double s = kGridCm * i / 100.0;
      if (s >= L - kSameS) break;
      places.push_back({s, false});
    }
    places.push_back({L, false});
    // The grid is in order already: only the load places are sorted, then merged in
    // (both stable, so equal places keep the grid's first and the loads' order).
    const auto grid = static_cast<std::ptrdiff_t>(places.size());
    for (const LoadGroup& group : frame.loads) {
      for (const Load& l : group.parts) {
        if (static_cast<std::size_t>(l.member) != k) continue;
        places.push_back({std::clamp(l.s1, 0.0, L), l.point});
        if (!l.point) places.push_back({std::clamp(l.s2, 0.0, L), false});
      }
    }
    const auto byPlace = [](const Place& a, const Place& b) { return a.s < b.s; };
    std::stable_sort(places.begin() + grid, places.end(), byPlace);
    std::inplace_merge(places.begin(), places.begin() + grid, places.end(), byPlace);
    std::vector<Place> merged;
    merged.reserve(places.size());
    for (const Place& p : places) {
      if (!merged.empty() && p.s - merged.back().s <= kSameS) {
        merged.back().pointForce = merged.back().pointForce || p.pointForce;
      } else {
        merged.push_back(p);
      }
    }
    std::vector<Station>& out = st.stations[k];
    out.reserve(merged.size() + 8);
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
    st.offset.push_back(st.count);
    st.count += out.size();
  }
  return st;
}

// The loads' resultant: force and moment about the left base.
void Totals(const Setup& st, const std::vector<Solver::Term>& terms, double& Fx, double& Fy, double& MA) {
  Fx = Fy = MA = 0;
  for (const Solver::Term& t : terms) {
    for (const Load& l : t.group->parts) {
      const Geometry& g = st.g[static_cast<std::size_t>(l.member)];
      double f = t.factor, len = 1.0;
      if (!l.point) {
        len = std::fabs(l.s2 - l.s1);
        if (l.per == Per::HorizontalProjection) f *= std::fabs(g.tx);
        if (l.per == Per::VerticalProjection) f *= std::fabs(g.ty);
      }
      const double at = l.point ? l.s1 : 0.5 * (l.s1 + l.s2);
      const double x = g.x0 + g.tx * at - st.ax, y = g.y0 + g.ty * at - st.ay;
      const double fx = f * l.fx * len, fy = f * l.fy * len;
      Fx += fx;
      Fy += fy;
      MA += x * fy - y * fx;
    }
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

struct Solver::Impl {
  Setup st;
  Pass unit;  // the released frame under a unit thrust at the right base (toward +x)
};

Solver::Solver(const Frame& frame) : impl_(std::make_unique<Impl>()) {
  impl_->st = MakeSetup(frame);
  Walk(impl_->st, {}, -1.0, 0.0, impl_->unit);
  if (!(std::fabs(impl_->unit.uEx) > 0)) throw std::invalid_argument("the frame does not resist a thrust");
}

Solver::~Solver() = default;

Result Solver::Solve(const std::string& name, const std::vector<Term>& terms) const {
  const Setup& st = impl_->st;
  const Pass& unit = impl_->unit;
  for (const Term& t : terms) CheckLoads(st, *t.group);
  double Fx, Fy, MA;
  Totals(st, terms, Fx, Fy, MA);
  const double VE = -MA / st.span;
  const double VA = -Fy - VE;
  Pass released;
  Walk(st, terms, -Fx, VA, released);
  const double X = -released.uEx / unit.uEx;
  const double uEy = released.uEy + X * unit.uEy;
  const double thetaA = -uEy / st.span;

  Result r;
  r.name = name;
  r.reactions = {-Fx - X, VA, X, VE};
  r.members.resize(st.g.size());
  for (std::size_t k = 0; k < st.g.size(); ++k) {
    const Geometry& g = st.g[k];
    const double sign = g.forward ? 1.0 : -1.0;
    const std::vector<Station>& sts = st.stations[k];
    std::vector<PointResult>& list = r.members[k];
    list.resize(sts.size());
    for (std::size_t i = 0; i < sts.size(); ++i) {
      const std::size_t f = st.offset[k] + i;
      const Cut& c0 = released.cuts[f];
      const Cut& c1 = unit.cuts[f];
      const double fx = sign * (c0.fx + X * c1.fx);
      const double fy = sign * (c0.fy + X * c1.fy);
      PointResult& p = list[i];
      p.s = sts[i].s;
      p.M = sign * (c0.c + X * c1.c);
      p.N = fx * g.tx + fy * g.ty;
      p.Q = fx * g.ty - fy * g.tx;
      const double px = g.x0 + g.tx * p.s - st.ax, py = g.y0 + g.ty * p.s - st.ay;
      p.ux = 1000.0 * (released.u[f][0] + X * unit.u[f][0] - thetaA * py);
      p.uy = 1000.0 * (released.u[f][1] + X * unit.u[f][1] + thetaA * px);
    }
  }
  return r;
}

Analysis Analyse(const Frame& frame) {
  const Solver solver(frame);
  Analysis out;
  out.frame = frame;
  std::vector<Solver::Term> all;
  all.reserve(frame.loads.size());
  for (const LoadGroup& group : out.frame.loads) {
    out.perLoad.push_back(solver.Solve(group));
    all.push_back({&group, 1.0});
  }
  out.total = solver.Solve(kTotalName, all);
  return out;
}

}  // namespace fremoa::analysis
