#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../support/listening_thread.hpp"

namespace orvanta::net::testing {

struct RecordedRequest {
  std::string method;
  std::string path;
  httplib::Headers headers;
  std::string body;

  std::string header(const std::string& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
  }
  bool has_header(const std::string& name) const { return headers.count(name) > 0; }
};

// An HTTP server on 127.0.0.1 (ephemeral port) that records every request to its routes before answering.
class RecordingServer {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  RecordingServer() {
    server_.set_keep_alive_timeout(1);
    server_.set_tcp_nodelay(true);  // a head and body written apart would otherwise wait for delayed ACKs
    // Each idle keep-alive connection holds a worker; enough workers let many parallel clients in at
    // once. The server takes ownership of the pool (its interface wants a raw pointer).
    server_.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    port_ = server_.bind_to_any_port("127.0.0.1");
    widen_accept_queue();
    thread_ = orvanta::test_support::start_listening(server_);
  }

  ~RecordingServer() {
    release_slow_answers();
    server_.stop();
    thread_.join();
  }

  RecordingServer(const RecordingServer&) = delete;
  RecordingServer& operator=(const RecordingServer&) = delete;

  // The same handler for every method.
  void route(const std::string& pattern, Handler answer) {
    auto handler = [this, answer](const httplib::Request& request, httplib::Response& response) {
      {
        const std::lock_guard lock(mutex_);
        requests_.push_back({request.method, request.path, request.headers, request.body});
      }
      answer(request, response);
    };
    server_.Get(pattern, handler);
    server_.Post(pattern, handler);
    server_.Put(pattern, handler);
    server_.Patch(pattern, handler);
    server_.Delete(pattern, handler);
    server_.Options(pattern, handler);
  }

  // Holds the answer back for up to 60 s, or until the server is released (at the latest when it
  // goes away). Far longer than any bound a test waits for, even on a loaded machine.
  void wait_before_answering() const {
    for (int i = 0; i < 3000 && !released_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  void release_slow_answers() { released_ = true; }

  std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

  std::vector<RecordedRequest> requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
  }

  // Waits (bounded, for a loaded machine) until at least `count` requests have arrived.
  bool wait_for_requests(std::size_t count) const {
    for (int i = 0; i < 3000; ++i) {
      if (requests().size() >= count) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

 private:
  // The library listens with a backlog of 5; a burst of parallel connects beyond it has its SYNs dropped
  // and retried a second or more later. Listening again on the same socket only raises the backlog.
  void widen_accept_queue() const {
    for (int fd = 0; fd < 1024; ++fd) {
      sockaddr_in address{};
      socklen_t length = sizeof(address);
      int listening = 0;
      socklen_t flag_length = sizeof(listening);
      if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
          address.sin_family == AF_INET && ntohs(address.sin_port) == port_ &&
          getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &flag_length) == 0 && listening) {
        ::listen(fd, SOMAXCONN);
        return;
      }
    }
  }

  static constexpr std::size_t kWorkers = 64;

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> released_{false};
  mutable std::mutex mutex_;
  std::vector<RecordedRequest> requests_;
};

}  // namespace orvanta::net::testing
