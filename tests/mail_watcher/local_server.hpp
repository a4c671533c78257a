#pragma once

#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../support/listening_thread.hpp"

namespace orvanta::mail_watcher::testing {

// One request as the server saw it.
struct SeenRequest {
  std::string target;  // path and query
  httplib::Headers headers;

  std::string header(const std::string& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
  }
};

using RouteHandler = std::function<void(const httplib::Request&, httplib::Response&)>;

// An HTTP server on 127.0.0.1 (an ephemeral port) for one test: routes by exact target (path and
// query), records every request, and can hold answers until the test lets them go.
class LocalServer {
 public:
  LocalServer() {
    // Lets the server stop soon after a client left a connection open.
    server_.set_keep_alive_timeout(1);
    // Without TCP_NODELAY every answer waits for the client's delayed acknowledgement (about 40 ms).
    server_.set_socket_options([](socket_t socket) {
      int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
      setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("cannot bind 127.0.0.1");
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      serve(request, response);
    });
    thread_ = orvanta::test_support::start_listening(server_);
  }

  ~LocalServer() {
    release_held();
    server_.stop();
    thread_.join();
  }

  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  int port() const { return port_; }
  std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

  void route(const std::string& target, RouteHandler handler) {
    std::lock_guard lock(mutex_);
    routes_[target] = std::move(handler);
  }

  // Serves every target without a route of its own.
  void fallback(RouteHandler handler) {
    std::lock_guard lock(mutex_);
    fallback_ = std::move(handler);
  }

  void answer(const std::string& target, int status, std::string body,
              std::string content_type = "application/json") {
    route(target, [status, body = std::move(body), content_type](const httplib::Request&,
                                                                 httplib::Response& response) {
      response.status = status;
      response.set_content(body, content_type);
    });
  }

  std::vector<SeenRequest> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

  std::vector<std::string> targets() const {
    std::vector<std::string> targets;
    for (const auto& request : requests()) targets.push_back(request.target);
    return targets;
  }

  // Every request served so far, also those not kept in the log.
  std::size_t request_count() const {
    std::lock_guard lock(mutex_);
    return served_;
  }

  // With false, requests are only counted (a long benchmark would otherwise grow the log).
  void keep_log(bool keep) {
    std::lock_guard lock(mutex_);
    keep_log_ = keep;
  }

  void clear_requests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
  }

  // For a handler: blocks until the test calls release_held() (or the server goes away), at most
  // `bound`. Returns true when it was released.
  bool hold(std::chrono::milliseconds bound) {
    std::unique_lock lock(mutex_);
    ++holding_;
    held_changed_.notify_all();
    const bool released = held_changed_.wait_for(lock, bound, [this] { return released_; });
    --holding_;
    return released;
  }

  // Waits until a handler is inside hold(); bounded, for a loaded machine.
  bool wait_until_holding(std::chrono::milliseconds bound = std::chrono::seconds(60)) {
    std::unique_lock lock(mutex_);
    return held_changed_.wait_for(lock, bound, [this] { return holding_ > 0; });
  }

  void release_held() {
    std::lock_guard lock(mutex_);
    released_ = true;
    held_changed_.notify_all();
  }

 private:
  void serve(const httplib::Request& request, httplib::Response& response) {
    RouteHandler handler;
    {
      std::lock_guard lock(mutex_);
      ++served_;
      if (keep_log_) requests_.push_back({request.target, request.headers});
      const auto found = routes_.find(request.target);
      handler = found != routes_.end() ? found->second : fallback_;
    }
    if (!handler) {
      response.status = 404;
      return;
    }
    handler(request, response);
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;

  mutable std::mutex mutex_;
  std::condition_variable held_changed_;
  std::map<std::string, RouteHandler> routes_;
  RouteHandler fallback_;
  std::vector<SeenRequest> requests_;
  std::size_t served_ = 0;
  bool keep_log_ = true;
  int holding_ = 0;
  bool released_ = false;
};

}  // namespace orvanta::mail_watcher::testing
