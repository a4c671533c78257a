/*
 * Registers a script with WebKit, limited to the program's own pages.
 */
#include "shell/gtk/local_page_scripts.hpp"

#include <string>

namespace orvanta::shell {
namespace {

// WebKit reads this list up to the null entry, so a new pattern must go before it.
const char* const kLocalPages[] = {"orvanta://localhost/*", nullptr};

}  // namespace

void add_local_page_script(WebKitUserContentManager* manager, std::string_view source, const char* world) {
  // A string view need not end in a null character, which the WebKit constructors rely on.
  const std::string text(source);
  WebKitUserScript* script =
      world != nullptr
          ? webkit_user_script_new_for_world(text.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, world, kLocalPages,
                                             nullptr)
          : webkit_user_script_new(text.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kLocalPages, nullptr);
  webkit_user_content_manager_add_script(manager, script);
  // The manager holds its own reference, so ours is dropped here.
  webkit_user_script_unref(script);
}

}  // namespace orvanta::shell
