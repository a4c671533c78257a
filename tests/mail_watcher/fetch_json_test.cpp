#include "mail_watcher/fetch_json.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "local_server.hpp"

namespace orvanta::mail_watcher {
namespace {

using testing::LocalServer;
using namespace std::chrono_literals;

net::WatcherHttpClientOptions test_options(std::chrono::milliseconds timeout = 1s) {
  net::WatcherHttpClientOptions options;
  options.user_agent = "OrvantaMailDesktop/test";
  options.total_timeout = timeout;
  options.allow_loopback_http = true;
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
  FetchOutcome fetch(const std::string& path, const net::WatcherHttpClientOptions& options = test_options()) {
    auto client = net::WatcherHttpClient::create(options);
    EXPECT_TRUE(client.ok());
    return fetch_json(*client, server_.origin(), path, "tok");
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
  EXPECT_EQ(kind_of(fetch("/slow", test_options(300ms))), Kind::failed);
}

TEST_F(FetchJsonTest, RealTwentySecondTimeoutFails) {
  server_.route("/slow", [this](const httplib::Request&, httplib::Response& response) {
    server_.hold(30s);
    response.set_content("{}", "application/json");
  });
  net::WatcherHttpClientOptions options = test_options();
  options.total_timeout = net::WatcherHttpClientOptions{}.total_timeout;
  ASSERT_EQ(options.total_timeout, 20s);
  EXPECT_EQ(kind_of(fetch("/slow", options)), Kind::failed);
}

TEST_F(FetchJsonTest, SendsTheHeadersAndDropsTrailingSlashes) {
  server_.answer("/api/mail/folders", 200, "[]");
  auto client = net::WatcherHttpClient::create(test_options());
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

TEST_F(FetchJsonTest, RedirectToAnotherOriginGoesWithoutTheToken) {
  LocalServer other;
  other.answer("/landing", 200, "{}");
  redirect(server_, "/away", 302, other.origin() + "/landing");
  EXPECT_EQ(kind_of(fetch("/away")), Kind::json);
  const auto seen = other.requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].header("Authorization"), "");
  EXPECT_EQ(seen[0].header("Accept"), "application/json");
}

TEST_F(FetchJsonTest, PlainHttpIsRefusedUnlessLoopbackHttpIsAllowed) {
  server_.answer("/json", 200, "{}");
  net::WatcherHttpClientOptions options = test_options();
  options.allow_loopback_http = false;
  EXPECT_EQ(kind_of(fetch("/json", options)), Kind::failed);
  EXPECT_TRUE(server_.requests().empty());
}

TEST_F(FetchJsonTest, BodyOverTheBoundFailsWithOrWithoutALength) {
  const std::string big = "[" + std::string(5000, '1') + "]";
  server_.answer("/sized", 200, big);
  server_.route("/chunked", [big](const httplib::Request&, httplib::Response& response) {
    response.set_chunked_content_provider("application/json", [big](size_t, httplib::DataSink& sink) {
      for (int i = 0; i < 5; ++i) sink.write(big.data(), big.size());
      sink.done();
      return true;
    });
  });
  server_.answer("/small", 200, "[1]");
  net::WatcherHttpClientOptions options = test_options();
  options.max_body_bytes = 4096;
  EXPECT_EQ(kind_of(fetch("/sized", options)), Kind::failed);
  EXPECT_EQ(kind_of(fetch("/chunked", options)), Kind::failed);
  EXPECT_EQ(kind_of(fetch("/small", options)), Kind::json);
}

}  // namespace
}  // namespace orvanta::mail_watcher
