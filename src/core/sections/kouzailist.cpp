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

std::string AtLine(int lineNo) { return "（鋼材ファイルの " + std::to_string(lineNo) + " 行目）"; }

// Parses the section lines (lines[1] onward; lines[0] is the header) into fresh records.
// With `throughText` each record is the copy of the parsed line made through its text
// form (values rounded as that form writes them), as an added section is. A line that is
// refused raises the error it raised, of the same type, with the line number added;
// nothing outside `out` is touched.
void ParseSections(const std::vector<std::string>& lines, bool stopAtEmpty, bool throughText,
                   std::vector<std::unique_ptr<Tkouzai>>& out) {
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const int lineNo = static_cast<int>(i) + 1;
    if (stopAtEmpty && lines[i].empty()) break;
    if (out.size() >= static_cast<std::size_t>(TkouzaiList::kMaxItems)) {
      throw FileFormatError("鋼材ファイルに読み込める鋼材は " + std::to_string(TkouzaiList::kMaxItems) +
                            " 個までです。" + AtLine(lineNo));
    }
    auto section = std::make_unique<Tkouzai>();
    try {
      section->SetString(lines[i]);
      if (throughText) section->Assign(Tkouzai(*section));
    } catch (const CommandAborted& e) {
      throw CommandAborted(e.what() + AtLine(lineNo));
    } catch (const ConversionError& e) {
      throw ConversionError(e.what() + AtLine(lineNo));
    } catch (const FloatError& e) {
      throw FloatError(e.what() + AtLine(lineNo));
    }
    out.push_back(std::move(section));
  }
}

}  // namespace

TkouzaiList::TkouzaiList() = default;
TkouzaiList::~TkouzaiList() = default;

void TkouzaiList::LoadFromFile(const std::string& path) {
  const std::vector<std::string> lines = ReadLineFile(path);
  if (lines.empty()) throw FileFormatError("鋼材ファイルが空です。");
  if (lines.front().find(kHeaderMark) == std::string::npos) throw CommandAborted(kMsgNotTable);

  std::vector<std::unique_ptr<Tkouzai>> sections;
  ParseSections(lines, /*stopAtEmpty=*/false, /*throughText=*/false, sections);

  Clear();
  for (auto& s : sections) FItems[static_cast<std::size_t>(FCount++)] = std::move(s);
  FStrings = JoinLinesCrlf(lines);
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
  std::vector<std::unique_ptr<Tkouzai>> sections;
  ParseSections(lines, /*stopAtEmpty=*/true, /*throughText=*/true, sections);

  Clear();
  for (auto& s : sections) FItems[static_cast<std::size_t>(FCount++)] = std::move(s);
  FStrings = text;
}

}  // namespace fremoa
