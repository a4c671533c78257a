/*
 * Runs an HTTP server on a background thread for as long as one object lives, so that a test can
 * add routes and ask how many requests they got. The constructor binds and starts listening,
 * routes are added after it, and the destructor stops the loop before it joins the thread.
 */
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace orvanta::updater::testing {

// A plain-http update server on 127.0.0.1 (an ephemeral port) for one test. Every GET is counted
// before the route answers; a path without a route answers 404.
class UpdateServer {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  UpdateServer() {
    server_.set_keep_alive_timeout(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("cannot bind 127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < 5000 && !server_.is_running(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~UpdateServer() {
    server_.stop();
    thread_.join();
  }
  // The listening thread and the route handlers hold this object's address, so it must not be
  // copied.
  UpdateServer(const UpdateServer&) = delete;
  UpdateServer& operator=(const UpdateServer&) = delete;

  void route(const std::string& path, Handler handler) {
    server_.Get(path, [this, handler](const httplib::Request& request, httplib::Response& response) {
      ++requests_;
      handler(request, response);
    });
  }
  void serve(const std::string& path, std::string body, std::string type = "application/octet-stream") {
    route(path, [body, type](const httplib::Request&, httplib::Response& response) {
      response.set_content(body, type);
    });
  }

  std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // A GET for a path without a route is not in this number.
  int requests() const { return requests_; }

 private:
  httplib::Server server_;
  int port_ = 0;
  // Atomic because server threads raise it while the test's thread reads it.
  std::atomic<int> requests_{0};
  std::thread thread_;
};

}  // namespace orvanta::updater::testing
