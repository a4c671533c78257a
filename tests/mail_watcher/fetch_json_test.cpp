#include "mail_watcher/fetch_json.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "local_server.hpp"
#include "service_scope_of.hpp"

namespace orvanta::mail_watcher {
namespace {

using testing::allow_in;
using testing::LocalServer;
using testing::service_scope_of;
using namespace std::chrono_literals;

// A client whose service scope is the mail service at `scope_origins`.
net::WatcherHttpClientOptions test_options(const std::vector<std::string>& scope_origins,
                                           std::chrono::milliseconds timeout = 1s) {
  net::WatcherHttpClientOptions options;
  options.user_agent = "OrvantaMailDesktop/test";
  options.total_timeout = timeout;
  options.allow = allow_in(service_scope_of(scope_origins));
  return options;
}

void redirect(LocalServer& server, const std::string& target, int status, const std::string& location) {
  server.route(target, [status, location](const httplib::Request&, httplib::Response& response) {
    response.status = status;
    if (!location.empty()) response.set_header("Location", location);
  });
}

enum class Kind { json, unauthorized, failed };

Kind kind_of(const FetchOutcome& outcome) {
  if (std::holds_alternative<FetchJson>(outcome)) return Kind::json;
  if (std::holds_alternative<FetchUnauthorized>(outcome)) return Kind::unauthorized;
  return Kind::failed;
}

class FetchJsonTest : public ::testing::Test {
 protected:
  net::WatcherHttpClientOptions options(std::chrono::milliseconds timeout = 1s) const {
    return test_options({server_.origin()}, timeout);
  }
  FetchOutcome fetch(const std::string& path) { return fetch(path, options()); }
  FetchOutcome fetch(const std::string& path, const net::WatcherHttpClientOptions& with) {
    return fetch_from(server_.origin(), path, with);
  }
  FetchOutcome fetch_from(const std::string& base_url, const std::string& path,
                          const net::WatcherHttpClientOptions& with) {
    auto client = net::WatcherHttpClient::create(with);
    EXPECT_TRUE(client.ok());
    return fetch_json(*client, base_url, path, "tok");
  }

  LocalServer server_;
};

struct Classification {
  const char* path;
  Kind kind;
};

TEST_F(FetchJsonTest, ClassifiesEveryKindOfAnswer) {
  server_.answer("/json", 200, R"({"a":[1,2]})");
  server_.answer("/null", 200, "null");
  server_.answer("/html", 200, "<html><body>Sign in</body></html>", "text/html");
  server_.answer("/empty", 200, "");
  server_.answer("/json-as-text", 200, "[1]", "text/plain");
  server_.answer("/unauthorized", 401, R"({"error":"expired"})");
  redirect(server_, "/found", 302, "/json");
  redirect(server_, "/found-nowhere", 302, "");
  redirect(server_, "/not-modified", 304, "");
  server_.answer("/forbidden", 403, R"({"error":"no"})");
  server_.answer("/error", 500, R"({"error":"boom"})");
  server_.answer("/deep", 200, std::string(100000, '[') + std::string(100000, ']'));
  for (int hop = 0; hop < 11; ++hop) {
    redirect(server_, "/hop/" + std::to_string(hop), 307, "/hop/" + std::to_string(hop + 1));
  }
  server_.answer("/hop/11", 200, "{}");
  redirect(server_, "/to-plain-http", 302, "http://192.0.2.1/api");

  const Classification table[] = {
      {"/json", Kind::json},
      {"/null", Kind::json},
      {"/html", Kind::failed},
      {"/empty", Kind::failed},
      {"/json-as-text", Kind::json},
      {"/unauthorized", Kind::unauthorized},
      {"/found", Kind::json},
      {"/found-nowhere", Kind::unauthorized},
      {"/not-modified", Kind::unauthorized},
      {"/forbidden", Kind::failed},
      {"/error", Kind::failed},
      {"/missing", Kind::failed},
      {"/deep", Kind::failed},
      {"/hop/1", Kind::json},    // ten redirects in a row are followed
      {"/hop/0", Kind::failed},  // the eleventh is not
      {"/to-plain-http", Kind::failed},
  };
  for (const auto& row : table) {
    EXPECT_EQ(kind_of(fetch(row.path)), row.kind) << row.path;
  }
  EXPECT_EQ(std::get<FetchJson>(fetch("/json")).value, nlohmann::json::parse(R"({"a":[1,2]})"));
  EXPECT_TRUE(std::get<FetchJson>(fetch("/null")).value.is_null());
}

TEST_F(FetchJsonTest, AnswerLongerThanTheTimeoutFails) {
  server_.route("/slow", [this](const httplib::Request&, httplib::Response& response) {
    server_.hold(10s);
    response.set_content("{}", "application/json");
  });
  EXPECT_EQ(kind_of(fetch("/slow", options(300ms))), Kind::failed);
}

TEST_F(FetchJsonTest, RealTwentySecondTimeoutFails) {
  server_.route("/slow", [this](const httplib::Request&, httplib::Response& response) {
    server_.hold(30s);
    response.set_content("{}", "application/json");
  });
  net::WatcherHttpClientOptions real = options();
  real.total_timeout = net::WatcherHttpClientOptions{}.total_timeout;
  ASSERT_EQ(real.total_timeout, 20s);
  EXPECT_EQ(kind_of(fetch("/slow", real)), Kind::failed);
}

TEST_F(FetchJsonTest, SendsTheHeadersAndDropsTrailingSlashes) {
  server_.answer("/api/mail/folders", 200, "[]");
  auto client = net::WatcherHttpClient::create(options());
  ASSERT_TRUE(client.ok());
  for (const std::string suffix : {"", "/", "///"}) {
    EXPECT_EQ(kind_of(fetch_json(*client, server_.origin() + suffix, "/api/mail/folders", "secret-token")),
              Kind::json);
  }
  const auto seen = server_.requests();
  ASSERT_EQ(seen.size(), 3u);
  for (const auto& request : seen) {
    EXPECT_EQ(request.target, "/api/mail/folders");
    EXPECT_EQ(request.header("Accept"), "application/json");
    EXPECT_EQ(request.header("Authorization"), "Bearer secret-token");
    EXPECT_EQ(request.header("User-Agent"), "OrvantaMailDesktop/test");
  }
}

TEST_F(FetchJsonTest, RedirectToAnotherOriginOfTheScopeGoesWithoutTheToken) {
  LocalServer other;
  other.answer("/landing", 200, "{}");
  redirect(server_, "/away", 302, other.origin() + "/landing");
  EXPECT_EQ(kind_of(fetch("/away", test_options({server_.origin(), other.origin()}))), Kind::json);
  const auto seen = other.requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].header("Authorization"), "");
  EXPECT_EQ(seen[0].header("Accept"), "application/json");
}

// The token goes only where the mail service's HTTP scope allows, first URL and every redirect hop
// alike: anything else is refused before a connection is made.
TEST_F(FetchJsonTest, RequestsStayInTheServiceScope) {
  LocalServer other;  // the same host on another port
  other.answer("/api", 200, "{}");
  server_.answer("/api", 200, "{}");
  const std::string port = std::to_string(server_.port());
  const std::string other_port = std::to_string(other.port());
  redirect(server_, "/to-same-origin", 302, server_.origin() + "/api");
  redirect(server_, "/to-other-port", 302, other.origin() + "/api");
  redirect(server_, "/to-other-host", 307, "http://localhost:" + port + "/api");
  redirect(server_, "/to-https", 308, "https://127.0.0.1:" + port + "/api");
  redirect(server_, "/to-user-info", 302, "http://user:secret@127.0.0.1:" + port + "/api");
  redirect(server_, "/hop-then-away", 302, "/to-other-port");

  struct Row {
    std::string base_url;
    std::string path;
    Kind kind;
    std::vector<std::string> served;  // what the service saw, in order
  };
  const Row table[] = {
      {server_.origin(), "/api", Kind::json, {"/api"}},
      {server_.origin() + "/", "/api", Kind::json, {"/api"}},
      {other.origin(), "/api", Kind::failed, {}},
      {"http://localhost:" + port, "/api", Kind::failed, {}},  // the same server under another name
      {"https://127.0.0.1:" + port, "/api", Kind::failed, {}},
      {"http://user:secret@127.0.0.1:" + port, "/api", Kind::failed, {}},
      {"http://127.0.0.1:" + port + "@localhost:" + other_port, "/api", Kind::failed, {}},
      {"http://localhost:" + other_port + "\\@127.0.0.1:" + port, "/api", Kind::failed, {}},
      {"http://localhost:" + other_port + "/http://127.0.0.1:" + port, "/api", Kind::failed, {}},
      {"http://localhost:" + other_port + "?http://127.0.0.1:" + port, "/api", Kind::failed, {}},
      {"//127.0.0.1:" + port, "/api", Kind::failed, {}},
      {server_.origin(), "/to-same-origin", Kind::json, {"/to-same-origin", "/api"}},
      {server_.origin(), "/to-other-port", Kind::failed, {"/to-other-port"}},
      {server_.origin(), "/to-other-host", Kind::failed, {"/to-other-host"}},
      {server_.origin(), "/to-https", Kind::failed, {"/to-https"}},
      {server_.origin(), "/to-user-info", Kind::failed, {"/to-user-info"}},
      {server_.origin(), "/hop-then-away", Kind::failed, {"/hop-then-away", "/to-other-port"}},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.base_url + " " + row.path);
    server_.clear_requests();
    EXPECT_EQ(kind_of(fetch_from(row.base_url, row.path, options())), row.kind);
    EXPECT_EQ(server_.targets(), row.served);
    EXPECT_TRUE(other.requests().empty());
  }
  // A client without a scope requests nothing.
  net::WatcherHttpClientOptions unscoped = options();
  unscoped.allow = nullptr;
  server_.clear_requests();
  EXPECT_EQ(kind_of(fetch("/api", unscoped)), Kind::failed);
  EXPECT_TRUE(server_.requests().empty());
}

constexpr std::size_t kChunk = 1000;

// A JSON array of exactly `bytes` bytes: "[1,1,...,1]".
std::string json_array_of(std::size_t bytes) {
  std::string text = "[1";
  while (text.size() + 3 <= bytes) text += ",1";
  if (text.size() + 2 == bytes) text += " ";
  text += "]";
  EXPECT_EQ(text.size(), bytes);
  return text;
}

// The bound alone decides: every body here is valid JSON, sent whole with its length or streamed in
// chunks without one.
TEST_F(FetchJsonTest, BodyOverTheBoundFailsWithOrWithoutALength) {
  constexpr std::size_t kBound = 4096;
  struct Row {
    std::size_t bytes;
    Kind kind;
  };
  const Row table[] = {
      {kBound - 1, Kind::json}, {kBound, Kind::json}, {kBound + 1, Kind::failed}, {5 * kBound, Kind::failed}};
  net::WatcherHttpClientOptions bounded = options();
  bounded.max_body_bytes = kBound;
  for (const auto& row : table) {
    SCOPED_TRACE(row.bytes);
    const std::string body = json_array_of(row.bytes);
    ASSERT_TRUE(nlohmann::json::accept(body));
    server_.answer("/sized", 200, body);
    server_.route("/chunked", [body](const httplib::Request&, httplib::Response& response) {
      response.set_chunked_content_provider("application/json", [body](size_t, httplib::DataSink& sink) {
        for (std::size_t at = 0; at < body.size(); at += kChunk) {
          sink.write(body.data() + at, std::min(kChunk, body.size() - at));
        }
        sink.done();
        return true;
      });
    });
    EXPECT_EQ(kind_of(fetch("/sized", bounded)), row.kind);
    EXPECT_EQ(kind_of(fetch("/chunked", bounded)), row.kind);
  }
}

}  // namespace
}  // namespace orvanta::mail_watcher
