#pragma once

#include <string_view>

namespace orvanta::shell::core {

// A host event name is non-empty and made of ASCII letters, digits and "-", "/", ":", "_"
// ("orvanta://new-mail"). Names are written into script, so nothing else is let through.
bool is_valid_event_name(std::string_view name);

}  // namespace orvanta::shell::core
