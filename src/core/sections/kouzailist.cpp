#include "sections/kouzailist.h"

#include <vector>

#include "platform/errors.h"
#include "platform/linefile.h"

namespace fremoa {
namespace {

constexpr const char* kHeaderMark = "kind,name,A[cm^2],W[kg/m],";
constexpr const char* kMsgNotTable = "このファイルは鋼材ファイルではない可能性があります。";
constexpr const char* kMsgEmptyTable = "管理されている鋼材オブジェクトはありません。";
constexpr const char* kMsgIndexRange = "インデックスが範囲を超えました。";

constexpr const char* kWhat = "鋼材ファイル";

// What the section lines (lines[1] onward; lines[0] is the header) hold.
struct ParsedSections {
  std::vector<std::unique_ptr<Tkouzai>> sections;
  std::vector<std::string> keptLines;  // the header and the lines of the sections kept
  std::vector<int> leftOut;            // numbers of the lines whose values are unfit
  std::string firstProblem;            // why the first of them was left out
};

// Parses the section lines into fresh records. With `throughText` each record is the copy
// of the parsed line made through its text form (values rounded as that form writes
// them), as an added section is. A line that cannot be read is refused as a
// FileFormatError naming the line, and nothing outside `out` is touched; a line whose
// values are unfit for a calculation is left out and noted.
ParsedSections ParseSections(const std::vector<std::string>& lines, bool stopAtEmpty, bool throughText) {
  ParsedSections out;
  if (!lines.empty()) out.keptLines.push_back(lines.front());
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const int lineNo = static_cast<int>(i) + 1;
    if (stopAtEmpty && lines[i].empty()) break;
    auto section = std::make_unique<Tkouzai>();
    try {
      section->SetString(lines[i]);
      if (throughText) section->Assign(Tkouzai(*section));
    } catch (const Error& e) {
      throw FileFormatError(kWhat, lineNo, e.what());
    }
    const std::string problem = section->ValueProblem();
    if (!problem.empty()) {
      if (out.leftOut.empty()) out.firstProblem = problem;
      out.leftOut.push_back(lineNo);
      continue;
    }
    if (out.sections.size() >= static_cast<std::size_t>(TkouzaiList::kMaxItems)) {
      throw FileFormatError(kWhat, lineNo,
                            "鋼材ファイルに読み込める鋼材は " + std::to_string(TkouzaiList::kMaxItems) + " 個までです。");
    }
    out.sections.push_back(std::move(section));
    out.keptLines.push_back(lines[i]);
  }
  return out;
}

// One notice for every line left out: their numbers and the first one's reason.
std::string LeftOutNotice(const ParsedSections& parsed) {
  if (parsed.leftOut.empty()) return std::string();
  std::string numbers;
  constexpr std::size_t kListed = 20;
  for (std::size_t i = 0; i < parsed.leftOut.size() && i < kListed; ++i) {
    numbers += (i > 0 ? ", " : "") + std::to_string(parsed.leftOut[i]);
  }
  if (parsed.leftOut.size() > kListed) numbers += " ほか " + std::to_string(parsed.leftOut.size() - kListed) + " 行";
  return numbers + " 行目の鋼材は値が計算に使えないので一覧から外しました（" +
         std::to_string(parsed.leftOut.front()) + " 行目: " + parsed.firstProblem + "）";
}

}  // namespace

TkouzaiList::TkouzaiList() = default;
TkouzaiList::~TkouzaiList() = default;

void TkouzaiList::LoadFromFile(const std::string& path) {
  const std::vector<std::string> lines = ReadLineFile(path);
  if (lines.empty()) throw FileFormatError(path + ": 鋼材ファイルが空です。");
  if (lines.front().find(kHeaderMark) == std::string::npos) throw CommandAborted(kMsgNotTable);

  ParsedSections parsed;
  try {
    parsed = ParseSections(lines, /*stopAtEmpty=*/false, /*throughText=*/false);
  } catch (const FileFormatError& e) {
    throw e.InFile(path);
  }

  Clear();
  for (auto& s : parsed.sections) FItems[static_cast<std::size_t>(FCount++)] = std::move(s);
  FStrings = JoinLinesCrlf(parsed.keptLines);
  const std::string notice = LeftOutNotice(parsed);
  FNotice = notice.empty() ? notice : path + ": " + notice;
}

std::string TkouzaiList::GetStrings() const {
  if (FCount == 0) throw CommandAborted(kMsgEmptyTable);
  return FStrings;
}

Tkouzai& TkouzaiList::GetItems(int index) {
  if (index < 0 || index >= FCount) throw CommandAborted(kMsgIndexRange);
  return *FItems[static_cast<std::size_t>(index)];
}

const Tkouzai& TkouzaiList::GetItems(int index) const {
  if (index < 0 || index >= FCount) throw CommandAborted(kMsgIndexRange);
  return *FItems[static_cast<std::size_t>(index)];
}

void TkouzaiList::SetItems(int index, const Tkouzai& section) {
  GetItems(index).Assign(section);
}

void TkouzaiList::Add(const Tkouzai& section) {
  if (FCount >= kMaxItems) {
    throw IndexError("鋼材表に入る鋼材は " + std::to_string(kMaxItems) + " 個までです。");
  }
  auto copy = std::make_unique<Tkouzai>();
  copy->Assign(section);
  FItems[static_cast<std::size_t>(FCount++)] = std::move(copy);
}

void TkouzaiList::Clear() {
  for (int i = 0; i < FCount; ++i) FItems[static_cast<std::size_t>(i)].reset();
  FCount = 0;
}

void TkouzaiList::SetStrings(const std::string& text) {
  // The first line is taken as the header without a check; an empty line ends the table.
  const std::vector<std::string> lines = SplitLines(text);
  ParsedSections parsed = ParseSections(lines, /*stopAtEmpty=*/true, /*throughText=*/true);

  Clear();
  for (auto& s : parsed.sections) FItems[static_cast<std::size_t>(FCount++)] = std::move(s);
  FStrings = parsed.leftOut.empty() ? text : JoinLinesCrlf(parsed.keptLines);
  FNotice = LeftOutNotice(parsed);
}

}  // namespace fremoa
