/*
 * Lets a WebKit automation session drive a window the application already has. enable_automation
 * allows sessions on the context; when one starts, on_automation_started describes the application
 * to it and connects main_web_view, which supplies the view on request.
 */
#include "shell/gtk/automation.hpp"

#include "shell/gtk/app_state.hpp"
#include "shell/gtk/main_window.hpp"

namespace orvanta::shell {
namespace {

WebKitWebView* main_web_view(WebKitAutomationSession*, AppState* app) {
  // The map is ordered by label, so the first label with a web view wins, whatever order the
  // windows were created in.
  for (const auto& [label, window] : app->windows()) {
    if (window->web_view() != nullptr) return window->web_view();
  }
  return nullptr;
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, AppState* app) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, app->config().product_name.c_str());
  unsigned major = 0, minor = 0, micro = 0;
  // All three numbers are needed: "1.4.2" is reported, while "1.4" yields two and leaves the
  // version unset.
  if (std::sscanf(app->config().version.c_str(), "%u.%u.%u", &major, &minor, &micro) == 3) {
    webkit_application_info_set_version(info, static_cast<guint64>(major), static_cast<guint64>(minor),
                                        static_cast<guint64>(micro));
  }
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(main_web_view), app);
}

}  // namespace

void enable_automation(AppState& app, WebKitWebContext* context) {
  webkit_web_context_set_automation_allowed(context, TRUE);
  g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), &app);
}

}  // namespace orvanta::shell
