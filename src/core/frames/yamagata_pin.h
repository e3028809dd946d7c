// The gable frame: two columns with pinned bases and two rafters rising to a ridge at
// mid-span (山形ラーメン柱脚ピン).
#pragma once

#include "model/baseramen.h"

namespace fremoa {

class Tyamagata_pin : public TBaseRamen {
 public:
  Tyamagata_pin();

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
  bool ColumnListsFromBase() const override { return true; }
  std::optional<AppliedForce> ForceOf(const TLoadObject& load, double size) const override;
  derive::FrameShape DerivationShape() const override;
  std::string ListMemberName(int list) const override;
  std::string ListStartName(int list) const override;
  void DescribeLoad(const TLoadObject& load, std::string& member,
                    std::string& direction) const override;
  std::vector<std::string> ConventionLines() const override;
  void DrawFrame(Canvas& bitmap) override;
  void DrawLoad(Canvas& bitmap, int index) override;
  void DrawMoments(Canvas& bitmap) override;

 protected:
  void LoadsReplaced() override { FFittedWidth = FWidth; }
  bool DerivedLoadForm(const derive::GeneratedLoad& g, TLoadObject& load) const override;

 private:
  // The span the loads were last fitted to: a distributed beam load keeps covering the
  // whole span, the left half or the right half of it when the span changes.
  int FFittedWidth = 100;

  // The expression lines of a load (or of the frame constant for nullptr) whose size is
  // `size` kN (or kN/m).
  void LoadExpressions(const TLoadObject* load, double size, std::string& text) override;
};

}  // namespace fremoa
