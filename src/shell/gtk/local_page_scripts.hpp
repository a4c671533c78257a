#pragma once

#include <webkit2/webkit2.h>

#include <string_view>

namespace orvanta::shell {

// Adds a script that runs at document start in the top frame of the program's own pages only: in
// the script world `world`, or in the page's main world when it is null.
void add_local_page_script(WebKitUserContentManager* manager, std::string_view source,
                           const char* world = nullptr);

}  // namespace orvanta::shell
