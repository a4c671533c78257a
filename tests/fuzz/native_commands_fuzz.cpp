// The program's native commands with whatever arguments the page passes. Every command answers: an
// argument it cannot read is refused with a text that names the argument and the command, before
// anything runs; what it accepts it acts on as read (the watcher's configuration, within the mail
// service's scope; the toast's texts); a name that is none of them is "not found".
#include <string>
#include <string_view>

#include "compiled_in_context.hpp"
#include "fuzz_input.hpp"
#include "fuzz_target.hpp"
#include "json/bounded_parse.hpp"
#include "mail_watcher/watch_config.hpp"
#include "native_command_services.hpp"

namespace {

constexpr std::string_view kCommands[] = {
    "watcher_poll_now",          "watcher_configure",        "watcher_set_unread",
    "watcher_clear_unread",      "watcher_clear_all_unread", "notification_auth_status",
    "request_notification_auth", "show_native_notification", "watcher_unknown"};

void check_accepted(std::string_view command, const nlohmann::json& args,
                    const orvanta::shell::core::InvokeReply& answer,
                    orvanta::fuzz::NativeCommandWorld& world) {
  const bool asks_permission =
      command == "notification_auth_status" || command == "request_notification_auth";
  if (asks_permission) {
    FUZZ_CHECK(*answer == "authorized" || *answer == "unavailable");
  } else {
    FUZZ_CHECK(answer->is_null());
  }
  if (command == "watcher_poll_now") FUZZ_CHECK(world.watcher.take_poll_now_request());
  if (command == "watcher_configure") {
    const auto config = world.watcher.current_config();
    auto expected = orvanta::mail_watcher::read_watch_config(args.at("config"));
    FUZZ_CHECK(config.has_value() && expected.ok());
    if (!orvanta::fuzz::compiled_in_context().mail_service_scope.allows(expected->base_url))
      expected->accounts.clear();
    FUZZ_CHECK(*config == *expected);
  }
  if (command == "show_native_notification") {
    FUZZ_CHECK(world.toasts.shown.size() == 1);
    const auto request = orvanta::host::read_native_notification_request(args.at("payload"));
    FUZZ_CHECK(request.ok());
    const auto& toast = world.toasts.shown.front();
    FUZZ_CHECK(toast.title == request->title && toast.body == request->body);
    FUZZ_CHECK(toast.extra == request->extra.value_or(nlohmann::json::object()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orvanta::fuzz::FuzzInput input(data, size);
  // Line 1: which command, whether the arguments come as bytes, whether a notification service
  // answers; the rest: the arguments.
  const std::uint8_t choice = input.choice();
  const std::string_view command = kCommands[choice % std::size(kCommands)];
  const bool as_bytes = choice & 0x10;
  const std::string_view text = input.rest();

  orvanta::shell::core::InvokeArgs args = std::vector<std::uint8_t>(text.begin(), text.end());
  if (!as_bytes) {
    auto value = orvanta::json::parse_bounded(text);
    if (!value) return 0;
    args = std::move(*value);
  }
  orvanta::fuzz::NativeCommandWorld world(orvanta::fuzz::compiled_in_context().mail_service_scope,
                                          choice & 0x20);
  const auto answer = orvanta::fuzz::dispatch_in(world, command, args);

  if (command == "watcher_unknown") {
    FUZZ_CHECK(!answer.ok() && answer.error().message == "Command watcher_unknown not found");
    return 0;
  }
  if (!answer) {
    const auto& message = answer.error().message;
    FUZZ_CHECK(message.starts_with("invalid args `"));
    FUZZ_CHECK(message.find("for command `" + std::string(command) + "`") != std::string::npos);
    FUZZ_CHECK(world.toasts.shown.empty() && !world.watcher.current_config());
    return 0;
  }
  const auto* value = std::get_if<nlohmann::json>(&args);
  check_accepted(command, value ? *value : nlohmann::json(), answer, world);
  return 0;
}
