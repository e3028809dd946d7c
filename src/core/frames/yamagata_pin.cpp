// Placeholder until the gable frame is built: the type exists, computes nothing.
#include "frames/yamagata_pin.h"

#include "platform/errors.h"

namespace fremoa {
namespace {
[[noreturn]] void NotYet() { throw CommandAborted("山形ラーメンの計算はまだ用意されていません。"); }
}  // namespace

Tyamagata_pin::Tyamagata_pin() {
  FKindName = "yamagata_pin";
  FNodeCount = 5;
  FHeight = 200;
  FBeamLength = 112;
}
void Tyamagata_pin::BeamLengthChanged() {}
void Tyamagata_pin::ColumnLengthChanged() {}
void Tyamagata_pin::WidthChanged() {}
void Tyamagata_pin::HeightChanged() {}
void Tyamagata_pin::GetLoadExpressions(const TLoadObject*, std::string&) { NotYet(); }
void Tyamagata_pin::GetLoadFormulas(const TLoadObject*, std::string&) { NotYet(); }
void Tyamagata_pin::Compute() { NotYet(); }
void Tyamagata_pin::ClampLoads() { TBaseRamen::ClampLoads(); }
void Tyamagata_pin::DrawFrame(Canvas&) { NotYet(); }
void Tyamagata_pin::DrawLoad(Canvas&, int) { NotYet(); }
void Tyamagata_pin::DrawMoments(Canvas&) { NotYet(); }

}  // namespace fremoa
