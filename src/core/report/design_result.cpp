#include "report/design_result.h"

#include <stdexcept>

#include "model/baseramen.h"

namespace fremoa {

DesignResult CalculateDesign(TBaseRamen& model) {
  model.Calculate();
  return AnalyseDesign(model);
}

DesignResult AnalyseDesign(const TBaseRamen& model) {
  DesignResult r;
  try {
    r.states = analysis::AnalyseStates(model);
  } catch (const std::invalid_argument& e) {
    r.refusal = e.what();
    return r;
  }
  try {
    r.check = check::CheckFrame(model, *r.states);
  } catch (const std::invalid_argument&) {
    r.check.reset();
  }
  return r;
}

}  // namespace fremoa
