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
  std::unique_ptr<MomentField> ExactMoments() const override;
  std::unique_ptr<MomentField> LoadMoments(const TLoadObject& load, double size) const override;
  std::vector<double> LoadPointsOn(int list) const override;
  std::optional<AppliedForce> ForceOf(const TLoadObject& load, double size) const override;
  std::string ListMemberName(int list) const override;
  std::string ListStartName(int list) const override;
  void DescribeLoad(const TLoadObject& load, std::string& member,
                    std::string& direction) const override;
  std::vector<std::string> ConventionLines() const override;
  void DrawFrame(Canvas& bitmap) override;
  void DrawLoad(Canvas& bitmap, int index) override;
  void DrawMoments(Canvas& bitmap) override;

 protected:
  bool DerivedLoadForm(const derive::GeneratedLoad& g, TLoadObject& load) const override;

 private:
  // The expression lines of a load (or of the frame constant for nullptr) whose size is
  // `size` kN (or kN/m).
  void LoadExpressions(const TLoadObject* load, double size, std::string& text) override;
};

}  // namespace fremoa
