// The frame types by index (0 portal, 1 gable) and by the kind tag of a design file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/baseramen.h"

namespace fremoa {

inline constexpr int kPortalFrame = 0;  // 門型ラーメン柱脚ピン
inline constexpr int kGableFrame = 1;   // 山形ラーメン柱脚ピン

// A new model of the type; nullptr for an unknown index.
std::unique_ptr<TBaseRamen> CreateFrame(int type);

// The frame type named by a design file's first line ("mongata_pin" tested first), or -1.
int FrameTypeOfKindLine(const std::string& line);

// Reads a design file into a fresh model of the file's type. A file whose first line
// names no frame type raises FileFormatError("このファイルは設計書ファイルではありません。");
// read errors propagate as LoadFromFile raises them.
std::unique_ptr<TBaseRamen> LoadDesignFile(const std::string& path);

// A design file as the window, `report`, `csv` and `draw` all take it: read, checked,
// and brought to what the setters would have made of it (the frame type's geometry rule,
// then the load fitting: a column point load at 0 stands at 1 cm, one above the eave at
// the eave, beam loads inside the span). `notice` is empty when nothing changed, else one
// line saying what was changed ("設計書の値を骨組に合わせました: ...").
// Besides what LoadFromLines refuses, a load whose kind or member code the frame type does
// not know and a set section with Ix <= 0 raise FileFormatError naming the line.
struct OpenedDesign {
  std::unique_ptr<TBaseRamen> model;
  std::string notice;
};
OpenedDesign OpenDesign(const std::string& path);
OpenedDesign OpenDesignLines(const std::vector<std::string>& lines);

}  // namespace fremoa
