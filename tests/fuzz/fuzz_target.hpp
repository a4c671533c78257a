#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The entry point every target defines; libFuzzer (or replay_main.cpp) calls it once per input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace orvanta::fuzz {

// A property of the code under test does not hold for this input: stop, so that libFuzzer keeps the
// input as a finding and the replay test fails.
[[noreturn]] inline void property_failed(const char* property, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, property);
  std::abort();
}

}  // namespace orvanta::fuzz

// Checks a property in every build (assert() would vanish from a release build).
#define FUZZ_CHECK(condition) \
  ((condition) ? void() : ::orvanta::fuzz::property_failed(#condition, __FILE__, __LINE__))
