/*
 * Checks how the client follows redirects: how many, to which URLs, and with which method, body
 * and headers. The fixture's routes send the client to the echo route, to a refused path or round
 * in a loop, and the server's record then shows which hops were really made. A second server on
 * another port acts as a foreign origin in the credentials test.
 */
#include "page_http_fixture.hpp"

namespace orvanta::net::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The body "moved" lets a test tell the redirect's own answer from that of its target.
void redirect_to(httplib::Response& response, int status, const std::string& location) {
  response.status = status;
  response.set_header("Location", location);
  response.set_content("moved", "text/plain");
}

class PageHttpRedirectTest : public PageHttpTest {
 protected:
  PageHttpRedirectTest() {
    server_.route("/moved", [](const httplib::Request&, httplib::Response& response) {
      redirect_to(response, 302, "/echo");
    });
    server_.route("/to-forbidden", [](const httplib::Request&, httplib::Response& response) {
      redirect_to(response, 302, "/forbidden");
    });
    server_.route("/forbidden", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("must not be reached", "text/plain");
    });
    server_.route("/loop", [](const httplib::Request&, httplib::Response& response) {
      redirect_to(response, 302, "/loop");
    });
    // /status/<code> answers that redirect status towards /echo.
    server_.route(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      redirect_to(response, std::stoi(request.matches[1]), "/echo");
    });
  }

  // Lists the paths in the order the server received them, across all fetches of the test so far.
  std::vector<std::string> paths() {
    std::vector<std::string> result;
    for (const auto& request : server_.requests()) result.push_back(request.path);
    return result;
  }
};

// A limit of 0 is not an error when a redirect arrives: the 302 itself becomes the result, with
// its Location, its body and the original URL.
TEST_F(PageHttpRedirectTest, LimitZeroReturnsTheRedirectAsItCame) {
  auto response = fetch({"GET", url("/moved"), {}, {}, 0, {}});
  ASSERT_TRUE(response.ok()) << response.error().message;
  EXPECT_EQ(response->status, 302);
  EXPECT_EQ(header_value(*response, "Location"), "/echo");
  EXPECT_EQ(text(response->body), "moved");
  EXPECT_EQ(response->url, url("/moved"));
  EXPECT_THAT(paths(), ElementsAre("/moved"));
}

TEST_F(PageHttpRedirectTest, FollowsRedirectsCheckingEveryHop) {
  auto response = fetch({"GET", url("/moved"), {}, {}, {}, {}});
  ASSERT_TRUE(response.ok()) << response.error().message;
  EXPECT_EQ(response->status, 200);
  EXPECT_EQ(response->url, url("/echo"));
  EXPECT_EQ(header_value(*response, "Location"), "");  // the redirect's own head is not kept
  EXPECT_THAT(paths(), ElementsAre("/moved", "/echo"));
  // The check runs for the first URL and again for the target, in the order of the requests.
  EXPECT_THAT(checked_urls(), ElementsAre(url("/moved"), url("/echo")));
}

TEST_F(PageHttpRedirectTest, RefusedHopFailsAndIsNeverContacted) {
  auto response = fetch({"GET", url("/to-forbidden"), {}, {}, {}, {}});
  ASSERT_FALSE(response.ok());
  EXPECT_THAT(response.error().message, HasSubstr("url not allowed"));
  // The server does have a /forbidden route that would answer, so its absence here comes from the
  // client's refusal and not from a missing page.
  EXPECT_THAT(paths(), ElementsAre("/to-forbidden"));
  // Shows that the hop was put to the check and turned down there, rather than failing for some
  // other reason.
  EXPECT_THAT(checked_urls(), Contains(url("/forbidden")));
}

TEST_F(PageHttpRedirectTest, TooManyRedirectsIsAnError) {
  auto by_default = fetch({"GET", url("/loop"), {}, {}, {}, {}});
  ASSERT_FALSE(by_default.ok());
  EXPECT_THAT(by_default.error().message, HasSubstr("too many redirects"));
  EXPECT_EQ(server_.requests().size(), 11u);  // the first request and ten redirects followed

  auto limited = fetch({"GET", url("/loop"), {}, {}, 2, {}});
  ASSERT_FALSE(limited.ok());
  // The record is cumulative: 11 requests from the first fetch, then 3 for a limit of 2, namely
  // the original and two followed redirects. The next redirect exceeds the limit and is not
  // requested.
  EXPECT_EQ(server_.requests().size(), 11u + 3u);
}

TEST_F(PageHttpRedirectTest, MethodAndBodyFollowTheRedirectStatus) {
  struct Case {
    int status;
    std::string method;
    std::string method_after;
    bool keeps_body;
  };
  // A 301 or 302 turns POST into GET but leaves PUT alone, 303 turns everything except HEAD into
  // GET, and 307 and 308 change nothing. The body is lost exactly when the method changes, and the
  // GET and HEAD rows have none to keep.
  const std::vector<Case> cases = {
      {301, "POST", "GET", false}, {302, "POST", "GET", false},  {303, "POST", "GET", false},
      {303, "PUT", "GET", false},  {302, "PUT", "PUT", true},    {307, "POST", "POST", true},
      {308, "PUT", "PUT", true},   {303, "HEAD", "HEAD", false}, {303, "GET", "GET", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " after " + c.method);
    const std::string body = c.method == "HEAD" || c.method == "GET" ? "" : "payload";
    shell::core::PageHttpRequest request{c.method,
                                         url("/status/" + std::to_string(c.status)),
                                         {{"Content-Type", "text/plain"}, {"X-Kept", "yes"}},
                                         bytes(body),
                                         {},
                                         {}};
    auto response = fetch(request);
    ASSERT_TRUE(response.ok()) << response.error().message;
    EXPECT_EQ(response->status, 200);
    // Each case adds two requests, the redirect and its target, so the last one recorded is the
    // followed hop.
    const auto followed = server_.requests().back();
    EXPECT_EQ(followed.path, "/echo");
    EXPECT_EQ(followed.method, c.method_after);
    EXPECT_EQ(followed.body, c.keeps_body ? body : "");
    // Content-Type goes when the method changes, as in POST to GET after 301, because the body it
    // described is gone. HEAD after 303 keeps its method and so also keeps the header, even
    // without a body. Headers unrelated to the body survive in every case.
    EXPECT_EQ(followed.has_header("Content-Type"), c.method == c.method_after);
    EXPECT_EQ(followed.header("X-Kept"), "yes");
  }
}

TEST_F(PageHttpRedirectTest, CredentialsStayWithinTheOrigin) {
  RecordingServer other;
  other.route("/echo", [](const httplib::Request&, httplib::Response& response) { response.status = 200; });
  server_.route("/to-other", [&other](const httplib::Request&, httplib::Response& response) {
    // A 307 keeps the request as it is, so headers missing at the other server were dropped for
    // the change of origin and not for a change of method.
    redirect_to(response, 307, other.origin() + "/echo");
  });
  // The fixture's own client would refuse the other server's origin, and the redirect would never
  // be followed.
  PageHttpClient client([](std::string_view) { return true; });
  // One name is in lower case, so the client has to recognise credential headers regardless of
  // case.
  const shell::core::HeaderList credentials = {{"Authorization", "Bearer secret"},
                                               {"Cookie", "session=secret"},
                                               {"proxy-authorization", "Basic c2VjcmV0"}};
  shell::core::HeaderList headers = credentials;
  headers.emplace_back("X-Kept", "yes");

  Completion same_origin;
  client.start({"GET", url("/moved"), headers, {}, {}, {}}, same_origin.callback());
  // The same-origin redirect is the control: the credentials must reach /echo here, or their
  // absence at the other server would prove nothing.
  auto same = same_origin.wait();
  ASSERT_TRUE(same.has_value() && same->ok());
  for (const auto& [name, value] : credentials)
    EXPECT_EQ(server_.requests().back().header(name), value) << name;

  Completion cross_origin;
  client.start({"GET", url("/to-other"), headers, {}, {}, {}}, cross_origin.callback());
  auto cross = cross_origin.wait();
  ASSERT_TRUE(cross.has_value() && cross->ok());
  ASSERT_EQ(other.requests().size(), 1u);
  for (const auto& [name, value] : credentials) EXPECT_FALSE(other.requests()[0].has_header(name)) << name;
  // An ordinary header still crosses, so the client removes just the credentials and not all of
  // the page's headers.
  EXPECT_EQ(other.requests()[0].header("X-Kept"), "yes");
  EXPECT_EQ((*cross)->url, other.origin() + "/echo");
}

}  // namespace
}  // namespace orvanta::net::testing
