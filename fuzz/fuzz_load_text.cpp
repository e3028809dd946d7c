// A load text form, read into a record and copied into a model.
#include <cstddef>
#include <cstdint>
#include <string>

#include "frames/frametypes.h"
#include "fuzz_common.h"
#include "model/loadobject.h"
#include "platform/cp932.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  ExpectOnlyProgramErrors([&] {
    fremoa::TLoadObject load;
    load.SetStrings(fremoa::Cp932ToUtf8(bytes));
    fremoa::TLoadObject copy;
    copy.SetStrings(load.GetStrings());
    if (copy.GetStrings() != load.GetStrings()) std::abort();
    for (int type : {fremoa::kPortalFrame, fremoa::kGableFrame}) {
      auto model = fremoa::CreateFrame(type);
      model->AddLoad(load);
    }
  });
  return 0;
}
