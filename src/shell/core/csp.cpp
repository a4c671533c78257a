/*
 * Reads a content security policy from JSON and writes it as a header value for one page. Names
 * and sources are checked while reading, since writing joins them with blanks and semicolons and
 * escapes nothing. For each page the script hashes are added to a copy of the policy, so one
 * policy can serve many pages.
 */
#include "shell/core/csp.hpp"

#include <algorithm>
#include <iterator>

namespace orvanta::shell::core {
namespace {

constexpr std::string_view kScriptSrc = "script-src";
constexpr std::string_view kSelf = "'self'";

void append_hashes(std::vector<std::string>& sources, const assets::CspHashTables& hashes,
                   std::string_view page) {
  // Puts 'self' first unless the policy already lists it, so it appears even when script-src had
  // to be created.
  if (std::find(sources.begin(), sources.end(), kSelf) == sources.end()) {
    sources.insert(sources.begin(), std::string(kSelf));
  }
  for (const auto hash : hashes.script_file_hashes) sources.emplace_back(hash);
  for (const auto& entry : hashes.page_hashes) {
    // The search goes on after a match, so several entries for one page all contribute their
    // hashes.
    if (entry.page != page) continue;
    for (const auto hash : entry.script_hashes) sources.emplace_back(hash);
  }
}

// A directive name: lower-case letters, digits and "-".
bool is_directive_name(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
  });
}

// One source: visible ASCII without the separators of the header (a blank would make two sources, a
// ";" a new directive, a CR or LF a new header line).
bool is_source(std::string_view source) {
  // Bytes from 0x80 up fail whether char is signed or not: they are either negative, and so below
  // the blank, or above "~".
  return !source.empty() && std::all_of(source.begin(), source.end(),
                                        [](char c) { return c > ' ' && c <= '~' && c != ';' && c != ','; });
}

}  // namespace

Result<CspPolicy> CspPolicy::from_json(const nlohmann::json& manifest) {
  try {
    CspPolicy policy;
    for (const auto& entry : manifest.at("directives")) {
      CspDirective directive{entry.at("name").get<std::string>(),
                             entry.at("sources").get<std::vector<std::string>>()};
      // The first invalid name or source rejects the whole policy; directives already read are
      // dropped.
      if (!is_directive_name(directive.name))
        return Error{"invalid content security policy: directive name \"" + directive.name + "\""};
      for (const auto& source : directive.sources) {
        if (!is_source(source))
          return Error{"invalid content security policy: a source of " + directive.name +
                       " holds a blank, a control character or a separator"};
      }
      policy.directives.push_back(std::move(directive));
    }
    return policy;
  } catch (const nlohmann::json::exception& error) {
    return Error{std::string("invalid content security policy: ") + error.what()};
  }
}

std::string csp_header(const CspPolicy& policy, const assets::CspHashTables& hashes, std::string_view page) {
  // A copy, because hashes are appended below and the caller's policy must not collect those of
  // earlier pages.
  auto directives = policy.directives;
  auto script = std::find_if(directives.begin(), directives.end(),
                             [](const CspDirective& directive) { return directive.name == kScriptSrc; });
  if (script == directives.end()) {
    directives.push_back({std::string(kScriptSrc), {}});
    // push_back may reallocate the vector, so the iterator is taken again afterwards.
    script = std::prev(directives.end());
  }
  append_hashes(script->sources, hashes, page);

  std::string header;
  for (const auto& directive : directives) {
    // A separator goes before every directive but the first, giving for example "default-src
    // 'self'; script-src 'self'" when no hashes apply.
    if (!header.empty()) header += "; ";
    header += directive.name;
    for (const auto& source : directive.sources) header += " " + source;
  }
  return header;
}

}  // namespace orvanta::shell::core
