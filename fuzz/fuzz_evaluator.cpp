// Any text through the expression evaluator.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "expr/evaluator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  ExpectOnlyProgramErrors([&] { (void)fremoa::EvaluateExpression(text); });
  return 0;
}
