#include "test_frame.h"

#include <stdexcept>

#include "platform/cp932.h"

namespace fremoa::test {

TestFrame::TestFrame(const std::string& kind) {
  FKindName = TruncateCp932(kind, kKindNameBytes);
  FNodeCount = kNodes;
}

void TestFrame::ResetCounts() {
  beamLengthChanged = columnLengthChanged = widthChanged = heightChanged = 0;
  clampLoads = compute = draws = 0;
  calls.clear();
}

void TestFrame::SetRawLengths(int beam, int column, int height, int width) {
  FBeamLength = beam;
  FColumnLength = column;
  FHeight = height;
  FWidth = width;
}

void TestFrame::SetPointCounts(int beam, int column) {
  FBeamPoints = beam;
  FColumnPoints = column;
}

std::array<float, TBaseRamen::kSpareCount>& TestFrame::Spare(int i) {
  switch (i) {
    case 1:
      return FSpareValues1;
    case 2:
      return FSpareValues2;
    case 3:
      return FSpareValues3;
    default:
      throw std::out_of_range("spare list 1 to 3");
  }
}

void TestFrame::BeamLengthChanged() {
  ++beamLengthChanged;
  calls.push_back("BeamLengthChanged");
}

void TestFrame::ColumnLengthChanged() {
  ++columnLengthChanged;
  calls.push_back("ColumnLengthChanged");
}

void TestFrame::WidthChanged() {
  ++widthChanged;
  calls.push_back("WidthChanged");
}

void TestFrame::HeightChanged() {
  ++heightChanged;
  calls.push_back("HeightChanged");
}

void TestFrame::GetLoadExpressions(const TLoadObject* load, std::string& text) {
  text = load ? loadExpressions : frameExpressions;
}

void TestFrame::GetLoadFormulas(const TLoadObject* load, std::string& text) {
  text = load ? loadFormulas : frameFormulas;
}

void TestFrame::Compute() {
  ++compute;
  calls.push_back("Compute");
  for (int j = 0; j < FBeamPoints; ++j) {
    FBeamMoments[static_cast<std::size_t>(j)] += computeValue;
    FLeftBeamMoments[static_cast<std::size_t>(j)] += 2 * computeValue;
  }
  for (int j = 0; j < FColumnPoints; ++j) {
    FRightColumnMoments[static_cast<std::size_t>(j)] += 3 * computeValue;
    FLeftColumnMoments[static_cast<std::size_t>(j)] += 4 * computeValue;
  }
}

void TestFrame::ClampLoads() {
  ++clampLoads;
  calls.push_back("ClampLoads");
  lengthsAtClamp = {FBeamLength, FColumnLength, FHeight, FWidth};
  TBaseRamen::ClampLoads();
}

void TestFrame::DrawFrame(Canvas&) { ++draws; }
void TestFrame::DrawLoad(Canvas&, int) { ++draws; }
void TestFrame::DrawMoments(Canvas&) { ++draws; }

}  // namespace fremoa::test
