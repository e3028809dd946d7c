// The frame types by index (0 portal, 1 gable) and by the kind tag of a design file.
#pragma once

#include <memory>
#include <string>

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

}  // namespace fremoa
