// A design file, read into a model of either frame type; whatever is accepted must save
// and read back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "frames/frametypes.h"
#include "fuzz_common.h"
#include "platform/cp932.h"
#include "platform/linefile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  ExpectOnlyProgramErrors([&] {
    const auto lines = fremoa::SplitLines(fremoa::Cp932ToUtf8(bytes));
    for (int type : {fremoa::kPortalFrame, fremoa::kGableFrame}) {
      auto model = fremoa::CreateFrame(type);
      model->LoadFromLines(lines);
      auto again = fremoa::CreateFrame(type);
      again->LoadFromLines(model->SaveToLines());
    }
  });
  return 0;
}
