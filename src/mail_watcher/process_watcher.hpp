#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "mail_watcher/watcher.hpp"
#include "mail_watcher/watcher_host.hpp"
#include "shell/core/url_scope.hpp"

namespace orvanta::mail_watcher {

inline constexpr std::string_view kWatcherThreadName = "orvanta-mail-watcher";
// Linux keeps at most 15 bytes of a thread's name.
inline constexpr std::size_t kOsThreadNameBytes = 15;

// The program's one watcher, created on first use and never destroyed: its detached thread may
// still run while the process exits.
Watcher& process_watcher();

// Attaches `host` to the program's watcher unless one is attached already, and starts the watcher
// thread unless it was started before; at most one watcher thread exists in a process. The thread's
// requests, redirect hops included, go only to URLs in `service_scope`. Never fails towards the
// caller: a thread that cannot start is reported on standard error.
void start_watcher(std::shared_ptr<WatcherHost> host, shell::core::UrlScope service_scope);

// The name the operating system shows for a thread called `name`.
std::string os_thread_name(std::string_view name);

}  // namespace orvanta::mail_watcher
