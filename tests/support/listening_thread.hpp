#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace orvanta::test_support {

// Runs a bound server's listening loop on a thread of its own and returns only once that loop runs.
// The library's stop() does nothing before then: a server stopped earlier would listen on forever
// and its thread could never be joined. There is no time bound here on purpose: on a loaded machine
// the thread may start late, and if the loop ends at once (a failed listen) the wait ends with it.
inline std::thread start_listening(httplib::Server& server) {
  auto ended = std::make_shared<std::atomic<bool>>(false);
  std::thread thread([&server, ended] {
    server.listen_after_bind();
    *ended = true;
  });
  while (!server.is_running() && !*ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return thread;
}

}  // namespace orvanta::test_support
