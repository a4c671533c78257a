#include "shell/gtk/web_view_factory.hpp"

#include <cstdlib>

#include "shell/gtk/app_state.hpp"
#include "shell/gtk/asset_scheme.hpp"
#include "shell/gtk/automation.hpp"
#include "shell/gtk/download_policy.hpp"
#include "shell/gtk/local_page_scripts.hpp"
#include "shell/gtk/navigation_policy.hpp"
#include "shell/gtk/page_scripts.hpp"
#include "shell/gtk/print_dialog.hpp"
#include "shell/gtk/startup_trace.hpp"
#include "shell/gtk/website_data_dirs.hpp"

namespace orvanta::shell {
namespace {

core::EngineCompositing engine_compositing(WebKitHardwareAccelerationPolicy policy) {
  switch (policy) {
    case WEBKIT_HARDWARE_ACCELERATION_POLICY_ON_DEMAND:
      return core::EngineCompositing::on_demand;
    case WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER:
      return core::EngineCompositing::never;
    case WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS:
      break;
  }
  return core::EngineCompositing::always;
}

// Sets the chosen policy (WebKit's default is left alone) and returns the one in effect: WebKit
// may keep its own, so the setting is read back.
core::CompositingChoice apply_compositing(WebKitSettings* settings, const core::CompositingChoice& choice) {
  switch (choice.policy) {
    case core::CompositingPolicy::on_demand:
      webkit_settings_set_hardware_acceleration_policy(settings,
                                                       WEBKIT_HARDWARE_ACCELERATION_POLICY_ON_DEMAND);
      break;
    case core::CompositingPolicy::never:
      webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
      break;
    case core::CompositingPolicy::webkit_default:
      break;
  }
  return core::compositing_in_effect(
      choice, engine_compositing(webkit_settings_get_hardware_acceleration_policy(settings)));
}

// The web process measures its memory by reading all of /proc/self/smaps, every 30 s by default:
// about 20 ms of kernel time for a page of this size, most of what an untouched window costs. The
// page's memory grows only with what the user opens, so a check every two minutes is soon enough.
constexpr double kMemoryCheckIntervalSeconds = 120;

}  // namespace

void prepare_engine_for(const core::CompositingChoice& choice) {
  if (choice.policy != core::CompositingPolicy::never) return;
  setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", 0);
}

WebKitWebContext* create_web_context(AppState& app) {
  const WebsiteDataDirs dirs = prepare_website_data_dirs(app.config().identifier);
  WebKitWebsiteDataManager* data = webkit_website_data_manager_new(
      "base-data-directory", dirs.data.c_str(), "base-cache-directory", dirs.cache.c_str(), nullptr);
  // WebKit's other memory settings stay its defaults; only the check comes less often.
  WebKitMemoryPressureSettings* memory = webkit_memory_pressure_settings_new();
  webkit_memory_pressure_settings_set_poll_interval(memory, kMemoryCheckIntervalSeconds);
  auto* context = WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", data,
                                                  "memory-pressure-settings", memory, nullptr));
  webkit_memory_pressure_settings_free(memory);
  g_object_unref(data);
  // Not the document viewer's model: it turns WebKit's memory cache off, and then every use of a
  // file is a load of its own (the mail view fetched and decoded the star glyph once per row, and
  // the entry script and style sheet twice, once for the preload scanner).
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_BROWSER);
  webkit_cookie_manager_set_persistent_storage(webkit_web_context_get_cookie_manager(context),
                                               (dirs.data + "/cookies.sqlite").c_str(),
                                               WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
  register_asset_scheme(app, context);
  install_download_policy(app, context);
  if (app.config().automation) enable_automation(app, context);
  return context;
}

WebKitWebView* create_web_view(AppState& app, WebKitUserContentManager* content_manager) {
  const bool development = app.config().development;
  WebKitSettings* settings = webkit_settings_new_with_settings(
      "enable-developer-extras", development, "enable-write-console-messages-to-stdout", development,
      "javascript-can-open-windows-automatically", FALSE, "enable-back-forward-navigation-gestures", FALSE,
      "enable-page-cache", FALSE, "enable-dns-prefetching", FALSE, "allow-file-access-from-file-urls", FALSE,
      "allow-universal-access-from-file-urls", FALSE, "enable-javascript-markup", TRUE, nullptr);
  const core::CompositingChoice compositing = apply_compositing(settings, app.config().compositing);
  trace_compositing(compositing);
  if (compositing.policy == core::CompositingPolicy::never)
    add_local_page_script(content_manager, page_scripts::software_painting());
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", app.web_context(),
                                            "user-content-manager", content_manager, "settings", settings,
                                            "is-controlled-by-automation", app.config().automation, nullptr));
  g_object_unref(settings);
  install_navigation_policy(app, view);
  install_print_dialog(view);
  return view;
}

}  // namespace orvanta::shell
