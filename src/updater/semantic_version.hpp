#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta::updater {

// A release number MAJOR.MINOR.PATCH, compared part by part as numbers ("1.0.10" is after "1.0.9").
// Releases carry no pre-release or build suffix, so one is refused rather than ordered by guess.
struct SemanticVersion {
  unsigned long major = 0;
  unsigned long minor = 0;
  unsigned long patch = 0;

  friend auto operator<=>(const SemanticVersion&, const SemanticVersion&) = default;
  std::string text() const;
};

std::optional<SemanticVersion> parse_semantic_version(std::string_view text);

}  // namespace orvanta::updater
