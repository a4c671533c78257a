#include "shell/gtk/link_opener.hpp"

#include <gio/gio.h>

#include <string>

#include "shell/core/mailto_link.hpp"
#include "shell/gtk/app_state.hpp"

namespace orvanta::shell {

Status open_with_system(AppState& app, std::string_view url) {
  if (!app.has_service(ShellService::link_opener))
    return Error{"opener.open_url is not supported on this platform"};
  if (Status allowed = app.config().authority.check_url("opener.open_url", url); !allowed) return allowed;
  const auto target = without_mail_attachments(url);
  if (!target) return Error{"mailto: link too long"};
  // Asynchronous: a slow handler (a browser starting) must not hold up the window.
  g_app_info_launch_default_for_uri_async(target->c_str(), nullptr, nullptr, nullptr, nullptr);
  return success();
}

}  // namespace orvanta::shell
