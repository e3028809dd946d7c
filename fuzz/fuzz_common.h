// Shared by the fuzz targets: every refusal must be one of the program's own error types
// carrying a message; anything else is a finding.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/errors.h"

template <typename F>
void ExpectOnlyProgramErrors(F&& f) {
  try {
    f();
  } catch (const fremoa::Error& e) {
    if (std::string(e.what()).empty()) {
      std::fprintf(stderr, "an error without a message\n");
      std::abort();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "foreign exception: %s\n", e.what());
    std::abort();
  }
}
