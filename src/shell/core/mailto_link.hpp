#pragma once

#include <string>
#include <string_view>

namespace orvanta {

// A mailto: URL without its "attach" and "attachment" header fields, which some mail programs
// read as local files to attach to the new message. The field names are matched in any case and
// however often percent-encoded; a field that decodes to several fields goes when any of them is
// one of those. Everything else, the order of the fields included, is kept as written, and any
// other URL comes back unchanged.
std::string without_mail_attachments(std::string_view url);

}  // namespace orvanta
