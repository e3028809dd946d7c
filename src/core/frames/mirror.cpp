#include "frames/mirror.h"

#include <climits>
#include <string>

#include "frames/mongata_pin.h"
#include "frames/yamagata_pin.h"
#include "platform/errors.h"

namespace fremoa {
namespace {

// -v, kept inside the int range (a file may hold the most negative int).
int Negated(int v) { return v == INT_MIN ? INT_MAX : -v; }

TLoadObject Build(const TLoadObject& load, int size0, int size1, int point0, int point1,
                  int member) {
  std::string line;
  MakeLoadLine(load.Getname(), static_cast<std::uint8_t>(load.GetKind()), {size0, size1},
               {point0, point1}, static_cast<std::uint8_t>(member), line);
  TLoadObject mirrored;
  mirrored.SetStrings(line);
  return mirrored;
}

}  // namespace

namespace {

TLoadObject MirrorForm(const TBaseRamen& model, const TLoadObject& load);

}  // namespace

TLoadObject MirrorLoad(const TBaseRamen& model, const TLoadObject& load) {
  TLoadObject mirrored = MirrorForm(model, load);
  if (!load.IsExact()) return mirrored;
  // A derived load keeps its exact size and places, mirrored as its form was.
  const double span = model.GetWidth();
  const double size = *load.ExactSize();
  const double p0 = load.ExactPoint(0), p1 = load.ExactPoint(1);
  const bool known = load.GetKind() == TLoadObject::kConcentrated || load.GetKind() == TLoadObject::kDistributed;
  if (!known) {
    mirrored.SetExact(size, p0, p1);
  } else if (load.GetPosition() == TLoadObject::kBeam) {
    if (load.GetKind() == TLoadObject::kConcentrated) {
      mirrored.SetExact(size, span - p0, span - p1);
    } else {
      mirrored.SetExact(size, span - p1, span - p0);
    }
  } else if (load.GetPosition() == TLoadObject::kLeftColumn || load.GetPosition() == TLoadObject::kRightColumn) {
    mirrored.SetExact(-size, p0, p1);
  } else {
    mirrored.SetExact(size, p0, p1);
  }
  return mirrored;
}

namespace {

TLoadObject MirrorForm(const TBaseRamen& model, const TLoadObject& load) {
  const bool portal = dynamic_cast<const Tmongata_pin*>(&model) != nullptr;
  const bool gable = dynamic_cast<const Tyamagata_pin*>(&model) != nullptr;
  if (!portal && !gable) {
    throw Error("この架構の荷重は左右反転できません（" + model.GetKindName() + "）。");
  }
  const int kind = load.GetKind();
  const int member = load.GetPosition();
  const int s0 = load.GetSize(0), s1 = load.GetSize(1);
  const int p0 = load.Getpoint(0), p1 = load.Getpoint(1);
  const int span = model.GetWidth();
  const bool known = kind == TLoadObject::kConcentrated || kind == TLoadObject::kDistributed;

  if (!known) return Build(load, s0, s1, p0, p1, member);
  switch (member) {
    case TLoadObject::kBeam:
      if (kind == TLoadObject::kConcentrated) return Build(load, s0, s1, span - p0, span - p1, member);
      if (gable && !(p0 == 0 && p1 == span)) {
        // The gable's half-span loads, told apart as the frame tells them: from 0 the left
        // half, otherwise the right half.
        const int half = span / 2;
        if (p0 == 0) return Build(load, s0, s1, half, span, member);
        return Build(load, s0, s1, 0, half, member);
      }
      return Build(load, s0, s1, span - p1, span - p0, member);
    case TLoadObject::kRightColumn:
      return Build(load, Negated(s0), Negated(s1), p0, p1, TLoadObject::kLeftColumn);
    case TLoadObject::kLeftColumn:
      return Build(load, Negated(s0), Negated(s1), p0, p1, TLoadObject::kRightColumn);
    default:
      return Build(load, s0, s1, p0, p1, member);
  }
}

}  // namespace

}  // namespace fremoa
