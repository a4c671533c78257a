#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/result.hpp"
#include "updater/semantic_version.hpp"

namespace orvanta::updater {

// The update server's manifest, <update origin>/desktop/latest.json:
//   {"version": "1.0.3", "notes": "...", "notesSignature": "<base64 of the .minisig text>",
//    "date": "2026-05-01T12:00:00Z",
//    "platforms": {"linux-x86_64": {"url": "<package URL>", "signature": "<base64 of the .minisig text>"}}}
// "notes", "notesSignature" and "date" may be left out. Only this build's platform entry is read:
// one that another build cannot use refuses nothing here.
struct PlatformPackage {
  std::string url;
  std::string signature;  // the minisign signature file's text
};

struct UpdateManifest {
  SemanticVersion version;
  std::string notes;
  std::string notes_signature;  // the minisign signature file's text; empty when there is none
  std::string date;
  std::optional<PlatformPackage> package;  // the entry for the platform asked for
};

// Reads the manifest, with the entry for `platform` only. A refusal names what is wrong, never the
// manifest's own text.
Result<UpdateManifest> read_update_manifest(std::string_view text, std::string_view platform);

}  // namespace orvanta::updater
