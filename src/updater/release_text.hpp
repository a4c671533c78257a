#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvanta::updater {

// The most characters of release notes the page is shown.
inline constexpr std::size_t kMaxReleaseNotesCharacters = 1000;

// `text` (UTF-8) as it may be shown in a dialog box or a status line: without control characters
// other than line feeds (a tab becomes a space), without the marks that reorder text (a right-to-left
// override shows "exe.etadpu" as "update.exe"), without invalid UTF-8, and cut after `max_characters`
// characters with "…" added.
std::string displayable_text(std::string_view text, std::size_t max_characters);

}  // namespace orvanta::updater
