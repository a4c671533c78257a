/*
 * Runs PageHttpClient against a local recording server and compares what the client reports with
 * what the server received. Most tests call the fixture's blocking fetch; those about cancelling,
 * concurrency and destruction call start themselves, so that they can act while a transfer is in
 * progress. Requests that must be refused are checked from both sides: the caller gets an error
 * and the server's record stays empty. The connect time-out needs a peer that never answers, which
 * a raw listening socket with a full queue provides.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>

#include "page_http_fixture.hpp"

namespace orvanta::net::testing {
namespace {

using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;

// Leaves the redirect limit and the connect time-out, the last two members, unset so that the
// client's own defaults apply.
shell::core::PageHttpRequest get(std::string url) { return {"GET", std::move(url), {}, {}, {}, {}}; }

TEST_F(PageHttpTest, SendsMethodHeadersAndBinaryBody) {
  // The length is given because a plain C string would end at the first NUL and leave only "a".
  // The eight bytes also include 0xff and a CRLF, so any text conversion on the way would show.
  const std::string body("a\0b\0\xff\r\nc", 8);
  shell::core::PageHttpRequest request{"POST", url("/echo"), {{"X-Custom", "one two"}}, bytes(body), {}, {}};
  auto response = fetch(request);
  ASSERT_TRUE(response.ok()) << response.error().message;
  EXPECT_EQ(text(response->body), body);

  const auto requests = server_.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].body, body);
  EXPECT_EQ(requests[0].header("X-Custom"), "one two");
  // The bytes are not declared a form, and nothing waits for a 100 Continue.
  EXPECT_FALSE(requests[0].has_header("Content-Type"));
  EXPECT_FALSE(requests[0].has_header("Expect"));
}

TEST_F(PageHttpTest, PageHeadersReplaceLibraryDefaults) {
  shell::core::PageHttpRequest request{
      "POST",
      url("/echo"),
      {{"Content-Type", "application/json"}, {"Accept-Encoding", "identity"}, {"Accept", "x/y"}},
      bytes("{}"),
      {},
      {}};
  ASSERT_TRUE(fetch(request).ok());
  const auto recorded = server_.requests().at(0);
  // A count of one shows that the page's header took the place of the default; if it had been
  // added beside it, the server would have recorded two.
  EXPECT_EQ(recorded.headers.count("Content-Type"), 1u);
  EXPECT_EQ(recorded.header("Content-Type"), "application/json");
  EXPECT_EQ(recorded.headers.count("Accept-Encoding"), 1u);
  EXPECT_EQ(recorded.header("Accept-Encoding"), "identity");
  EXPECT_EQ(recorded.header("Accept"), "x/y");
}

TEST_F(PageHttpTest, EachMethodArrivesWithItsBody) {
  struct Case {
    std::string method;
    std::string body;
  };
  for (const Case& c : {Case{"GET", ""}, Case{"POST", ""}, Case{"PUT", "put"}, Case{"PATCH", "patch"},
                        Case{"DELETE", ""}, Case{"DELETE", "gone"}, Case{"OPTIONS", ""}, Case{"HEAD", ""}}) {
    SCOPED_TRACE(c.method + " '" + c.body + "'");
    // The server's record grows across the cases, so each case compares with the size just before
    // its own fetch. Exactly one more request also rules out a silent retry.
    const auto before = server_.requests().size();
    auto response = fetch({c.method, url("/echo"), {}, bytes(c.body), {}, {}});
    ASSERT_TRUE(response.ok()) << response.error().message;
    EXPECT_EQ(response->status, 200);
    // This header is the only sign of the method in a HEAD answer, which carries no body.
    EXPECT_EQ(header_value(*response, "X-Method"), c.method);
    const auto requests = server_.requests();
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_EQ(requests.back().method, c.method);
    EXPECT_EQ(requests.back().body, c.body);
  }
}

TEST_F(PageHttpTest, ReturnsStatusReasonAndFinalHopHeadersInOrder) {
  server_.route("/teapot", [](const httplib::Request&, httplib::Response& response) {
    response.status = 418;
    response.set_header("X-A", "1");
    response.set_header("X-B", "2");
    response.set_header("X-B", "3");
    response.set_content("short and stout", "text/plain");
  });
  auto response = fetch(get(url("/teapot")));
  ASSERT_TRUE(response.ok()) << response.error().message;
  EXPECT_EQ(response->status, 418);
  EXPECT_EQ(response->status_text, "I'm a teapot");
  EXPECT_EQ(response->url, url("/teapot"));
  EXPECT_EQ(text(response->body), "short and stout");

  std::vector<std::pair<std::string, std::string>> ours;
  for (const auto& header : response->headers) {
    // Keeps only headers that start with "X-", since the server adds others of its own that would
    // disturb the exact order check.
    if (header.first.rfind("X-", 0) == 0) ours.push_back(header);
  }
  EXPECT_THAT(ours, ElementsAre(Pair("X-A", "1"), Pair("X-B", "2"), Pair("X-B", "3")));
  EXPECT_EQ(header_value(*response, "Content-Type"), "text/plain");
}

TEST_F(PageHttpTest, RefusedUrlsFailWithoutAnyRequest) {
  // The first URL has the right origin but a refused path, the second another host and port, and
  // the last two a scheme other than HTTP. The fixture's check turns down all four.
  for (const std::string& refused :
       {url("/forbidden"), std::string("http://127.0.0.2:1/echo"), std::string("ftp://127.0.0.1/echo"),
        std::string("file:///etc/passwd")}) {
    SCOPED_TRACE(refused);
    auto response = fetch(get(refused));
    ASSERT_FALSE(response.ok());
    EXPECT_THAT(response.error().message, HasSubstr("url not allowed"));
  }
  server_.route("/forbidden",
                [](const httplib::Request&, httplib::Response& response) { response.status = 200; });
  EXPECT_THAT(server_.requests(), IsEmpty());
}

TEST_F(PageHttpTest, MalformedRequestsFailWithoutAnyRequest) {
  struct Case {
    std::string what;
    shell::core::PageHttpRequest request;
  };
  // Each case breaks one rule in a request aimed at the permitted echo URL, so the URL check
  // cannot be what refuses it. In the NUL case the literal is split so that the escape does not
  // absorb the digit 2 as octal, and the length 3 keeps the NUL in the value.
  const std::vector<Case> cases = {
      {"empty method", {"", url("/echo"), {}, {}, {}, {}}},
      {"method with a blank", {"GE T", url("/echo"), {}, {}, {}, {}}},
      {"method with a digit", {"G3T", url("/echo"), {}, {}, {}, {}}},
      {"method with CRLF", {"GET\r\n", url("/echo"), {}, {}, {}, {}}},
      {"header value with CRLF", {"GET", url("/echo"), {{"X-A", "1\r\nX-Injected: 1"}}, {}, {}, {}}},
      {"header value with LF", {"GET", url("/echo"), {{"X-A", "1\nX-Injected: 1"}}, {}, {}, {}}},
      {"header value with NUL",
       {"GET",
        url("/echo"),
        {{"X-A", std::string("1\0"
                             "2",
                             3)}},
        {},
        {},
        {}}},
      {"header name with a blank", {"GET", url("/echo"), {{"X A", "1"}}, {}, {}, {}}},
      {"header name with a colon", {"GET", url("/echo"), {{"X:A", "1"}}, {}, {}, {}}},
      {"empty header name", {"GET", url("/echo"), {{"", "1"}}, {}, {}, {}}},
      {"Host header", {"GET", url("/echo"), {{"host", "elsewhere.example"}}, {}, {}, {}}},
      {"Content-Length header", {"POST", url("/echo"), {{"Content-Length", "1"}}, bytes("abc"), {}, {}}},
      {"Transfer-Encoding header", {"POST", url("/echo"), {{"Transfer-Encoding", "chunked"}}, {}, {}, {}}},
      {"GET with a body", {"GET", url("/echo"), {}, bytes("x"), {}, {}}},
      {"negative redirect limit", {"GET", url("/echo"), {}, {}, -1, {}}},
      {"negative connect time-out", {"GET", url("/echo"), {}, {}, {}, -5L}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A request that merely hung could not pass as refused, because fetch records a test failure
    // of its own when the wait runs out.
    EXPECT_FALSE(fetch(c.request).ok());
  }
  EXPECT_THAT(server_.requests(), IsEmpty());
}

TEST_F(PageHttpTest, CancelEndsASlowAnswerAtOnce) {
  server_.route("/slow", [this](const httplib::Request&, httplib::Response& response) {
    server_.wait_before_answering();
    response.set_content("late", "text/plain");
  });
  Completion completion;
  const RequestId id = client_->start(get(url("/slow")), completion.callback());
  // Cancelling only after the request has reached the server makes sure that a running transfer is
  // ended, not one still waiting to start.
  ASSERT_TRUE(server_.wait_for_requests(1));
  client_->cancel(id);
  // Well before the server's 60 s delay ends.
  auto result = completion.wait(std::chrono::seconds(30));
  ASSERT_TRUE(result.has_value());
  ASSERT_FALSE(result->ok());
  EXPECT_EQ(result->error().message, "request cancelled");
  client_->cancel(id);  // already ended: ignored
  // An id that start did not return in this test must be ignored too.
  client_->cancel(12345);
}

// The result is taken before the cancel, so the request has surely ended by then and its id is
// stale.
TEST_F(PageHttpTest, CancelAfterCompletionChangesNothing) {
  Completion completion;
  const RequestId id = client_->start(get(url("/echo")), completion.callback());
  auto result = completion.wait();
  ASSERT_TRUE(result.has_value());
  client_->cancel(id);
  EXPECT_TRUE(result->ok());
  // The client still works after a late cancel.
  EXPECT_TRUE(fetch(get(url("/echo"))).ok());
}

// A listening socket whose accept queue is full: further connection attempts stay unanswered.
class UnansweredListener {
 public:
  UnansweredListener() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port asks the kernel for a free one; getsockname then reads back which port it
    // chose.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // If any step fails, full_ stays false and the test stops at its own assertion instead of
    // measuring a connection that was never set up.
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener_, 0) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      return;
    }
    port_ = ntohs(address.sin_port);
    // Connects until one attempt gets no answer. A backlog of 0 still admits a connection or so,
    // and the number depends on the kernel, so the loop probes for it and gives up after 64
    // attempts.
    for (int attempt = 0; attempt < 64 && !full_; ++attempt) {
      const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      // The sockets stay open until the destructor, since each accepted one has to go on occupying
      // its place in the queue.
      clients_.push_back(fd);
      connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
      // A non-blocking connect reports its outcome by making the socket writable. A poll result of
      // 0 means that neither success nor failure arrived in time, which is the state the test
      // needs.
      pollfd waiting{fd, POLLOUT, 0};
      full_ = poll(&waiting, 1, 200) == 0;  // this attempt got no answer within 200 ms
    }
  }
  ~UnansweredListener() {
    for (int fd : clients_) close(fd);
    if (listener_ >= 0) close(listener_);
  }
  // A copy would close the same descriptors a second time.
  UnansweredListener(const UnansweredListener&) = delete;
  UnansweredListener& operator=(const UnansweredListener&) = delete;

  bool full() const { return full_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/echo"; }

 private:
  int listener_ = -1;
  int port_ = 0;
  bool full_ = false;
  std::vector<int> clients_;
};

TEST(PageHttpConnectTimeout, FailsWhenTheConnectionIsNeverAccepted) {
  UnansweredListener listener;
  ASSERT_TRUE(listener.full()) << "could not fill the accept queue";
  // Uses its own client that allows every URL, because the fixture's check accepts only the
  // recording server's origin.
  PageHttpClient client([](std::string_view) { return true; });
  Completion completion;
  // The 200 ms connect time-out is far below the 20 s that wait allows, so an expired wait means
  // that the time-out did not work.
  client.start({"GET", listener.url(), {}, {}, {}, 200L}, completion.callback());
  auto result = completion.wait();
  ASSERT_TRUE(result.has_value());
  ASSERT_FALSE(result->ok());
  // Only a fragment is matched, which leaves the exact wording of the error open.
  EXPECT_THAT(result->error().message, ContainsRegex("[Tt]ime"));
}

class PageHttpLimitsTest : public PageHttpTest {
 protected:
  // Caps both request and response bodies at 1000 bytes, small enough to test either side of the
  // boundary cheaply.
  PageHttpLimitsTest() : PageHttpTest(PageHttpLimits{1000, 1000, 10}) {
    server_.route("/bytes", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(std::string(std::stoul(request.get_param_value("n")), 'x'), "text/plain");
    });
  }
};

// The cap is inclusive: 1000 bytes pass and 1001 fail. The third size, 500 times the cap, checks
// that a body far beyond it ends in the same error.
TEST_F(PageHttpLimitsTest, ResponseBodyOverTheCapIsAnError) {
  auto at_cap = fetch(get(url("/bytes?n=1000")));
  ASSERT_TRUE(at_cap.ok()) << at_cap.error().message;
  EXPECT_EQ(at_cap->body.size(), 1000u);

  auto over = fetch(get(url("/bytes?n=1001")));
  ASSERT_FALSE(over.ok());
  EXPECT_THAT(over.error().message, HasSubstr("too large"));
  auto far_over = fetch(get(url("/bytes?n=500000")));
  ASSERT_FALSE(far_over.ok());
  EXPECT_THAT(far_over.error().message, HasSubstr("too large"));
}

TEST_F(PageHttpLimitsTest, RequestBodyOverTheCapIsRefusedUnsent) {
  auto over = fetch({"POST", url("/echo"), {}, std::vector<std::uint8_t>(1001, 'y'), {}, {}});
  ASSERT_FALSE(over.ok());
  EXPECT_THAT(over.error().message, HasSubstr("too large"));
  // This must come before the second fetch, which does reach the server. It also ensures that
  // at(0) below is the request at the cap.
  EXPECT_THAT(server_.requests(), IsEmpty());

  auto at_cap = fetch({"POST", url("/echo"), {}, std::vector<std::uint8_t>(1000, 'y'), {}, {}});
  ASSERT_TRUE(at_cap.ok()) << at_cap.error().message;
  EXPECT_EQ(server_.requests().at(0).body.size(), 1000u);
}

TEST_F(PageHttpTest, ManyConcurrentRequestsAllComplete) {
  constexpr int kCount = 40;
  // Sized once and never grown, because each callback holds a pointer to its Completion and a
  // reallocation would leave it dangling.
  std::vector<Completion> completions(kCount);
  for (int i = 0; i < kCount; ++i) {
    client_->start({"POST", url("/echo"), {}, bytes("body " + std::to_string(i)), {}, {}},
                   completions[static_cast<std::size_t>(i)].callback());
  }
  for (int i = 0; i < kCount; ++i) {
    auto result = completions[static_cast<std::size_t>(i)].wait();
    ASSERT_TRUE(result.has_value()) << i;
    ASSERT_TRUE(result->ok()) << result->error().message;
    // Every request carries its own number, so an answer delivered to the wrong callback shows up
    // here even if all of them succeed.
    EXPECT_EQ(text((*result)->body), "body " + std::to_string(i));
  }
  EXPECT_EQ(server_.requests().size(), static_cast<std::size_t>(kCount));
}

TEST_F(PageHttpTest, DestroyingTheClientCancelsEveryTransferBeforeReturning) {
  server_.route("/slow", [this](const httplib::Request&, httplib::Response& response) {
    server_.wait_before_answering();
    response.set_content("late", "text/plain");
  });
  constexpr int kCount = 5;
  // Atomic because the callbacks run on the client's worker thread while the test thread reads the
  // counts.
  std::atomic<int> calls{0};
  std::atomic<int> cancelled{0};
  for (int i = 0; i < kCount; ++i) {
    client_->start(get(url("/slow")), [&](Result<PageHttpResponse> result) {
      ++calls;
      if (!result.ok() && result.error().message == "request cancelled") ++cancelled;
    });
  }
  // All five must have reached the server first; otherwise some might be cancelled before their
  // transfer had begun.
  ASSERT_TRUE(server_.wait_for_requests(kCount));
  // One more that the worker may not even have picked up yet.
  client_->start(get(url("/echo")), [&](Result<PageHttpResponse>) { ++calls; });
  // The counts are read straight afterwards with no further wait, so the destructor has to deliver
  // every outstanding callback before it returns.
  client_.reset();
  // The sixth request may finish or be cancelled, depending on timing. It therefore counts only
  // towards the calls: 5 cancelled, 6 called back.
  EXPECT_EQ(cancelled.load(), kCount);
  EXPECT_EQ(calls.load(), kCount + 1);
}

}  // namespace
}  // namespace orvanta::net::testing
