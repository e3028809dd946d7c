// The design file: one value per line, the whole model including the last moment lists.
#include <array>
#include <climits>
#include <memory>

#include "model/baseramen.h"
#include "model/design_extension.h"
#include "platform/errors.h"
#include "platform/fpcheck.h"
#include "platform/linefile.h"
#include "platform/numfmt.h"
#include "platform/quote.h"

namespace fremoa {
namespace {

constexpr const char* kMsgNotDesignFile = "このファイルは設計書ファイルではありません。";
constexpr const char* kLoadTag = "LoadObject";

// Lines of the file.
constexpr int kLineKind = 1;
constexpr int kLineBeamLength = 2;
constexpr int kLineColumnLength = 3;
constexpr int kLineHeight = 4;
constexpr int kLineWidth = 5;
constexpr int kLineBeam = 6;
constexpr int kLineColumn = 7;
constexpr int kLineNodeCount = 8;
constexpr int kLineSpare1 = 9;
constexpr int kLineBeamPoints = 12;
constexpr int kLineColumnPoints = 13;
constexpr int kLineBeamMoments = 14;
constexpr int kLineLeftBeamMoments = 15;
constexpr int kLineRightColumnMoments = 16;
constexpr int kLineLeftColumnMoments = 17;
constexpr int kLineLoadCount = 18;
constexpr int kLineFirstLoad = 19;

// What a file may hold, as wide as the models themselves can get: a gable frame's ridge
// rises up to 1600 cm above its bases, and its rafter on the narrowest span under the
// flattest roof is only 50 cm long.
constexpr int kFileMinBeamLength = 50;
constexpr int kFileMaxHeight = 2000;

// Reads the lines of one design file; every refusal names the line.
class DesignReader {
 public:
  explicit DesignReader(const std::vector<std::string>& lines) : lines_(lines) {}

  [[noreturn]] static void Refuse(int lineNo, const std::string& reason) {
    throw FileFormatError("設計書ファイル", lineNo, reason);
  }

  // Runs `read` on line `lineNo` (counted from 1); any error it raises is refused with
  // the line's number.
  template <class Read>
  void On(int lineNo, Read read) const {
    if (lineNo < 1 || static_cast<std::size_t>(lineNo) > lines_.size()) Refuse(lineNo, "行が足りません。");
    try {
      read(lines_[static_cast<std::size_t>(lineNo - 1)]);
    } catch (const FileFormatError&) {
      throw;
    } catch (const Error& e) {
      Refuse(lineNo, e.what());
    }
  }

  int Whole(int lineNo, const char* what, int least, int most) const {
    int value = 0;
    On(lineNo, [&](const std::string& line) {
      value = ParseInt(line);
      if (value < least || value > most) {
        Refuse(lineNo, std::string(what) + "の " + std::to_string(value) + " が " + std::to_string(least) +
                           " から " + std::to_string(most) + " の範囲にありません。");
      }
    });
    return value;
  }

  template <std::size_t N>
  void List(int lineNo, std::array<float, N>& list) const {
    On(lineNo, [&](const std::string& line) {
      TBaseRamen::TextToFloatList(line, list.data(), static_cast<int>(N));
    });
  }

  // A section the calculation can work with: its values in range (what).
  void Section(int lineNo, Tkouzai& section, const char* what) const {
    On(lineNo, [&](const std::string& line) {
      section.SetString(line);
      const std::string problem = section.ValueProblem();
      if (!problem.empty()) Refuse(lineNo, std::string(what) + "の" + problem);
    });
  }

  // What follows the last load line, from line `lineNo` on: empty lines, then either
  // nothing or this program's extension block, taken whole. Anything else is refused,
  // naming its line.
  std::vector<std::string> Extension(int lineNo) const {
    std::size_t i = static_cast<std::size_t>(lineNo - 1);
    while (i < lines_.size() && lines_[i].empty()) ++i;
    if (i == lines_.size()) return {};
    if (lines_[i] != TBaseRamen::kExtensionHeader) {
      Refuse(static_cast<int>(i + 1), "最後の荷重の行の後に余分な内容があります: 「" + QuoteForMessage(lines_[i]) + "」");
    }
    return std::vector<std::string>(lines_.begin() + static_cast<std::ptrdiff_t>(i), lines_.end());
  }

  void Load(int lineNo, TLoadObject& load) const {
    On(lineNo, [&](const std::string& line) {
      if (line.find(kLoadTag) == std::string::npos) Refuse(lineNo, "荷重の行ではありません。");
      load.SetStrings(line);
      for (int i = 0; i < 2; ++i) {
        const int size = load.GetSize(i);
        if (size < -TLoadObject::kMaxSize || size > TLoadObject::kMaxSize) {
          Refuse(lineNo, "荷重「" + QuoteForMessage(load.Getname()) + "」の大きさ " + std::to_string(size) +
                             " が -" + std::to_string(TLoadObject::kMaxSize) + " から " +
                             std::to_string(TLoadObject::kMaxSize) + " の範囲にありません（単位 N、N/m）。");
        }
      }
    });
  }

 private:
  const std::vector<std::string>& lines_;
};

}  // namespace

void TBaseRamen::FloatListToText(const float* list, int count, std::string& text) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    out += ',';
    out += Fmt4(list[i]);
  }
  if (!out.empty()) out.erase(0, 1);
  text = std::move(out);
}

void TBaseRamen::TextToFloatList(const std::string& text, float* list, int count) {
  int values = 1;
  for (char c : text) {
    if (c == ',') ++values;
  }
  if (values > count) {
    throw IndexError("値が " + std::to_string(values) + " 個あります（" + std::to_string(count) +
                     " 個まで）。");
  }
  std::size_t start = 0;
  for (int i = 0; i < values; ++i) {
    const std::size_t comma = text.find(',', start);
    const std::size_t end = comma == std::string::npos ? text.size() : comma;
    list[i] = ToSingle(ParseFloat(std::string_view(text).substr(start, end - start)));
    start = end + 1;
  }
}

std::vector<std::string> TBaseRamen::SaveToLines() {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(kLineFirstLoad - 1 + FLoadCount));
  const auto list = [&lines](const float* values, int count) {
    std::string text;
    FloatListToText(values, count, text);
    lines.push_back(std::move(text));
  };
  lines.push_back(FKindName);
  lines.push_back(FormatInt(FBeamLength));
  lines.push_back(FormatInt(FColumnLength));
  lines.push_back(FormatInt(FHeight));
  lines.push_back(FormatInt(FWidth));
  lines.push_back(FBeam.GetString());  // an unset section stops the save here
  lines.push_back(FColumn.GetString());
  lines.push_back(FormatInt(FNodeCount));
  list(FSpareValues1.data(), kSpareCount);
  list(FSpareValues2.data(), kSpareCount);
  list(FSpareValues3.data(), kSpareCount);
  lines.push_back(FormatInt(FBeamPoints));
  lines.push_back(FormatInt(FColumnPoints));
  list(FBeamMoments.data(), kMaxBeamPoints);
  list(FLeftBeamMoments.data(), kMaxBeamPoints);
  list(FRightColumnMoments.data(), kMaxColumnPoints);
  list(FLeftColumnMoments.data(), kMaxColumnPoints);
  lines.push_back(FormatInt(FLoadCount));
  for (int i = 0; i < FLoadCount; ++i) lines.push_back(LoadAt(i).GetStrings());
  // The block says what the model holds now (cases, 多雪区域) and keeps the lines of
  // keys this version does not know; nothing at all when there is nothing to say.
  const std::vector<std::string> extension = WriteDesignExtension(*this, FExtensionLines);
  lines.insert(lines.end(), extension.begin(), extension.end());
  return lines;
}

void TBaseRamen::SaveToFile(const std::string& path) {
  // Built completely before the file is touched; the file is replaced in one step.
  WriteLineFile(path, SaveToLines());
}

void TBaseRamen::LoadFromLines(const std::vector<std::string>& lines) {
  if (lines.empty() || lines[kLineKind - 1].find(FKindName) == std::string::npos) {
    throw FileFormatError(kMsgNotDesignFile);
  }

  // The whole file is read into local values first; the model changes only after every
  // line has been accepted.
  const DesignReader in(lines);
  const int beamLength = in.Whole(kLineBeamLength, "梁の長さ", kFileMinBeamLength, kMaxBeamLength);
  const int columnLength = in.Whole(kLineColumnLength, "柱の長さ", kMinLength, kMaxColumnLength);
  const int height = in.Whole(kLineHeight, "高さ", kMinLength, kFileMaxHeight);
  const int width = in.Whole(kLineWidth, "スパン", kMinLength, kMaxWidth);
  Tkouzai beam;
  Tkouzai column;
  in.Section(kLineBeam, beam, "梁");
  in.Section(kLineColumn, column, "柱");
  const int nodeCount = in.Whole(kLineNodeCount, "節点数", INT_MIN, INT_MAX);
  std::array<std::array<float, kSpareCount>, 3> spares{};
  for (int i = 0; i < 3; ++i) in.List(kLineSpare1 + i, spares[static_cast<std::size_t>(i)]);
  const int beamPoints = in.Whole(kLineBeamPoints, "梁の点数", 0, kMaxBeamPoints);
  const int columnPoints = in.Whole(kLineColumnPoints, "柱の点数", 0, kMaxColumnPoints);
  std::array<float, kMaxBeamPoints> beamMoments{};
  std::array<float, kMaxBeamPoints> leftBeamMoments{};
  std::array<float, kMaxColumnPoints> rightColumnMoments{};
  std::array<float, kMaxColumnPoints> leftColumnMoments{};
  in.List(kLineBeamMoments, beamMoments);
  in.List(kLineLeftBeamMoments, leftBeamMoments);
  in.List(kLineRightColumnMoments, rightColumnMoments);
  in.List(kLineLeftColumnMoments, leftColumnMoments);
  const int loadCount = in.Whole(kLineLoadCount, "荷重の数", 0, kMaxLoads);
  std::array<std::unique_ptr<TLoadObject>, kMaxLoads> loads;
  for (int i = 0; i < loadCount; ++i) {
    auto load = std::make_unique<TLoadObject>();
    in.Load(kLineFirstLoad + i, *load);
    loads[static_cast<std::size_t>(i)] = std::move(load);
  }
  std::vector<std::string> extension = in.Extension(kLineFirstLoad + loadCount);
  DesignExtension added;
  if (!extension.empty()) {
    const int headerLineNo = static_cast<int>(lines.size() - extension.size()) + 1;
    added = ParseDesignExtension(extension, loadCount, headerLineNo);
  }

  // Defaults first, then the file's content; the loads are taken as they stand, without
  // fitting them to the geometry, and no geometry rule runs.
  ResetDefaults();
  FBeamLength = beamLength;
  FColumnLength = columnLength;
  FHeight = height;
  FWidth = width;
  FBeam = beam;
  FColumn = column;
  FNodeCount = nodeCount;
  FSpareValues1 = spares[0];
  FSpareValues2 = spares[1];
  FSpareValues3 = spares[2];
  FBeamPoints = beamPoints;
  FColumnPoints = columnPoints;
  FBeamMoments = beamMoments;
  FLeftBeamMoments = leftBeamMoments;
  FRightColumnMoments = rightColumnMoments;
  FLeftColumnMoments = leftColumnMoments;
  FLoads = std::move(loads);
  FLoadCount = loadCount;
  ApplyDesignExtension(added, *this);
  FExtensionLines = std::move(extension);
  LoadsReplaced();
}

void TBaseRamen::SetExtensionLines(std::vector<std::string> lines) {
  if (!lines.empty() && lines.front() != kExtensionHeader) {
    throw Error(std::string("拡張部の最初の行は「") + kExtensionHeader + "」です。");
  }
  FExtensionLines = std::move(lines);
}

void TBaseRamen::LoadFromFile(const std::string& path) {
  std::vector<std::string> lines;
  try {
    lines = ReadLineFile(path);
  } catch (const ConversionError& e) {
    throw FileFormatError(path + ": 設計書ファイルを読めません: " + e.what());
  }
  try {
    LoadFromLines(lines);
  } catch (const FileFormatError& e) {
    throw e.InFile(path);
  }
}

}  // namespace fremoa
