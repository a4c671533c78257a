#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <map>

#include "page_http_fixture.hpp"

namespace orvanta::net::testing {
namespace {

// A server on 127.0.0.1 that answers GET and keeps the connection open, and that reads a whole
// request of any other method, body included, then resets the connection without an answer: the
// moment at which a transport cannot tell whether the service acted on the request. It counts every
// request that arrived, by method. It listens from its constructor on.
class ResettingServer {
 public:
  ResettingServer() {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 || pipe(wake_) != 0) {
      throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }

  ~ResettingServer() {
    (void)!write(wake_[1], "x", 1);
    thread_.join();
    for (const auto& [fd, buffer] : connections_) close(fd);
    close(listener_);
    close(wake_[0]);
    close(wake_[1]);
  }

  std::string url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
  }

  int arrivals(const std::string& method) const {
    const std::lock_guard lock(mutex_);
    const auto found = arrivals_.find(method);
    return found == arrivals_.end() ? 0 : found->second;
  }

 private:
  void serve() {
    for (;;) {
      std::vector<pollfd> watched{{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
      for (const auto& [fd, buffer] : connections_) watched.push_back({fd, POLLIN, 0});
      if (poll(watched.data(), watched.size(), -1) < 0) continue;
      if (watched[0].revents != 0) return;
      if (watched[1].revents & POLLIN) {
        const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) connections_[connection];
      }
      for (std::size_t i = 2; i < watched.size(); ++i) {
        if (watched[i].revents != 0) read_from(watched[i].fd);
      }
    }
  }

  void read_from(int fd) {
    char chunk[4096];
    const ssize_t got = read(fd, chunk, sizeof(chunk));
    if (got <= 0) {
      close(fd);
      connections_.erase(fd);
      return;
    }
    std::string& buffer = connections_[fd];
    buffer.append(chunk, static_cast<std::size_t>(got));
    for (;;) {
      const auto head_end = buffer.find("\r\n\r\n");
      if (head_end == std::string::npos) return;
      const std::string head = buffer.substr(0, head_end);
      std::size_t body_length = 0;
      std::string lowered = head;
      std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                     [](unsigned char c) { return std::tolower(c); });
      if (const auto field = lowered.find("\r\ncontent-length:"); field != std::string::npos) {
        body_length = std::stoul(head.substr(field + 17));
      }
      if (buffer.size() < head_end + 4 + body_length) return;
      const std::string method = head.substr(0, head.find(' '));
      buffer.erase(0, head_end + 4 + body_length);
      {
        const std::lock_guard lock(mutex_);
        ++arrivals_[method];
      }
      if (method != "GET") {
        const linger reset{1, 0};  // close with a reset, as a dying peer or proxy does
        setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
        close(fd);
        connections_.erase(fd);
        return;
      }
      constexpr std::string_view kAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
      (void)!write(fd, kAnswer.data(), kAnswer.size());
    }
  }

  int listener_ = -1;
  int wake_[2] = {-1, -1};
  int port_ = 0;
  std::map<int, std::string> connections_;  // the server thread's alone
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, int> arrivals_;
};

Result<PageHttpResponse> fetch(PageHttpClient& client, shell::core::PageHttpRequest request) {
  Completion completion;
  client.start(std::move(request), completion.callback());
  auto result = completion.wait();
  if (!result) return Error{"did not complete"};
  return std::move(*result);
}

// A request that changes something reaches the service once, even when the connection it went on
// dies before the answer: the page decides whether to try again, not the transport. First a GET
// leaves a kept-alive connection that a later request could reuse.
TEST(PageHttpResend, ARequestThatChangesSomethingIsNeverSentTwice) {
  for (const std::string method : {"POST", "PATCH"}) {
    ResettingServer server;
    PageHttpClient client([](std::string_view) { return true; }, PageHttpLimits{});
    ASSERT_TRUE(fetch(client, {"GET", server.url("/folders"), {}, {}, {}, {}}).ok());
    const auto sent =
        fetch(client, {method, server.url("/send"), {}, bytes(R"({"to":"a@example.test"})"), {}, {}});
    EXPECT_FALSE(sent.ok()) << method;
    EXPECT_EQ(server.arrivals(method), 1) << method;
  }
}

}  // namespace
}  // namespace orvanta::net::testing
