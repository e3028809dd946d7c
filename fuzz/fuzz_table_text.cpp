// A steel table file, through the file reader and through SetStrings.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_common.h"
#include "platform/cp932.h"
#include "platform/linefile.h"
#include "sections/kouzailist.h"

namespace {
std::string TempPath() {
  static const std::string path = [] {
    char dir[] = "/tmp/fremoa-fuzz-XXXXXX";
    if (!mkdtemp(dir)) std::abort();
    return std::string(dir) + "/table.dat";
  }();
  return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  ExpectOnlyProgramErrors([&] {
    fremoa::WriteFileAtomic(TempPath(), bytes);
    fremoa::TkouzaiList table;
    table.LoadFromFile(TempPath());
    if (table.Count() > fremoa::TkouzaiList::kMaxItems) std::abort();
    for (int i = 0; i < table.Count(); ++i) (void)table.GetItems(i).GetString();
    if (table.Count() > 0) (void)table.GetStrings();
  });
  ExpectOnlyProgramErrors([&] {
    fremoa::TkouzaiList table;
    table.SetStrings(fremoa::Cp932ToUtf8(bytes));
    if (table.Count() > fremoa::TkouzaiList::kMaxItems) std::abort();
  });
  return 0;
}
