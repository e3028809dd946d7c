// A section line as it stands in a table or a design file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "platform/cp932.h"
#include "sections/kouzai.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  ExpectOnlyProgramErrors([&] {
    fremoa::Tkouzai k;
    k.SetString(fremoa::Cp932ToUtf8(bytes));
    if (k.getKind() != 0) {
      // Whatever was accepted must survive a copy through its text form.
      fremoa::Tkouzai copy;
      copy.Assign(k);
      if (copy.GetString() != k.GetString()) std::abort();
      (void)k.getState("Ix");
    }
  });
  return 0;
}
