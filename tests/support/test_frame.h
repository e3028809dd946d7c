// A small frame type for testing the frame model base: hooks that count and log their
// calls, formula texts a test sets, a Compute that writes recognisable values, drawings
// that do nothing, and direct access to the fields a test needs to arrange.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/baseramen.h"

namespace fremoa::test {

class TestFrame : public TBaseRamen {
 public:
  static constexpr const char* kKind = "test_pin";
  static constexpr int kNodes = 3;

  // The kind tag is cut to the model's 30 code-page-932 bytes, as a frame type does.
  explicit TestFrame(const std::string& kind = kKind);

  // ---- what the hooks saw --------------------------------------------------------
  int beamLengthChanged = 0;
  int columnLengthChanged = 0;
  int widthChanged = 0;
  int heightChanged = 0;
  int clampLoads = 0;
  int compute = 0;
  int draws = 0;
  // Hook names in calling order ("ClampLoads", "HeightChanged", ...).
  std::vector<std::string> calls;
  // The four lengths as ClampLoads last saw them: beam, column, height, width.
  std::array<int, 4> lengthsAtClamp{};
  void ResetCounts();

  // ---- texts the formula hooks give back -------------------------------------------
  std::string frameFormulas = "k=(Ib/Ic)*(h/s)\r\n@0\r\n";
  std::string frameExpressions = "(100/200)*(3/5)\r\n";
  std::string loadFormulas = "P=\r\n@0\r\n";
  std::string loadExpressions = "1+1\r\n";

  // Compute adds, at every point in use, `computeValue` to the beam list, twice it to the
  // left beam list, three times to the right column list and four times to the left
  // column list.
  float computeValue = 1.5f;

  // ---- direct access for arranging a case ----------------------------------------------
  void SetRawLengths(int beam, int column, int height, int width);
  void SetPointCounts(int beam, int column);
  void SetNodeCount(int n) { FNodeCount = n; }
  std::array<float, kSpareCount>& Spare(int i);  // i = 1, 2 or 3
  std::array<float, kMaxBeamPoints>& BeamList() { return FBeamMoments; }
  std::array<float, kMaxBeamPoints>& LeftBeamList() { return FLeftBeamMoments; }
  std::array<float, kMaxColumnPoints>& RightColumnList() { return FRightColumnMoments; }
  std::array<float, kMaxColumnPoints>& LeftColumnList() { return FLeftColumnMoments; }
  TLoadObject& MutableLoad(int i) { return LoadAt(i); }

  // ---- the frame type's hooks ----------------------------------------------------------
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

// A kind-1 section line whose text form is the line itself.
inline constexpr const char* kSectionLine = "1,FB-100x9,9,7.07,75,0.61,2.89,0.26,15,1.35,100,9";

}  // namespace fremoa::test
