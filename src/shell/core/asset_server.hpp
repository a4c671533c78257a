#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "shell/core/csp.hpp"
#include "shell/core/embedded_assets.hpp"

namespace orvanta::shell::core {

// One answer of the local origin, independent of the web view that sends it.
struct AssetResponse {
  int status = 200;
  std::string content_type;
  std::vector<std::pair<std::string, std::string>> headers;  // besides Content-Type
  std::vector<std::uint8_t> body;
};

// Answers every path of the local origin from the embedded asset table. A page route that names no
// asset gets the entry page, so the interface's routes survive a reload; a missing static file (a
// script, a style sheet, a picture, by its extension) is 404. HTML answers carry the content
// security policy (with the hashes of the page actually served) and are never cached. The tables must
// outlive the server (the program's are static).
class AssetServer {
 public:
  AssetServer(const assets::AssetTable& table, const assets::CspHashTables& hashes, CspPolicy policy);

  // `request_path` is the URL's path ("/inbox"), without query or fragment.
  AssetResponse serve(std::string_view request_path) const;

  // The asset a request path resolves to; nullptr for a missing static file, or when the table has
  // no entry page.
  const assets::EmbeddedAsset* resolve(std::string_view request_path) const;

 private:
  const assets::EmbeddedAsset* find(std::string_view key) const;

  const assets::CspHashTables& hashes_;
  CspPolicy policy_;
  std::unordered_map<std::string_view, const assets::EmbeddedAsset*> by_path_;
};

}  // namespace orvanta::shell::core
