#include "model/baseramen.h"

#include <algorithm>

#include "platform/errors.h"

namespace fremoa {

TBaseRamen::TBaseRamen() : FKindName("BaseRamen") { ResetDefaults(); }

TBaseRamen::~TBaseRamen() = default;

void TBaseRamen::ClampLoads() {
  for (int i = 0; i < FLoadCount; ++i) {
    TLoadObject& load = LoadAt(i);
    for (int p = 0; p < 2; ++p) {
      if (load.Getpoint(p) < 0) load.SetPoint(p, 0);
    }
    const int limit = load.GetPosition() == TLoadObject::kBeam ? FWidth : FHeight;
    for (int p = 0; p < 2; ++p) {
      if (load.Getpoint(p) > limit) load.SetPoint(p, limit);
    }
  }
}

void TBaseRamen::Calculate() {
  FBeamMoments.fill(0.0f);
  FRightColumnMoments.fill(0.0f);
  FLeftBeamMoments.fill(0.0f);
  FLeftColumnMoments.fill(0.0f);
  FSpareValues1.fill(0.0f);
  FSpareValues2.fill(0.0f);
  FSpareValues3.fill(0.0f);
  // One point per 5 cm begun. The lists are sized for the longest members; whatever the
  // lengths hold, the counts never reach past them.
  const auto points = [](int length, int most) {
    const int n = length / 5 + (length % 5 > 0 ? 1 : 0);
    return std::clamp(n, 0, most);
  };
  FBeamPoints = points(FBeamLength, kMaxBeamPoints);
  FColumnPoints = points(FColumnLength, kMaxColumnPoints);
  Compute();
}

void TBaseRamen::SetHeight(int v) {
  if (v < kMinLength || v > kMaxHeight) return;
  FHeight = v;
  ClampLoads();
  HeightChanged();
}

void TBaseRamen::SetWidth(int v) {
  if (v < kMinLength || v > kMaxWidth) return;
  FWidth = v;
  ClampLoads();
  WidthChanged();
}

void TBaseRamen::SetBeamLength(int v) {
  if (v < kMinLength || v > kMaxBeamLength) return;
  FBeamLength = v;
  ClampLoads();
  BeamLengthChanged();
}

void TBaseRamen::SetColumnLength(int v) {
  if (v < kMinLength || v > kMaxColumnLength) return;
  FColumnLength = v;
  ClampLoads();
  ColumnLengthChanged();
}

void TBaseRamen::SetBeam(const Tkouzai& section) { FBeam.Assign(section); }

void TBaseRamen::SetColumn(const Tkouzai& section) { FColumn.Assign(section); }

void TBaseRamen::GetBeamName(std::string& text) const { text = FBeam.getName(); }

void TBaseRamen::GetColumnName(std::string& text) const { text = FColumn.getName(); }

void TBaseRamen::GetLoadName(int i, std::string& text) const {
  if (i < 0 || i >= FLoadCount) {
    text = "none";
    return;
  }
  text = FLoads[static_cast<std::size_t>(i)]->Getname();
}

const TLoadObject& TBaseRamen::GetLoad(int i) const {
  if (i < 0 || i >= FLoadCount) {
    throw IndexError("荷重の番号 " + std::to_string(i) + " は範囲外です（荷重は " +
                     std::to_string(FLoadCount) + " 個）。");
  }
  return *FLoads[static_cast<std::size_t>(i)];
}

bool TBaseRamen::AddLoad(TLoadObject& load) {
  if (FLoadCount >= kMaxLoads) return false;
  auto copy = std::make_unique<TLoadObject>();
  copy->SetStrings(load.GetStrings());
  FLoads[static_cast<std::size_t>(FLoadCount)] = std::move(copy);
  ++FLoadCount;
  ClampLoads();
  return true;
}

void TBaseRamen::DeleteLoad(int i) {
  if (i < 0 || i >= FLoadCount) return;
  const auto first = FLoads.begin() + i;
  const auto end = FLoads.begin() + FLoadCount;
  first->reset();
  std::rotate(first, first + 1, end);  // the freed slot moves behind the last load
  --FLoadCount;
}

void TBaseRamen::ClearLoads() {
  for (auto& load : FLoads) load.reset();
  FLoadCount = 0;
}

void TBaseRamen::ResetDefaults() {
  FBeamLength = 100;
  FColumnLength = 100;
  FHeight = 100;
  FWidth = 100;
  FBeam.Clear();
  FColumn.Clear();
  FSpareValues1.fill(0.0f);
  FSpareValues2.fill(0.0f);
  FSpareValues3.fill(0.0f);
  FBeamMoments.fill(0.0f);
  FRightColumnMoments.fill(0.0f);
  FLeftBeamMoments.fill(0.0f);
  FLeftColumnMoments.fill(0.0f);
  FBeamPoints = 2;
  FColumnPoints = 2;
  ClearLoads();
  FExtensionLines.clear();
}

}  // namespace fremoa
