#pragma once

#include "fuzz_target.hpp"
#include "host/app_context.hpp"

namespace orvanta::fuzz {

// The program's own compiled-in configuration (its URL scopes), built once for every input.
inline const host::AppContext& compiled_in_context() {
  static const assets::AssetTable kNoAssets{};
  static const assets::CspHashTables kNoHashes{};
  static const auto context = host::build_app_context(kNoAssets, kNoHashes);
  FUZZ_CHECK(context.ok());
  return context.value();
}

}  // namespace orvanta::fuzz
