// The calculation sheet of a design, made as data (report/sheet.h): dimensions and
// sections, the frame constant and every load with its formulas, the numbers put in and
// their values, each load's node moments and reactions, the self-weight, each member's
// largest moment and moment list, the load list, the node moments, forces, deflections and
// drift, the reactions, the load combinations and design values, the sign conventions and the
// section check; first the two pictures of the printed sheet's page 1 (the loads, and the
// moment diagram of the state that governs the check), which only the typeset forms draw.
#pragma once

#include "report/sheet.h"

namespace fremoa {

class TBaseRamen;
struct DesignResult;

// The sheet of the model as it stands. With `result` (CalculateDesign of this model as it
// is) the forces, combinations, check and pictures are those of that calculation, made
// nothing again; without, they are analysed here once from the model's moment lists as they
// are. An empty document when a section is not set, or when a load's name holds "@" (which
// the formula texts use to mark where the numbers go). Raises IndexError for a formula text
// that names an expression line the load does not have.
sheet::Document BuildSheet(TBaseRamen& model, const DesignResult* result = nullptr);

}  // namespace fremoa
