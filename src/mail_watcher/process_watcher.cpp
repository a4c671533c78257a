#include "mail_watcher/process_watcher.hpp"

#include <pthread.h>

#include <atomic>
#include <functional>
#include <iostream>
#include <system_error>
#include <thread>

#include "base/never_destroyed.hpp"
#include "mail_watcher/poll_loop.hpp"
#include "net/watcher_http_client.hpp"

namespace orvanta::mail_watcher {

namespace {

constexpr const char* kUserAgent = "OrvantaMailDesktop/" ORVANTA_VERSION;

net::WatcherHttpClientOptions watcher_http_options(shell::core::UrlScope service_scope) {
  net::WatcherHttpClientOptions options;
  options.user_agent = kUserAgent;
  options.allow = [scope = std::move(service_scope)](std::string_view url) { return scope.allows(url); };
  return options;
}

void run_watcher_thread(Watcher& watcher, net::WatcherHttpClient client) {
  pthread_setname_np(pthread_self(), os_thread_name(kWatcherThreadName).c_str());
  SteadyTickClock clock;
  PollLoop loop(
      watcher, [&] { return watcher.poll_once(client); }, clock);
  loop.run();
}

}  // namespace

Watcher& process_watcher() {
  static NeverDestroyed<Watcher> watcher;
  return watcher.value;
}

void start_watcher(std::shared_ptr<WatcherHost> host, shell::core::UrlScope service_scope) {
  static std::atomic<bool> watcher_started{false};
  Watcher& watcher = process_watcher();
  watcher.attach_host(std::move(host));
  if (watcher_started.exchange(true)) return;
  // The client is made here rather than on the watcher thread: the first client initialises the
  // HTTP and TLS libraries for the whole process, and a detached thread doing that may be overtaken
  // by the process's exit, which tears those libraries down under it.
  auto client = net::WatcherHttpClient::create(watcher_http_options(std::move(service_scope)));
  if (!client) {
    std::cerr << "orvanta: mail watcher could not build an HTTP client: " << client.error().message << '\n';
    return;
  }
  try {
    std::thread(run_watcher_thread, std::ref(watcher), std::move(client).value()).detach();
  } catch (const std::system_error& failure) {
    std::cerr << "orvanta: mail watcher thread failed to start: " << failure.code().message() << '\n';
  }
}

std::string os_thread_name(std::string_view name) { return std::string(name.substr(0, kOsThreadNameBytes)); }

}  // namespace orvanta::mail_watcher
