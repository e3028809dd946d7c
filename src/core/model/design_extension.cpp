/*
 * Turns the extension block of a design file into a DesignExtension, hands that to a model, and
 * builds the block again from the model. ParseDesignExtension fills a local result and throws
 * FileFormatError on a refusal, so its caller gets a complete block or none. ApplyDesignExtension
 * copies the result into a model whose loads are already in place. WriteDesignExtension goes the
 * other way and appends the caller's kept lines. Reading and writing share the key constants and
 * KeyOf, so a line is classified the same way in both directions.
 */
#include "model/design_extension.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "derive/figure_lines.h"
#include "model/baseramen.h"
#include "model/derived_loads.h"
#include "platform/errors.h"
#include "platform/linefile.h"
#include "platform/numfmt.h"
#include "platform/quote.h"

namespace fremoa {
namespace {

constexpr const char* kKeyCase = "case";
constexpr const char* kKeyHeavySnow = "heavy_snow";
constexpr const char* kKeySelfWeight = "self_weight";
constexpr const char* kKeyGrade = "grade";
constexpr const char* kKeyLb = "lb";
constexpr const char* kKeyLbBottom = "lb_bottom";
constexpr const char* kKeyLkx = "lkx";
constexpr const char* kKeyLky = "lky";

// The members a length line may name, in the order of the frame from the left base.
constexpr std::array<const char*, 5> kCheckMembers = {"left_column", "beam", "left_rafter",
                                                      "right_rafter", "right_column"};

bool IsCheckMember(const std::string& name) {
  for (const char* m : kCheckMembers) {
    if (name == m) return true;
  }
  return false;
}

bool IsGradeName(const std::string& name) {
  // An empty grade has to be refused here, because an empty beamGrade or columnGrade means "not
  // given" both to the repeat test in the parser and to the writer.
  if (name.empty()) return false;
  for (char ch : name) {
    const bool ok = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
    if (!ok) return false;
  }
  return true;
}

// The slot of a length key in CheckLengths.
std::optional<double>* LengthSlot(CheckLengths& lengths, const std::string& key) {
  if (key == kKeyLb) return &lengths.lb;
  if (key == kKeyLbBottom) return &lengths.lbBottom;
  if (key == kKeyLkx) return &lengths.lkx;
  if (key == kKeyLky) return &lengths.lky;
  return nullptr;
}

// Has to name the keys that ParseDesignExtension stores in the model and WriteDesignExtension
// writes from it. A key handled there but left out here would be saved twice: once from the model
// and once more from the kept lines.
bool WrittenHere(const std::string& key) {
  return key == kKeyCase || key == kKeyHeavySnow || key == kKeySelfWeight || key == kKeyGrade ||
         key == kKeyLb || key == kKeyLbBottom || key == kKeyLkx || key == kKeyLky || derive::IsFigureKey(key);
}

// What a figure line of `key` looks like, for the message that refuses its form.
std::string FigureLineForm(const std::string& key) {
  if (key == derive::kSpacingKey) return "骨組の間隔の行は「spacing,間隔 [cm]」です。";
  if (key == derive::kSnowKey) {
    return "積雪の行は「snow,垂直積雪量 [cm],単位荷重 [N/m2/cm]」、雪止めがあれば「snow,垂直積雪量,単位荷重,1」です。";
  }
  if (key == derive::kWindKey) return "風の行は「wind,基準風速 V0 [m/s],地表面粗度区分 (1〜4)」です。";
  // Reached for any key not tested above, so a new kind of figure line needs its own test before
  // this return; FigureWords ends the same way.
  return "地震の行は「seismic,地震地域係数 Z,標準せん断力係数 C0,地盤種別 (1〜3)」です。";
}

std::string FigureWords(const std::string& key) {
  if (key == derive::kSpacingKey) return "骨組の間隔";
  if (key == derive::kSnowKey) return "積雪";
  if (key == derive::kWindKey) return "風";
  return "地震";
}

// Why a figure line is refused, in words.
std::string FigureFaultText(const derive::FigureLineFault& fault, const std::vector<std::string>& fields) {
  using Kind = derive::FigureLineFault::Kind;
  const std::string& key = fields[0];
  switch (fault.kind) {
    case Kind::FieldCount:
    case Kind::NotFigureLine:
      return FigureLineForm(key);
    case Kind::Repeated:
      return FigureWords(key) + "の行が 2 度あります。";
    case Kind::NotANumber:
    case Kind::OutOfRange: {
      const derive::Figure figure = fault.figure.value_or(derive::Figure::Spacing);
      // The fault's field index counts the key as field 0, as `fields` does. An index past the end
      // gives an empty quotation instead of an out-of-range read.
      const std::string value = fault.field < fields.size() ? fields[fault.field] : std::string();
      const std::string quoted = FigureName(figure) + "「" + QuoteForMessage(value) + "」";
      // Tested before the number and range messages, so a snow guard value gets this wording
      // whether it is no number or merely a wrong one.
      if (figure == derive::Figure::SnowGuards) return quoted + "は 1 (雪止めあり) か 0 です。";
      if (fault.kind == Kind::NotANumber) {
        return quoted + (derive::IsWholeFigure(figure) ? "は整数ではありません。" : "は数ではありません。");
      }
      const derive::Range r = derive::RangeOf(figure);
      const std::string unit = FigureUnit(figure);
      return quoted + "が " + FormatGeneral15(r.min) + "〜" + FormatGeneral15(r.max) + (unit.empty() ? "" : " " + unit) +
             " の範囲にありません。";
    }
  }
  return FigureLineForm(key);
}

bool IsKey(const std::string& key) {
  // The first character is held to a tighter rule than the rest: "lb_bottom" passes, while "2lb",
  // "_lb" and "Lb" do not.
  if (key.empty() || key[0] < 'a' || key[0] > 'z') return false;
  for (char ch : key) {
    const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_';
    if (!ok) return false;
  }
  return true;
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
    throw FileFormatError("設計書ファイル", firstLineNo + static_cast<int>(index), reason);
  };
  if (lines.empty() || lines[0] != kDesignExtensionHeader) {
    refuse(0, std::string("拡張部は「") + kDesignExtensionHeader + "」の行で始まります。");
  }

  DesignExtension ext;
  // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
  ext.cases.assign(static_cast<std::size_t>(loadCount < 0 ? 0 : loadCount), LoadCase::None);
  ext.patterns.assign(ext.cases.size(), 1);
  std::vector<bool> caseGiven(ext.cases.size(), false);
  // The flags record that a line was seen, which the value cannot show: "heavy_snow,0" leaves the
  // default in place, yet a second such line must still be refused.
  bool snowGiven = false;
  bool selfWeightGiven = false;
  // The lines of the snow and wind figures, for a spacing they lack.
  std::optional<std::size_t> snowLine, windLine;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string key = KeyOf(line);
    if (key.empty()) {
      refuse(i, line.empty() ? std::string("空の行です。")
                             : "「項目名,値」の形ではありません（項目名は英小文字・数字・_）。");
    }
    // The key is counted among the fields, so a line with two values after its key has size 3.
    const std::vector<std::string> f = SplitFields(line);
    if (key == kKeyCase) {
      if (f.size() != 3) refuse(i, "荷重の種別の行は「case,荷重番号,種別」です。");
      int number = 0;
      try {
        number = ParseInt(f[1]);
      } catch (const ConversionError& e) {
        refuse(i, e.what());
      }
      // Must come before the slot is computed, since `number - 1` indexes the vectors unchecked.
      // With 3 loads, numbers 1 to 3 give slots 0 to 2, and 0 or 4 is refused.
      if (number < 1 || number > loadCount) {
        refuse(i, "荷重 " + std::to_string(number) + " はありません（荷重は " +
                      std::to_string(loadCount) + " 個）。");
      }
      // The letter, then the pattern number when one is given.
      const std::optional<LoadCase> c = LoadCaseFromLetter(f[2].substr(0, 1));
      if (!c) refuse(i, "荷重の種別「" + QuoteForMessage(f[2]) + "」はありません（G, P, S, W, K のどれかです）。");
      const std::string numberText = f[2].substr(1);
      int pattern = 1;
      if (!numberText.empty()) {
        if (!HasPatterns(*c)) refuse(i, "固定荷重 G にはパターン番号を付けられません（「" + QuoteForMessage(f[2]) + "」）。");
        // One character exactly, so "S10" and "S0" are refused while "S2" gives pattern 2. The
        // digit bounds are written out here, so raising kMaxLoadPattern above 9 would also need a
        // change to this test.
        const bool digit = numberText.size() == 1 && numberText[0] >= '1' && numberText[0] <= '9';
        if (!digit) {
          refuse(i, "荷重の種別「" + QuoteForMessage(f[2]) + "」のパターン番号は 1 から " + std::to_string(kMaxLoadPattern) +
                        " までの数字 1 文字です。");
        }
        pattern = numberText[0] - '0';
      }
      const std::size_t slot = static_cast<std::size_t>(number - 1);
      if (caseGiven[slot]) refuse(i, "荷重 " + std::to_string(number) + " の種別が 2 度あります。");
      caseGiven[slot] = true;
      ext.cases[slot] = *c;
      ext.patterns[slot] = pattern;
    } else if (key == kKeyHeavySnow) {
      if (f.size() != 2 || (f[1] != "0" && f[1] != "1")) {
        refuse(i, "多雪区域の行は「heavy_snow,1」か「heavy_snow,0」です。");
      }
      if (snowGiven) refuse(i, "多雪区域の行が 2 度あります。");
      snowGiven = true;
      ext.heavySnow = f[1] == "1";
    } else if (key == kKeySelfWeight) {
      if (f.size() != 2 || (f[1] != "0" && f[1] != "1")) {
        refuse(i, "部材の自重の行は「self_weight,1」か「self_weight,0」です。");
      }
      if (selfWeightGiven) refuse(i, "部材の自重の行が 2 度あります。");
      selfWeightGiven = true;
      ext.check.selfWeight = f[1] == "1";
    } else if (key == kKeyGrade) {
      if (f.size() != 3 || (f[1] != "beam" && f[1] != "column")) {
        refuse(i, "鋼種の行は「grade,beam,鋼種」か「grade,column,鋼種」です。");
      }
      if (!IsGradeName(f[2])) refuse(i, "鋼種「" + QuoteForMessage(f[2]) + "」は英数字ではありません。");
      std::string& grade = f[1] == "beam" ? ext.check.beamGrade : ext.check.columnGrade;
      // The grade itself serves as the "already given" mark, which works because IsGradeName has
      // just ruled out an empty one.
      if (!grade.empty()) refuse(i, "「" + f[1] + "」の鋼種が 2 度あります。");
      grade = f[2];
    } else if (key == kKeyLb || key == kKeyLbBottom || key == kKeyLkx || key == kKeyLky) {
      if (f.size() != 3) refuse(i, "長さの行は「" + key + ",部材,長さ [cm]」です。");
      if (!IsCheckMember(f[1])) {
        refuse(i, "部材「" + QuoteForMessage(f[1]) +
                      "」はありません（left_column, right_column, beam, left_rafter, "
                      "right_rafter のどれかです）。");
      }
      if (key == kKeyLbBottom && (f[1] == "left_column" || f[1] == "right_column")) {
        refuse(i, "下フランジの横補剛間隔は梁だけに指定できます（beam, left_rafter, right_rafter のどれかです）。");
      }
      double cm = 0;
      try {
        cm = ParseFloat(f[2]);
      } catch (const ConversionError& e) {
        refuse(i, e.what());
      } catch (const FloatError&) {
        cm = 0;  // beyond any number: refused below
      }
      // The isfinite test is needed for NaN: comparisons with NaN are false, so it would slip
      // through both `<= 0.0` and the range test below.
      if (!std::isfinite(cm) || cm <= 0.0) refuse(i, "長さ「" + QuoteForMessage(f[2]) + "」は正の数ではありません。");
      // The message spells the limits out as text, so it has to be changed together with
      // kMinLengthCm and kMaxLengthCm.
      if (cm < CheckSettings::kMinLengthCm || cm > CheckSettings::kMaxLengthCm) {
        refuse(i, "長さ「" + QuoteForMessage(f[2]) + "」が 0.01〜100000 cm の範囲にありません。");
      }
      // The branch condition admits just the four keys LengthSlot knows, so the pointer is not
      // null. Indexing `lengths` creates the member's entry if needed, which is why it waits until
      // the value has been accepted.
      std::optional<double>* slot = LengthSlot(ext.check.lengths[f[1]], key);
      if (slot->has_value()) refuse(i, "「" + f[1] + "」の「" + key + "」が 2 度あります。");
      *slot = cm;
    } else if (derive::IsFigureKey(key)) {
      // ReadFigureLine works on the figures gathered so far, and a returned fault means refusal;
      // the line indexes below are therefore kept for accepted lines alone.
      if (const std::optional<derive::FigureLineFault> fault = derive::ReadFigureLine(f, ext.figures)) {
        refuse(i, FigureFaultText(*fault, f));
      }
      if (key == derive::kSnowKey) snowLine = i;
      if (key == derive::kWindKey) windLine = i;
    } else {
      // A well-formed line with an unfamiliar key is no error; it is kept whole and in order,
      // without any check of its values.
      ext.others.push_back(line);
    }
  }
  // Every figure was read in its range; the spacing the snow and wind need may be missing.
  if (const std::optional<derive::FigureFault> fault = derive::ValidateFigures(ext.figures)) {
    // Blames the snow line when there is one, else the wind line; index 0, the header, is the
    // fallback when neither was read.
    const std::size_t at = snowLine ? *snowLine : windLine.value_or(0);
    refuse(at, std::string(snowLine ? "積雪" : "風") +
                   "の荷重の算定には骨組の間隔が要ります。「spacing,間隔 [cm]」の行がありません。");
  }
  return ext;
}

bool IsOwnExtensionLine(const std::string& line) { return WrittenHere(KeyOf(line)); }

void ApplyDesignExtension(const DesignExtension& extension, TBaseRamen& model) {
  const int count = model.GetLoadCount();
  // Runs over the model's loads, not the extension's cases, so a default DesignExtension, as used
  // for a file without a block, resets every load to None with pattern 1. The model's loads must
  // be installed before this call.
  for (int i = 0; i < count; ++i) {
    const std::size_t slot = static_cast<std::size_t>(i);
    model.SetLoadCase(i, slot < extension.cases.size() ? extension.cases[slot] : LoadCase::None);
    model.SetLoadPattern(i, slot < extension.patterns.size() ? extension.patterns[slot] : 1);
  }
  model.SetHeavySnow(extension.heavySnow);
  model.SetCheckSettings(extension.check);
  model.SetFigures(extension.figures);
}

std::vector<std::string> WriteDesignExtension(const TBaseRamen& model,
                                              const std::vector<std::string>& others) {
  std::vector<std::string> lines;
  lines.push_back(kDesignExtensionHeader);
  if (model.GetHeavySnow()) lines.push_back(std::string(kKeyHeavySnow) + ",1");
  for (int i = 0; i < model.GetLoadCount(); ++i) {
    const LoadCase c = model.GetLoadCase(i);
    if (c == LoadCase::None) continue;
    // Load numbers in the file start at 1: the model's load 2 with case S and pattern 2 becomes
    // "case,3,S2".
    lines.push_back(std::string(kKeyCase) + "," + std::to_string(i + 1) + "," +
                    LoadCaseMark(c, model.GetLoadPattern(i)));
  }
  const CheckSettings& check = model.GetCheckSettings();
  if (check.selfWeight) lines.push_back(std::string(kKeySelfWeight) + ",1");
  if (!check.beamGrade.empty()) lines.push_back(std::string(kKeyGrade) + ",beam," + check.beamGrade);
  if (!check.columnGrade.empty()) lines.push_back(std::string(kKeyGrade) + ",column," + check.columnGrade);
  // Walks the fixed member list instead of the map, which gives the file a stable frame order. An
  // entry under a name outside that list would not be written.
  for (const char* member : kCheckMembers) {
    const auto it = check.lengths.find(member);
    if (it == check.lengths.end()) continue;
    const std::pair<const char*, const std::optional<double>*> slots[] = {
        {kKeyLb, &it->second.lb}, {kKeyLbBottom, &it->second.lbBottom}, {kKeyLkx, &it->second.lkx},
        {kKeyLky, &it->second.lky}};
    for (const auto& [key, value] : slots) {
      if (value->has_value()) {
        lines.push_back(std::string(key) + "," + member + "," + FormatGeneral15(**value));
      }
    }
  }
  for (std::string& line : derive::WriteFigureLines(model.GetFigures())) lines.push_back(std::move(line));
  for (const std::string& line : others) {
    const std::string key = KeyOf(line);
    // `others` may be a whole block as read, header and own lines included, as SaveToLines passes
    // it. The header needs its own comparison because KeyOf finds no key in it.
    if (line == kDesignExtensionHeader || WrittenHere(key)) continue;
    lines.push_back(line);
  }
  // A lone header says nothing, so it is dropped and the design is saved without a block.
  if (lines.size() == 1) lines.clear();
  return lines;
}

}  // namespace fremoa
