/*
 * Answers the commands that the page sends by name. dispatch_native_command looks the name up in a
 * constant table and calls the handler found there, which replies through the responder. Handlers
 * that need arguments read them with read_argument before they act, and the first one that cannot
 * be read becomes the reply. Two handlers pass a callback to a service and reply from it, so they
 * copy the responder; the others reply before they return. No handler keeps state between calls.
 */
#include "host/native_commands.hpp"

#include <map>
#include <string>
#include <utility>

#include "json/record_reader.hpp"
#include "json/value_readers.hpp"
#include "mail_watcher/service_scope.hpp"
#include "mail_watcher/watch_config.hpp"

namespace orvanta::host {

namespace {

// null and an absent member both mean "no extra".
Result<std::optional<nlohmann::json>> read_optional_map(const nlohmann::json& value) {
  if (value.is_null()) return std::optional<nlohmann::json>();
  auto map = json::read_map(value);
  if (!map) return map.error();
  return std::optional<nlohmann::json>(std::move(map).value());
}

// The order of the fields matters as well as their names, because a request may also be an array:
// ["A", "B"] gives title A, body B and no extra.
constexpr json::RecordShape<NativeNotificationRequest, 3> kNotificationRequestShape{
    "NativeNotificationRequest",
    {
        json::field<&NativeNotificationRequest::title, json::read_string>("title", json::Presence::required),
        json::field<&NativeNotificationRequest::body, json::read_string>("body", json::Presence::required),
        json::field<&NativeNotificationRequest::extra, read_optional_map>("extra", json::Presence::optional),
    }};

// Reads the named argument `name` of `command` with `read`; a refusal is the command's error text.
template <class Read>
auto read_argument(std::string_view command, const shell::core::InvokeArgs& args, std::string_view name,
                   Read read) -> decltype(read(std::declval<const nlohmann::json&>())) {
  // Built up front because all three refusals below start with it. For `watcher_configure` without
  // its argument the page gets: invalid args `config` for command `watcher_configure`: command
  // watcher_configure missing required key config.
  const std::string prefix =
      "invalid args `" + std::string(name) + "` for command `" + std::string(command) + "`: ";
  const auto* value = std::get_if<nlohmann::json>(&args);
  if (value == nullptr) {
    return Error{prefix + "command " + std::string(command) + " expected a value for key " +
                 std::string(name) + " but the IPC call used a bytes payload"};
  }
  // A JSON payload that is no object, such as an array or null, has no named members, so it gets
  // the same missing-key reply as an object without the name.
  const auto member = value->is_object() ? value->find(name) : value->end();
  if (!value->is_object() || member == value->end()) {
    return Error{prefix + "command " + std::string(command) + " missing required key " + std::string(name)};
  }
  auto read_value = read(*member);
  if (!read_value) return Error{prefix + read_value.error().message};
  return read_value;
}

shell::core::InvokeReply answer_null() { return nlohmann::json(nullptr); }

using Handler = void (*)(std::string_view command, const shell::core::InvokeArgs& args,
                         NativeCommandServices& services, const shell::core::InvokeResponder& respond);

void poll_now(std::string_view, const shell::core::InvokeArgs&, NativeCommandServices& services,
              const shell::core::InvokeResponder& respond) {
  services.watcher.request_poll_now();
  respond(answer_null());
}

void notification_permission(std::string_view, const shell::core::InvokeArgs&,
                             NativeCommandServices& services, const shell::core::InvokeResponder& respond) {
  // The responder is captured by copy because the answer may come after this call has returned,
  // when the caller's reference may no longer be valid.
  services.notification_service.ask_present(
      [respond](bool present) { respond(nlohmann::json(present ? "authorized" : "unavailable")); });
}

void configure(std::string_view command, const shell::core::InvokeArgs& args, NativeCommandServices& services,
               const shell::core::InvokeResponder& respond) {
  // Read in full before the watcher is touched, so a configuration that cannot be read leaves the
  // watcher as it was.
  auto config = read_argument(command, args, "config", mail_watcher::read_watch_config);
  if (!config) return respond(config.error());
  // The watcher is given what within_service_scope returns, not the configuration as the page sent
  // it.
  services.watcher.configure(
      mail_watcher::within_service_scope(std::move(config).value(), services.service_scope));
  respond(answer_null());
}

void set_unread(std::string_view command, const shell::core::InvokeArgs& args, NativeCommandServices&,
                const shell::core::InvokeResponder& respond) {
  // The native side keeps no unread counts; the arguments are only checked.
  if (auto account_id = read_argument(command, args, "accountId", json::read_string); !account_id) {
    return respond(account_id.error());
  }
  // Reached only with a readable accountId, so when both arguments are bad the page hears about
  // accountId alone.
  if (auto count = read_argument(command, args, "count", json::read_i64); !count)
    return respond(count.error());
  respond(answer_null());
}

void clear_unread(std::string_view command, const shell::core::InvokeArgs& args, NativeCommandServices&,
                  const shell::core::InvokeResponder& respond) {
  if (auto account_id = read_argument(command, args, "accountId", json::read_string); !account_id) {
    return respond(account_id.error());
  }
  respond(answer_null());
}

// Looks at no argument, so even a bytes payload is answered with null.
void clear_all_unread(std::string_view, const shell::core::InvokeArgs&, NativeCommandServices&,
                      const shell::core::InvokeResponder& respond) {
  respond(answer_null());
}

void show_notification(std::string_view command, const shell::core::InvokeArgs& args,
                       NativeCommandServices& services, const shell::core::InvokeResponder& respond) {
  auto request = read_argument(command, args, "payload", read_native_notification_request);
  if (!request) return respond(request.error());
  // A missing or null extra becomes an empty object here, so the toast's extra is an object in
  // that case too, not a JSON null.
  mail_watcher::Toast toast{std::move(request->title), std::move(request->body),
                            request->extra.value_or(nlohmann::json::object())};
  // The toast is a local that ends with this call, while the callback may run later; it therefore
  // captures the responder and nothing of the toast. With no service installed in the gate, the
  // callback runs before show_answered returns and passes on the gate's error.
  services.toasts.show_answered(toast, [respond](const Status& shown) {
    respond(shown ? answer_null() : shell::core::InvokeReply(shown.error()));
  });
}

// Built at the first lookup and constant from then on. std::less<> lets find compare a string_view
// with the keys directly, without making a std::string for each command.
const std::map<std::string, Handler, std::less<>>& routes() {
  static const std::map<std::string, Handler, std::less<>> table{
      {"watcher_poll_now", poll_now},
      {"watcher_configure", configure},
      {"watcher_set_unread", set_unread},
      {"watcher_clear_unread", clear_unread},
      {"watcher_clear_all_unread", clear_all_unread},
      {"notification_auth_status", notification_permission},
      {"request_notification_auth", notification_permission},
      {"show_native_notification", show_notification},
  };
  return table;
}

}  // namespace

Result<NativeNotificationRequest> read_native_notification_request(const nlohmann::json& value) {
  return json::read_record(value, kNotificationRequestShape);
}

void dispatch_native_command(std::string_view command, const shell::core::InvokeArgs& args,
                             NativeCommandServices& services, const shell::core::InvokeResponder& respond) {
  // The name must match a key exactly, including case. An unknown name is answered before its
  // arguments are looked at.
  const auto route = routes().find(command);
  if (route == routes().end()) return respond(Error{"Command " + std::string(command) + " not found"});
  route->second(command, args, services, respond);
}

}  // namespace orvanta::host
