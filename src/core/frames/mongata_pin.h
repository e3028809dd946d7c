// The portal frame: one horizontal beam on two columns with pinned bases (門型ラーメン柱脚ピン).
#pragma once

#include "model/baseramen.h"

namespace fremoa {

class Tmongata_pin : public TBaseRamen {
 public:
  Tmongata_pin();

  void BeamLengthChanged() override;
  void ColumnLengthChanged() override;
  void WidthChanged() override;
  void HeightChanged() override;
  void GetLoadExpressions(const TLoadObject* load, std::string& text) override;
  void GetLoadFormulas(const TLoadObject* load, std::string& text) override;
  void Compute() override;
  void ClampLoads() override;
  void DrawFrame(Canvas& bitmap) override;
  void DrawLoad(Canvas& bitmap, int index) override;
  void DrawMoments(Canvas& bitmap) override;
};

}  // namespace fremoa
