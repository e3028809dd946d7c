// The sheet's ▼荷重の算定 block: how the snow, wind and earthquake loads were derived from
// the building's figures, each generator's figures, every formula with its numbers put in
// and its result, and the loads it made.
#pragma once

#include "report/sheet.h"

namespace fremoa {

class TBaseRamen;

// The block for the model as it stands (TBaseRamen::Derived); an empty document for a design
// without figures.
sheet::Document DerivationSheet(const TBaseRamen& model);

}  // namespace fremoa
