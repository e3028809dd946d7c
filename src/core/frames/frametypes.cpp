#include "frames/frametypes.h"

#include "frames/mongata_pin.h"
#include "frames/yamagata_pin.h"
#include "platform/errors.h"
#include "platform/linefile.h"

namespace fremoa {

std::unique_ptr<TBaseRamen> CreateFrame(int type) {
  switch (type) {
    case kPortalFrame:
      return std::make_unique<Tmongata_pin>();
    case kGableFrame:
      return std::make_unique<Tyamagata_pin>();
    default:
      return nullptr;
  }
}

int FrameTypeOfKindLine(const std::string& line) {
  if (line.find("mongata_pin") != std::string::npos) return kPortalFrame;
  if (line.find("yamagata_pin") != std::string::npos) return kGableFrame;
  return -1;
}

std::unique_ptr<TBaseRamen> LoadDesignFile(const std::string& path) {
  const std::vector<std::string> lines = ReadLineFile(path);
  const int type = lines.empty() ? -1 : FrameTypeOfKindLine(lines.front());
  if (type < 0) throw FileFormatError("このファイルは設計書ファイルではありません。");
  std::unique_ptr<TBaseRamen> model = CreateFrame(type);
  model->LoadFromLines(lines);
  return model;
}

}  // namespace fremoa
