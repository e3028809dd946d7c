// The loads the program derives from the building's figures (derive/derivation.h) for the
// frame as it stands: the snow, the wind from the left and the earthquake from the left,
// each with its case, its pattern and the form the frame type takes it in.
//
// They are none of the model's loads: they are not counted in its 20, never saved as load
// lines, and made again from the figures whenever the frame they depend on has changed
// (TBaseRamen::Derived). Everything that works on loads (the formulas, the moment lists,
// the member forces, the combinations, the pictures, the check) takes them after the
// entered loads, as the loads numbered GetLoadCount() and on (TBaseRamen::GetAnyLoad).
#pragma once

#include <string>
#include <vector>

#include "derive/derivation.h"
#include "model/loadcase.h"
#include "model/loadobject.h"

namespace fremoa {

// The mark a derived load's name ends with, on the sheet and in the window.
inline constexpr const char* kDerivedMark = "(算定)";

struct DerivedLoad {
  // The load as the frame type takes it: a concentrated or uniform load on the beam or a
  // column (see analysis/from_model.cpp for each frame type's forms), its size and places
  // exact (TLoadObject::SetExact), named as DerivedLoadName says.
  TLoadObject load;
  LoadCase loadCase = LoadCase::None;  // S, W or K
  int pattern = 1;
  derive::GeneratedLoad source;        // what the derivation made
};

struct DerivedLoads {
  derive::Derivation derivation;
  std::vector<DerivedLoad> loads;  // snow, then wind pattern by pattern, then the earthquake
};

// The name of a derived load: "積雪(算定)", "風上壁面 W1(算定)", "風上屋根面 W2(算定)" (the
// portal's roof halves, the gable's face when it has one part), "風上屋根面 W3 鉛直(算定)"
// and "… 水平(算定)" (the two parts of a gable's roof face), "地震力(算定)".
std::string DerivedLoadName(const derive::GeneratedLoad& g, bool faceHasTwoParts);

// A derived load's form: `kind` and `position` as TLoadObject codes, its size (kN, kN/m)
// and places (cm) exact.
TLoadObject DerivedLoadObject(const std::string& name, int kind, int position, double sizeKN,
                              double point0, double point1);

// A figure's name as the window and the messages give it: "骨組の間隔", "垂直積雪量", …
std::string FigureName(derive::Figure figure);
// The figure's unit ("cm", "N/m2/cm", "m/s"), empty for a coefficient or a class.
std::string FigureUnit(derive::Figure figure);
// What a figure takes: "10〜5000 cm の数", "1〜4 の整数".
std::string FigureRangeText(derive::Figure figure);

// The results file's word for a generator: "snow", "wind", "earthquake".
const char* GeneratorKey(derive::Generator g);

// The case a generator's loads have.
LoadCase GeneratorCase(derive::Generator g);

}  // namespace fremoa
