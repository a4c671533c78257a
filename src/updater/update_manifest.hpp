#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/result.hpp"
#include "updater/semantic_version.hpp"

namespace orvanta::updater {

// The update server's manifest, <update origin>/desktop/latest.json:
//   {"version": "1.0.3", "notes": "...", "date": "2026-05-01T12:00:00Z",
//    "platforms": {"linux-x86_64": {"url": "<package URL>", "signature": "<base64 of the .minisig text>"}}}
// "notes" and "date" may be left out; every platform the release is built for has an entry.
struct PlatformPackage {
  std::string url;
  std::string signature;  // the minisign signature file's text
};

struct UpdateManifest {
  SemanticVersion version;
  std::string notes;
  std::string date;
  std::map<std::string, PlatformPackage, std::less<>> platforms;
};

Result<UpdateManifest> read_update_manifest(std::string_view text);

}  // namespace orvanta::updater
