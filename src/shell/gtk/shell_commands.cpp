/*
 * Runs the commands a page sends to the shell and answers them through a BridgeReply. A request
 * passes its gates in a fixed order: JSON arguments, the authority check, then the route table
 * with the service the route needs. Only after that does a handler run, and it either answers
 * itself or hands the reply to a service. A new command needs a function with the Handler
 * signature and a row in the table.
 */
#include "shell/gtk/shell_commands.hpp"

#include <map>
#include <optional>
#include <string>

#include "shell/core/event_name.hpp"
#include "shell/gtk/app_state.hpp"
#include "shell/gtk/http_service.hpp"
#include "shell/gtk/link_opener.hpp"
#include "shell/gtk/main_window.hpp"
#include "shell/gtk/updater_service.hpp"

namespace orvanta::shell {
namespace {

using nlohmann::json;
using Handler = void (*)(AppState&, MainWindow&, std::string_view command, const json& args,
                         BridgeReply& reply);

// Arguments that are no object, a missing name and a value of another type all give nullopt, so a
// caller cannot tell them apart: {"url": 5} reads the same as {}.
std::optional<std::string> string_arg(const json& args, const char* name) {
  if (!args.is_object()) return std::nullopt;
  const auto found = args.find(name);
  if (found == args.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

// Window operations answer at once; the window system carries them out on the main loop.
template <void (MainWindow::*operation)()>
void window_operation(AppState&, MainWindow& window, std::string_view, const json&, BridgeReply& reply) {
  (window.*operation)();
  reply.resolve(nullptr);
}

// The name is validated before the window records it, so a rejected call leaves the window's
// listeners as they were. The reply carries the value that the app hands out for this listener.
void listen(AppState& app, MainWindow& window, std::string_view, const json& args, BridgeReply& reply) {
  const auto event = string_arg(args, "event");
  if (!event || !core::is_valid_event_name(*event)) return reply.reject("event.listen: invalid event name");
  window.listen(*event);
  reply.resolve(app.next_event_listener());
}

// Works by event name alone; the value that listen replied with is not read here.
void unlisten(AppState&, MainWindow& window, std::string_view, const json& args, BridgeReply& reply) {
  const auto event = string_arg(args, "event");
  if (!event || !core::is_valid_event_name(*event)) return reply.reject("event.unlisten: invalid event name");
  window.unlisten(*event);
  reply.resolve(nullptr);
}

// The window returns a Status here, which settles the reply, so the page can learn of a failure;
// window_operation resolves regardless.
void start_dragging(AppState&, MainWindow& window, std::string_view, const json&, BridgeReply& reply) {
  reply.settle(window.start_dragging());
}

// MainWindow::set_focus takes a token with a default value, so its type does not fit the
// window_operation template. This wrapper calls it with the empty token.
void set_focus(AppState&, MainWindow& window, std::string_view, const json&, BridgeReply& reply) {
  window.set_focus();
  reply.resolve(nullptr);
}

void request_attention(AppState&, MainWindow& window, std::string_view, const json& args,
                       BridgeReply& reply) {
  // An absent or non-string kind is an empty optional, which compares unequal to "critical", so
  // the request is then made as a non-critical one instead of being rejected.
  window.request_user_attention(string_arg(args, "kind") == "critical");
  reply.resolve(nullptr);
}

void set_overlay_icon(AppState&, MainWindow&, std::string_view, const json&, BridgeReply& reply) {
  // There is no taskbar overlay on this desktop.
  reply.resolve(nullptr);
}

void open_url(AppState& app, MainWindow&, std::string_view, const json& args, BridgeReply& reply) {
  const auto url = string_arg(args, "url");
  if (!url) return reply.reject("opener.open_url: missing url");
  reply.settle(open_with_system(app, *url));
}

void reveal_download(AppState& app, MainWindow&, std::string_view, const json& args, BridgeReply& reply) {
  const auto download = args.is_object() ? args.find("download") : args.end();
  // The iterator is read only after the object and end tests have passed. The id must be an
  // unsigned JSON number: 7 is accepted, while -7, 7.5 and "7" are rejected.
  if (!args.is_object() || download == args.end() || !download->is_number_unsigned())
    return reply.reject("opener.reveal_item_in_dir: missing download");
  reply.settle(show_saved_download(app, download->get<std::uint64_t>()));
}

void register_notification_listener(AppState& app, MainWindow&, std::string_view, const json&,
                                    BridgeReply& reply) {
  // Desktop notifications report their clicks as a host event instead; the listener never fires.
  reply.resolve(app.next_notification_listener());
}

// Turns a member function of HttpService into a Handler at compile time. The window's label goes
// along to tell the service which window asked, and answering the reply is left to the service.
template <void (HttpService::*operation)(std::string_view window, const json& args, BridgeReply& reply)>
void http_command(AppState& app, MainWindow& window, std::string_view, const json& args, BridgeReply& reply) {
  (app.http().*operation)(window.label(), args, reply);
}

// The program may be built without an updater; its commands are then refused.
UpdaterService* updater_for(AppState& app, std::string_view command, BridgeReply& reply) {
  UpdaterService* updater = app.updater();
  if (updater == nullptr) reply.reject(std::string(command) + " is not supported on this platform");
  // Null means the reply has already been rejected, so a caller must then return without touching
  // it.
  return updater;
}

void check_update(AppState& app, MainWindow&, std::string_view command, const json&, BridgeReply& reply) {
  if (UpdaterService* updater = updater_for(app, command, reply)) updater->check(reply);
}

void install_update(AppState& app, MainWindow&, std::string_view command, const json& args,
                    BridgeReply& reply) {
  if (UpdaterService* updater = updater_for(app, command, reply)) updater->download_and_install(args, reply);
}

void cancel_update(AppState& app, MainWindow&, std::string_view command, const json&, BridgeReply& reply) {
  if (UpdaterService* updater = updater_for(app, command, reply)) updater->cancel(reply);
}

// The page's promise is answered first; the loop ends once that answer is on its way.
void restart(AppState& app, MainWindow&, std::string_view, const json&, BridgeReply& reply) {
  reply.resolve(nullptr);
  // The posted task may run after the app is gone. A weak pointer keeps the task from prolonging
  // the app's life, and a failed lock makes it do nothing.
  std::weak_ptr<AppState> weak = app.shared_from_this();
  app.queue().post([weak] {
    if (auto state = weak.lock()) state->request_restart();
  });
}

struct Route {
  Handler handler;
  // Empty for commands that need no registered service, such as the window and event ones.
  std::optional<ShellService> service;  // the registered service the command belongs to
};

// The table is built at the first call and stays unchanged afterwards. Two names,
// window.toggle_maximize and window.internal_toggle_maximize, lead to the same operation.
const std::map<std::string, Route, std::less<>>& routes() {
  static const std::map<std::string, Route, std::less<>> table{
      {"event.listen", {listen, std::nullopt}},
      {"event.unlisten", {unlisten, std::nullopt}},
      {"window.minimize", {window_operation<&MainWindow::minimize>, std::nullopt}},
      {"window.unminimize", {window_operation<&MainWindow::unminimize>, std::nullopt}},
      {"window.show", {window_operation<&MainWindow::show>, std::nullopt}},
      {"window.set_focus", {set_focus, std::nullopt}},
      {"window.toggle_maximize", {window_operation<&MainWindow::toggle_maximize>, std::nullopt}},
      {"window.internal_toggle_maximize", {window_operation<&MainWindow::toggle_maximize>, std::nullopt}},
      {"window.close", {window_operation<&MainWindow::close>, std::nullopt}},
      {"window.start_dragging", {start_dragging, std::nullopt}},
      {"window.request_user_attention", {request_attention, std::nullopt}},
      {"window.set_overlay_icon", {set_overlay_icon, std::nullopt}},
      {"opener.open_url", {open_url, ShellService::link_opener}},
      {"opener.reveal_item_in_dir", {reveal_download, ShellService::link_opener}},
      {"notification.register_listener", {register_notification_listener, ShellService::notifications}},
      {"http.fetch", {http_command<&HttpService::fetch>, ShellService::http}},
      {"http.fetch_cancel", {http_command<&HttpService::cancel>, ShellService::http}},
      {"updater.check", {check_update, ShellService::updater}},
      {"updater.download_and_install", {install_update, ShellService::updater}},
      {"updater.cancel", {cancel_update, ShellService::updater}},
      {"process.restart", {restart, ShellService::process}},
  };
  return table;
}

}  // namespace

void handle_shell_command(AppState& app, MainWindow& window, const core::BridgeRequest& request,
                          BridgeReply& reply) {
  const json* args = std::get_if<json>(&request.args);
  if (args == nullptr) return reply.reject(request.command + ": the shell's commands take JSON arguments");

  const core::Authority& authority = app.config().authority;
  // A command with a URL scope is checked against the URL it names.
  std::optional<std::string> url;
  if (authority.scope_for(request.command) != nullptr) url = string_arg(*args, "url");
  // The check comes before the route lookup, so a command that is not allowed gets the authority's
  // message whether or not it exists. The page's current URL is read anew for each request. If a
  // scoped command carries no usable url, the check receives nullopt.
  const Status allowed = authority.check(window.label(), window.page_url(), request.command,
                                         url ? std::optional<std::string_view>(*url) : std::nullopt);
  if (!allowed) return reply.reject(allowed.error().message);

  const auto route = routes().find(request.command);
  // An unknown command and a known one whose service is not registered get the same answer:
  // without the link_opener service, opener.open_url is rejected just like a misspelt name.
  if (route == routes().end() || (route->second.service && !app.has_service(*route->second.service))) {
    return reply.reject(request.command + " is not supported on this platform");
  }
  route->second.handler(app, window, request.command, *args, reply);
}

}  // namespace orvanta::shell
