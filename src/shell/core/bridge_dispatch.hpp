#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "shell/core/authority.hpp"
#include "shell/core/bridge_message.hpp"
#include "shell/core/invoke.hpp"

namespace orvanta::shell::core {

// Hands one request of the page to the shell's own commands (names with a ".") or to the program's
// invoke handler, and makes sure it is answered whatever happens there: a throw from either becomes
// the request's error answer, so no exception reaches the C library that delivered the message.
//
// `Reply` is movable, has resolve(json), reject(text) and settle(Result<json>), and ignores an
// answer after the first. `run_shell_command(request, reply)` answers now or keeps the reply (by
// moving it) to answer later; the program's handler gets a responder that shares the reply, so it
// too may answer later.
template <class Reply, class RunShellCommand>
void dispatch_bridge_request(const BridgeRequest& request, Reply& reply, RunShellCommand&& run_shell_command,
                             const InvokeHandler& invoke) noexcept {
  const auto reject_on_throw = [](Reply& answer, auto&& run) {
    try {
      try {
        run();
      } catch (const std::exception& error) {
        answer.reject(std::string("internal error: ") + error.what());
      } catch (...) {
        answer.reject("internal error");
      }
    } catch (...) {
      // Building the error text itself failed (out of memory): the reply still rejects when dropped.
    }
  };
  if (is_shell_command(request.command) || !invoke) {
    reject_on_throw(reply, [&] {
      if (is_shell_command(request.command)) return run_shell_command(request, reply);
      reply.reject("Command " + request.command + " not found");
    });
    return;
  }
  std::shared_ptr<Reply> shared;
  try {
    shared = std::make_shared<Reply>(std::move(reply));
  } catch (...) {
    return reply.reject("internal error");
  }
  reject_on_throw(*shared, [&] {
    invoke(request.command, request.args, [shared](const InvokeReply& answer) { shared->settle(answer); });
  });
}

}  // namespace orvanta::shell::core
