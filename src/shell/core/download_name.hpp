#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvanta::shell::core {

// The longest file name most Linux file systems take, in bytes.
inline constexpr std::size_t kFileNameMaxBytes = 255;

// The name a download is saved under. The suggested name comes from a page or a server: only its
// last path piece counts, as valid UTF-8, without control characters (C0, DEL, C1) or the
// characters that reorder how a name reads (bidirectional embeddings, overrides, isolates and marks:
// "evil\u202Efdp.exe" shows as "evilexe.pdf"), without leading dots (no hidden files, no "..") and
// blanks; "download" when nothing is left. A name over `max_bytes` is shortened to fit, keeping its
// extension and whole characters. Applying it to its own result changes nothing.
std::string safe_download_name(std::string_view suggested, std::size_t max_bytes = kFileNameMaxBytes);

// The name of the `copy`-th copy of a file called `name`: the name itself for 0, else
// "stem (copy).ext", its stem shortened so that the whole fits `max_bytes`.
std::string numbered_download_name(std::string_view name, int copy,
                                   std::size_t max_bytes = kFileNameMaxBytes);

}  // namespace orvanta::shell::core
