#pragma once

#include <string_view>

namespace orvanta::mail_watcher {

// `text` (UTF-8) without the white space at both ends, white space in the Unicode sense (the
// White_Space property: ASCII blanks and line ends, NEL, no-break space, the typographic spaces,
// line and paragraph separators, the ideographic space).
std::string_view trim_unicode_whitespace(std::string_view text);

}  // namespace orvanta::mail_watcher
