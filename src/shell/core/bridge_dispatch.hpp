#pragma once

#include <exception>
#include <string>

#include "shell/core/authority.hpp"
#include "shell/core/bridge_message.hpp"
#include "shell/core/invoke.hpp"

namespace orvanta {

// Hands one request of the page to the shell's own commands (names with a ".") or to the program's
// invoke handler, and makes sure it is answered whatever happens there: a throw from either becomes
// the request's error answer, so no exception reaches the C library that delivered the message.
//
// `Reply` has resolve(json), reject(text) and settle(Result<json>), and ignores an answer after the
// first. `run_shell_command(request, reply)` answers now or keeps the reply (by moving it) to
// answer later.
template <class Reply, class RunShellCommand>
void dispatch_bridge_request(const BridgeRequest& request, Reply& reply, RunShellCommand&& run_shell_command,
                             const InvokeHandler& invoke) noexcept {
  try {
    try {
      if (is_shell_command(request.command)) return run_shell_command(request, reply);
      if (!invoke) return reply.reject("Command " + request.command + " not found");
      reply.settle(invoke(request.command, request.args));
    } catch (const std::exception& error) {
      reply.reject(std::string("internal error: ") + error.what());
    } catch (...) {
      reply.reject("internal error");
    }
  } catch (...) {
    // Building the error text itself failed (out of memory): the reply still rejects when dropped.
  }
}

}  // namespace orvanta
