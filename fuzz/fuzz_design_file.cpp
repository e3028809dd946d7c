// A design file, read into a model of either frame type. Whatever is accepted must save,
// read back without complaint and save again to the very same lines. A file larger than
// the reader takes is never looked at; what follows the last load line of an accepted
// file is only empty lines or the program's own extension block, which the save writes
// back line for line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frames/frametypes.h"
#include "fuzz_common.h"
#include "platform/cp932.h"
#include "platform/errors.h"
#include "platform/linefile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > fremoa::kMaxReadBytes) return 0;  // refused before it is read
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  ExpectOnlyProgramErrors([&] {
    const auto lines = fremoa::SplitLines(fremoa::Cp932ToUtf8(bytes));
    for (int type : {fremoa::kPortalFrame, fremoa::kGableFrame}) {
      auto model = fremoa::CreateFrame(type);
      try {
        model->LoadFromLines(lines);
      } catch (const fremoa::Error&) {
        continue;  // refused: fine, as long as it is one of ours
      }
      const std::vector<std::string> saved = model->SaveToLines();
      const std::vector<std::string>& extension = model->ExtensionLines();
      const std::size_t used = 18 + static_cast<std::size_t>(model->GetLoadCount());
      std::size_t next = used;
      while (next < lines.size() && lines[next].empty()) ++next;
      const bool tailKept = next == lines.size()
                                ? extension.empty()
                                : std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(next),
                                                           lines.end()) == extension &&
                                      extension.front() == fremoa::TBaseRamen::kExtensionHeader;
      if (!tailKept || saved.size() != used + extension.size() ||
          !std::equal(extension.begin(), extension.end(), saved.begin() + static_cast<std::ptrdiff_t>(used))) {
        std::fprintf(stderr, "content after the last load line was accepted or lost\n");
        std::abort();
      }
      auto again = fremoa::CreateFrame(type);
      try {
        again->LoadFromLines(saved);
      } catch (const fremoa::Error& e) {
        std::fprintf(stderr, "a saved design does not read back: %s\n", e.what());
        std::abort();
      }
      if (again->SaveToLines() != saved) {
        std::fprintf(stderr, "a saved design reads back differently\n");
        std::abort();
      }
    }
  });
  return 0;
}
