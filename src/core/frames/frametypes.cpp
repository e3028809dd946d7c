#include "frames/frametypes.h"

#include "frames/mongata_pin.h"
#include "frames/yamagata_pin.h"
#include "platform/errors.h"
#include "platform/linefile.h"
#include "platform/numfmt.h"

#include <array>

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

namespace {

// The line of the design file that holds the first load.
constexpr int kFirstLoadLine = 19;

[[noreturn]] void Refuse(int lineNo, const std::string& reason) {
  throw FileFormatError("設計書ファイル", lineNo, reason);
}

// The kind and member codes as the load line writes them (before they are narrowed to a
// byte): fields 3 and 8 of "LoadObject,name,kind,size0,size1,point0,point1,member,".
void CheckLoadCodes(const std::string& line, int lineNo) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1) {
    fields.push_back(line.substr(start, comma - start));
  }
  if (fields.size() < 8) return;  // LoadFromLines has refused it already
  const int kind = ParseInt(fields[2]);
  const int member = ParseInt(fields[7]);
  if (kind != TLoadObject::kConcentrated && kind != TLoadObject::kDistributed) {
    Refuse(lineNo, "荷重の種類 " + std::to_string(kind) + " はありません (0 集中荷重、1 等分布荷重)。");
  }
  if (member != TLoadObject::kBeam && member != TLoadObject::kRightColumn &&
      member != TLoadObject::kLeftColumn) {
    Refuse(lineNo, "荷重の部材 " + std::to_string(member) + " はありません (0 梁、1 右柱、2 左柱)。");
  }
}

std::string Change(const std::string& what, int before, int after, const char* unit) {
  return what + " " + std::to_string(before) + "→" + std::to_string(after) + unit;
}

}  // namespace

OpenedDesign OpenDesignLines(const std::vector<std::string>& lines) {
  const int type = lines.empty() ? -1 : FrameTypeOfKindLine(lines.front());
  if (type < 0) throw FileFormatError("このファイルは設計書ファイルではありません。");
  OpenedDesign opened;
  opened.model = CreateFrame(type);
  TBaseRamen& m = *opened.model;
  m.LoadFromLines(lines);
  for (int i = 0; i < m.GetLoadCount(); ++i) {
    CheckLoadCodes(lines[static_cast<std::size_t>(kFirstLoadLine - 1 + i)], kFirstLoadLine + i);
  }

  const int lengths[4] = {m.GetBeamLength(), m.GetColumnLength(), m.GetHeight(), m.GetWidth()};
  std::vector<std::array<int, 2>> points;
  for (int i = 0; i < m.GetLoadCount(); ++i) {
    points.push_back({m.GetLoad(i).Getpoint(0), m.GetLoad(i).Getpoint(1)});
  }
  m.ApplyGeometryRules();

  std::vector<std::string> changes;
  const int after[4] = {m.GetBeamLength(), m.GetColumnLength(), m.GetHeight(), m.GetWidth()};
  const char* names[4] = {"梁の長さ", "柱の長さ", "高さ", "スパン"};
  for (int i = 0; i < 4; ++i) {
    if (lengths[i] != after[i]) changes.push_back(Change(names[i], lengths[i], after[i], " cm"));
  }
  for (int i = 0; i < m.GetLoadCount(); ++i) {
    const TLoadObject& load = m.GetLoad(i);
    const auto& was = points[static_cast<std::size_t>(i)];
    if (was[0] == load.Getpoint(0) && was[1] == load.Getpoint(1)) continue;
    changes.push_back("荷重「" + load.Getname() + "」の位置 " + std::to_string(was[0]) + "～" +
                      std::to_string(was[1]) + "→" + std::to_string(load.Getpoint(0)) + "～" +
                      std::to_string(load.Getpoint(1)) + " cm");
  }
  if (!changes.empty()) {
    opened.notice = "設計書の値を骨組に合わせました: ";
    for (std::size_t i = 0; i < changes.size(); ++i) {
      if (i > 0) opened.notice += "、";
      opened.notice += changes[i];
    }
  }
  return opened;
}

OpenedDesign OpenDesign(const std::string& path) {
  std::vector<std::string> lines;
  try {
    lines = ReadLineFile(path);
  } catch (const ConversionError& e) {
    throw FileFormatError(path + ": 設計書ファイルを読めません: " + e.what());
  }
  try {
    return OpenDesignLines(lines);
  } catch (const FileFormatError& e) {
    throw e.InFile(path);
  }
}

}  // namespace fremoa
