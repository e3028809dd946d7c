// One calculation of a design, made once per change: the moment lists of the model, its
// design states and their section check. The sheet, the picture and its labels take
// their numbers from it, so that a redraw (zoom, line width, another diagram) calculates
// nothing again.
#pragma once

#include <optional>
#include <string>

#include "analysis/design_states.h"
#include "check/frame_check.h"

namespace fremoa {

class TBaseRamen;

struct DesignResult {
  // None when the analysis refuses the frame; `refusal` then says why.
  std::optional<analysis::DesignStates> states;
  std::string refusal;
  // None when the states are missing or the check refuses the frame.
  std::optional<check::FrameCheck> check;
};

// Calculates the model's moment lists (TBaseRamen::Calculate), analyses its design states
// and checks them, each once. The model must have its sections.
DesignResult CalculateDesign(TBaseRamen& model);
// The same without calculating the moment lists again: the states and check of the model as
// it is.
DesignResult AnalyseDesign(const TBaseRamen& model);

}  // namespace fremoa
