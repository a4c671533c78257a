#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta::shell::core {

// The longest mailto: link handed to the mail program. Longer ones cannot be meant for a person to
// write, and a mail program started with the link as its argument could not take much more anyway.
inline constexpr std::size_t kMaxMailLinkLength = 64 * 1024;

// The mailto: link the mail program is given, or nothing when the link is refused (longer than
// `max_length`). Some mail programs read header fields such as "attach" as local files to attach,
// so only the fields a mail link needs are kept: "to", "cc", "bcc", "subject", "body" and
// "in-reply-to", their names in any case. The link is read once, in linear time: the query runs from
// the first "?" to the first "#", and the fragment is dropped. Names and values are decoded at most a
// few times over (a mail program may decode again what it decoded once); a field still changing after
// that, or whose decoded text holds a further field naming an attachment, is dropped, and so is an
// address part that decodes to one. The kept fields stay as written and in their order; any other
// URL comes back unchanged. Applying it to its own result changes nothing.
std::optional<std::string> without_mail_attachments(std::string_view url,
                                                    std::size_t max_length = kMaxMailLinkLength);

}  // namespace orvanta::shell::core
