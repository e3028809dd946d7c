#include "model/design_extension.h"

#include <cstddef>

#include "model/baseramen.h"
#include "platform/errors.h"
#include "platform/numfmt.h"

namespace fremoa {
namespace {

constexpr const char* kKeyCase = "case";
constexpr const char* kKeyHeavySnow = "heavy_snow";

bool IsKey(const std::string& key) {
  if (key.empty() || key[0] < 'a' || key[0] > 'z') return false;
  for (char ch : key) {
    const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_';
    if (!ok) return false;
  }
  return true;
}

// The fields of a line split at every comma; the first is the key.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = line.find(',', start);
    fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return fields;
}

// The key of a line of the block ("" when the line has none).
std::string KeyOf(const std::string& line) {
  const std::size_t comma = line.find(',');
  if (comma == std::string::npos) return std::string();
  const std::string key = line.substr(0, comma);
  return IsKey(key) ? key : std::string();
}

}  // namespace

DesignExtension ParseDesignExtension(const std::vector<std::string>& lines, int loadCount,
                                     int firstLineNo) {
  auto refuse = [&](std::size_t index, const std::string& reason) {
    throw FileFormatError("設計書ファイルの " + std::to_string(firstLineNo + static_cast<int>(index)) +
                          " 行目（拡張部の " + std::to_string(index + 1) + " 行目）を読めません: " +
                          reason);
  };
  if (lines.empty() || lines[0] != kDesignExtensionHeader) {
    refuse(0, std::string("拡張部は「") + kDesignExtensionHeader + "」の行で始まります。");
  }

  DesignExtension ext;
  ext.cases.assign(static_cast<std::size_t>(loadCount < 0 ? 0 : loadCount), LoadCase::None);
  std::vector<bool> caseGiven(ext.cases.size(), false);
  bool snowGiven = false;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string key = KeyOf(line);
    if (key.empty()) {
      refuse(i, line.empty() ? std::string("空の行です。")
                             : "「項目名,値」の形ではありません（項目名は英小文字・数字・_）。");
    }
    const std::vector<std::string> f = Fields(line);
    if (key == kKeyCase) {
      if (f.size() != 3) refuse(i, "荷重の種別の行は「case,荷重番号,種別」です。");
      int number = 0;
      try {
        number = ParseInt(f[1]);
      } catch (const ConversionError& e) {
        refuse(i, e.what());
      }
      if (number < 1 || number > loadCount) {
        refuse(i, "荷重 " + std::to_string(number) + " はありません（荷重は " +
                      std::to_string(loadCount) + " 個）。");
      }
      const std::optional<LoadCase> c = LoadCaseFromLetter(f[2]);
      if (!c) refuse(i, "荷重の種別「" + f[2] + "」はありません（G, P, S, W, K のどれかです）。");
      const std::size_t slot = static_cast<std::size_t>(number - 1);
      if (caseGiven[slot]) refuse(i, "荷重 " + std::to_string(number) + " の種別が 2 度あります。");
      caseGiven[slot] = true;
      ext.cases[slot] = *c;
    } else if (key == kKeyHeavySnow) {
      if (f.size() != 2 || (f[1] != "0" && f[1] != "1")) {
        refuse(i, "多雪区域の行は「heavy_snow,1」か「heavy_snow,0」です。");
      }
      if (snowGiven) refuse(i, "多雪区域の行が 2 度あります。");
      snowGiven = true;
      ext.heavySnow = f[1] == "1";
    } else {
      ext.others.push_back(line);
    }
  }
  return ext;
}

void ApplyDesignExtension(const DesignExtension& extension, TBaseRamen& model) {
  const int count = model.GetLoadCount();
  for (int i = 0; i < count; ++i) {
    const std::size_t slot = static_cast<std::size_t>(i);
    model.SetLoadCase(i, slot < extension.cases.size() ? extension.cases[slot] : LoadCase::None);
  }
  model.SetHeavySnow(extension.heavySnow);
}

std::vector<std::string> WriteDesignExtension(const TBaseRamen& model,
                                              const std::vector<std::string>& others) {
  std::vector<std::string> lines;
  lines.push_back(kDesignExtensionHeader);
  if (model.GetHeavySnow()) lines.push_back(std::string(kKeyHeavySnow) + ",1");
  for (int i = 0; i < model.GetLoadCount(); ++i) {
    const LoadCase c = model.GetLoadCase(i);
    if (c == LoadCase::None) continue;
    lines.push_back(std::string(kKeyCase) + "," + std::to_string(i + 1) + "," + LoadCaseLetter(c));
  }
  for (const std::string& line : others) {
    const std::string key = KeyOf(line);
    if (line == kDesignExtensionHeader || key == kKeyCase || key == kKeyHeavySnow) continue;
    lines.push_back(line);
  }
  if (lines.size() == 1) lines.clear();
  return lines;
}

}  // namespace fremoa
