#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "shell/core/embedded_assets.hpp"

namespace orvanta::shell::core {

struct CspDirective {
  std::string name;                  // "script-src"
  std::vector<std::string> sources;  // "'self'", "data:", "https://fonts.gstatic.com", ...
};

// The compiled-in content security policy, before the script hashes are added.
struct CspPolicy {
  std::vector<CspDirective> directives;

  // Reads {"directives": [{"name": "...", "sources": ["..."]}, ...]}.
  static Result<CspPolicy> from_json(const nlohmann::json& manifest);
};

// The Content-Security-Policy header of one HTML page. `page` is the asset path that is served
// ("/index.html" for a route such as "/inbox"): its own inline-script hashes are looked up by it.
// "script-src" gets "'self'" (first, if missing), then every script-file hash, then the page's hashes.
std::string csp_header(const CspPolicy& policy, const assets::CspHashTables& hashes, std::string_view page);

}  // namespace orvanta::shell::core
