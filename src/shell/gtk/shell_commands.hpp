#pragma once

#include "shell/core/bridge_message.hpp"
#include "shell/gtk/bridge_reply.hpp"

namespace orvanta::shell {

class AppState;
class MainWindow;

// Runs one of the shell's own service commands for `window`'s page, after the authority check. The
// reply is answered at once or moved away to be answered later.
void handle_shell_command(AppState& app, MainWindow& window, const core::BridgeRequest& request,
                          BridgeReply& reply);

}  // namespace orvanta::shell
