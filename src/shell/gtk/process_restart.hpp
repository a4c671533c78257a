#pragma once

namespace orvanta::shell {

class AppState;

// After the loop has ended for process.restart: closes the web content, waits until WebKit's own
// processes have written what they hold (local storage, cookies) and ended, then replaces this
// process with the configured restart command (the executable as it is on disk now, with the same
// arguments). Returns only when that cannot be done, with the exit code to end with.
int restart_process(AppState& app);

}  // namespace orvanta::shell
