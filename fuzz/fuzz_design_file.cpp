// A design file, read into a model of either frame type. Whatever is accepted must save,
// read back without complaint and save again to the very same lines.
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
