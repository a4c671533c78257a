#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>
#include <variant>
#include <vector>

#include "base/result.hpp"

namespace orvanta::shell::core {

// What the page passed as the arguments of a command: a JSON value (normally an object of named
// arguments) or raw bytes (a typed array or ArrayBuffer handed to `invoke`).
using InvokeArgs = std::variant<nlohmann::json, std::vector<std::uint8_t>>;

// The answer to a command: a JSON value, or an error text that rejects the page's promise.
using InvokeReply = Result<nlohmann::json>;

// Answers one command, on the main thread; only the first answer counts. A responder dropped without
// an answer rejects the page's promise, so no command is left pending.
using InvokeResponder = std::function<void(const InvokeReply& reply)>;

// Receives every page command that is not one of the shell's own service commands. It runs on the
// main thread and answers through `respond`, at once or once what the command waits for has come.
using InvokeHandler =
    std::function<void(std::string_view command, const InvokeArgs& args, InvokeResponder respond)>;

}  // namespace orvanta::shell::core
