// A design file, read into a model of either frame type. Whatever is accepted must save,
// read back without complaint and save again to the very same lines. A file larger than
// the reader takes is never looked at; what follows the last load line of an accepted
// file is only empty lines or the program's own extension block. The save writes back
// every line of the block it does not write itself, in order, and in place of its own
// lines (cases, the check's settings, the building's figures) the facts the model holds,
// which read back the same: a figure written "1.0" comes back "1", lines of its own in
// another order come back in its order.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frames/frametypes.h"
#include "fuzz_common.h"
#include "model/design_extension.h"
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
      // The kept lines, in their order, among the saved block's lines.
      bool keptAll = saved.size() >= used;
      std::size_t at = used;
      for (std::size_t i = 1; keptAll && i < extension.size(); ++i) {
        if (fremoa::IsOwnExtensionLine(extension[i])) continue;
        while (at < saved.size() && saved[at] != extension[i]) ++at;
        keptAll = at < saved.size();
        ++at;
      }
      if (!tailKept || !keptAll) {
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
      // The facts of the block read back as they were read.
      bool same = again->GetHeavySnow() == model->GetHeavySnow() &&
                  again->GetCheckSettings() == model->GetCheckSettings() && again->GetFigures() == model->GetFigures();
      for (int i = 0; same && i < model->GetLoadCount(); ++i) {
        same = again->GetLoadCase(i) == model->GetLoadCase(i) && again->GetLoadPattern(i) == model->GetLoadPattern(i);
      }
      if (!same) {
        std::fprintf(stderr, "the extension block's facts were lost in the save\n");
        std::abort();
      }
    }
  });
  return 0;
}
