/*
 * Carries commands from the page to native code and events back. The constructor loads the page
 * scripts and opens the message handler; on_message then checks the sender, parses the JSON text
 * and passes the request either to the shell's own commands or to the application's invoke
 * handler. Events go the other way, as a script run in the same isolated world.
 */
#include "shell/gtk/command_bridge.hpp"

#include <string_view>

#include "shell/core/bridge_dispatch.hpp"
#include "shell/core/bridge_message.hpp"
#include "shell/core/local_origin.hpp"
#include "shell/gtk/app_state.hpp"
#include "shell/gtk/bridge_reply.hpp"
#include "shell/gtk/local_page_scripts.hpp"
#include "shell/gtk/main_window.hpp"
#include "shell/gtk/page_scripts.hpp"
#include "shell/gtk/shell_commands.hpp"

namespace orvanta::shell {
namespace {

constexpr const char* kWorld = "orvanta-shell";
// Must equal the detail after "::" in the signal name connected below, or no message reaches
// on_message.
constexpr const char* kHandler = "orvanta";

}  // namespace

CommandBridge::CommandBridge(AppState& app, MainWindow& window)
    : app_(app), window_(window), content_manager_(webkit_user_content_manager_new()) {
  add_local_page_script(content_manager_, page_scripts::command_bridge(), kWorld);
  add_local_page_script(content_manager_, page_scripts::shell_api());
  if (app.has_service(ShellService::link_opener))
    add_local_page_script(content_manager_, page_scripts::link_opener());
  add_local_page_script(content_manager_, page_scripts::drag_regions());
  // Connected before the handler is registered, so that no message can arrive with nobody
  // listening.
  g_signal_connect(content_manager_, "script-message-with-reply-received::orvanta", G_CALLBACK(on_message),
                   this);
  webkit_user_content_manager_register_script_message_handler_with_reply(content_manager_, kHandler, kWorld);
}

CommandBridge::~CommandBridge() {
  // The web view holds the content manager too and may keep it alive longer; without this, a late
  // message would call into a destroyed bridge.
  g_signal_handlers_disconnect_by_data(content_manager_, this);
  webkit_user_content_manager_unregister_script_message_handler_in_world(content_manager_, kHandler, kWorld);
  g_object_unref(content_manager_);
}

// Encoding twice keeps quotes in the payload from ending the literal: {"event":"a"} is sent as
// "{\"event\":\"a\"}".
void CommandBridge::deliver_event(const std::string& message_json) {
  // The message travels as a JS string literal (JSON-escaped, ASCII only) and is parsed by the page.
  const std::string script =
      "__orvantaDeliverEvent(" + nlohmann::json(message_json).dump(-1, ' ', true) + ")";
  webkit_web_view_evaluate_javascript(window_.web_view(), script.c_str(), static_cast<gssize>(script.size()),
                                      kWorld, nullptr, nullptr, nullptr, nullptr);
}

gboolean CommandBridge::on_message(WebKitUserContentManager*, JSCValue* message,
                                   WebKitScriptMessageReply* raw, CommandBridge* self) {
  // Wrapped before any check, so each early return has a reply to reject. Returning TRUE tells
  // WebKit the reply is taken care of, even if the answer comes later.
  BridgeReply reply(raw, jsc_value_get_context(message));
  // Only the window's own page on the local origin may command the shell.
  if (!core::is_local_origin_url(self->window_.page_url())) {
    reply.reject("commands are answered only for the program's own pages");
    return TRUE;
  }
  if (!jsc_value_is_string(message)) {
    reply.reject("malformed bridge message: expected a JSON text");
    return TRUE;
  }
  gchar* text = jsc_value_to_string(message);
  Result<core::BridgeRequest> request = core::parse_bridge_request(text);
  g_free(text);
  if (!request) {
    reply.reject(request.error().message);
    return TRUE;
  }
  core::dispatch_bridge_request(
      *request, reply,
      [self](const core::BridgeRequest& shell_request, BridgeReply& shell_reply) {
        handle_shell_command(self->app_, self->window_, shell_request, shell_reply);
      },
      self->app_.handlers().invoke);
  return TRUE;
}

}  // namespace orvanta::shell
