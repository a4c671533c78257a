/*
 * Checks how parse_url splits a URL and how a UrlScope, built from patterns under an OriginRule,
 * decides whether a URL is inside it. The scope tests mostly ask about URLs that differ from a
 * pattern in one part, such as host, port, scheme or user info. Patterns that must not build a
 * scope are tested on from_patterns directly, since make_scope counts a failure to build as a test
 * failure.
 */
#include "shell/core/url_scope.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/core/url.hpp"

namespace orvanta::shell::core {
namespace {

UrlScope make_scope(const std::vector<std::string>& patterns, OriginRule rule = OriginRule::https_only) {
  auto scope = UrlScope::from_patterns(patterns, rule);
  EXPECT_TRUE(scope.ok()) << (scope.ok() ? "" : scope.error().message);
  // A scope that could not be built has already failed the test above; the empty one returned here
  // only lets the caller run on without touching a missing value.
  return scope.ok() ? std::move(scope).value() : UrlScope{};
}

TEST(ParseUrl, SplitsAndNormalizes) {
  // Scheme and host come back in lower case, and the fragment "top" ends up in neither path nor
  // query.
  const auto url = parse_url("HTTPS://Mail.Example.TEST:8443/api/x?y=1#top");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->scheme, "https");
  EXPECT_EQ(url->host, "mail.example.test");
  EXPECT_EQ(url->port, 8443);
  EXPECT_EQ(url->path, "/api/x");
  EXPECT_EQ(url->query, "y=1");
  EXPECT_FALSE(url->has_userinfo);

  // With no port written, the scheme supplies it.
  EXPECT_EQ(parse_url("http://h")->port, 80);
  EXPECT_EQ(parse_url("https://h")->port, 443);
  EXPECT_TRUE(parse_url("https://a@h/")->has_userinfo);
  // The brackets stay part of the host, so the colons inside them are not taken for the start of
  // the port.
  EXPECT_EQ(parse_url("https://[::1]:9/")->host, "[::1]");
  // Without "//" there is no authority, and all that follows the scheme's colon is the path, the
  // "@" included.
  const auto mail = parse_url("mailto:someone@example.test");
  ASSERT_TRUE(mail);
  EXPECT_FALSE(mail->has_authority);
  EXPECT_EQ(mail->path, "someone@example.test");
}

TEST(ParseUrl, RefusesWhatCouldBeReadTwoWays) {
  // With a backslash before the "@", one reader may see the host h and another evil.test, so the
  // text is refused instead of picking one. 99999 is beyond the highest port, 65535.
  for (const char* text :
       {"", "no-scheme", "1http://h", "https://", "https:h", "https://h:", "https://h:99999", "https://h:8x",
        "https://h\\@evil.test/", "https://h /", "https://h%2e/", "https://[::1/", "https://\x7f/"}) {
    EXPECT_FALSE(parse_url(text)) << text;
  }
}

TEST(UrlScope, ServiceOriginAllowsEveryPathOnItOnly) {
  const auto scope = make_scope({"https://mail.example.test", "https://mail.example.test/**"});
  // Letter case in the host, an explicit 443, a query and a fragment do not take a URL off the
  // origin.
  for (const char* url : {"https://mail.example.test", "https://mail.example.test/",
                          "https://mail.example.test/api/x?y", "https://MAIL.example.test/api",
                          "https://mail.example.test:443/api", "https://mail.example.test/a#frag"}) {
    EXPECT_TRUE(scope.allows(url)) << url;
  }
  // The first two begin with the very text of the allowed origin, yet their host is another one,
  // so comparing prefixes would let them through. User info is refused even where the host
  // matches.
  for (const char* url : {"https://mail.example.test.evil.test/", "https://mail.example.test@evil.test/",
                          "https://user@mail.example.test/", "http://mail.example.test/",
                          "https://mail.example.test:8443/", "https://evil.test/mail.example.test/",
                          "file:///etc/passwd", "javascript:alert(1)", "not a url", ""}) {
    EXPECT_FALSE(scope.allows(url)) << url;
  }
}

TEST(UrlScope, BareOriginIsTheRootOnly) {
  const auto scope = make_scope({"https://mail.example.test:8443"});
  EXPECT_TRUE(scope.allows("https://mail.example.test:8443/"));
  EXPECT_FALSE(scope.allows("https://mail.example.test:8443/api"));
  // No port means 443 here, which is not the pattern's 8443.
  EXPECT_FALSE(scope.allows("https://mail.example.test/"));
}

TEST(UrlScope, SchemePatterns) {
  const auto scope = make_scope({"mailto:*", "tel:*", "http://*", "https://*"});
  for (const char* url :
       {"mailto:a@example.test", "tel:+4912345", "http://example.test/x", "https://a.test"}) {
    EXPECT_TRUE(scope.allows(url)) << url;
  }
  for (const char* url : {"file:///home/user/x", "javascript:alert(1)", "ms-settings:notifications",
                          "orvanta://localhost/", "data:text/html,x", "https://user@evil.test/"}) {
    EXPECT_FALSE(scope.allows(url)) << url;
  }
}

TEST(UrlScope, PlainHttpOriginsOnlyOnLoopbackInDevelopment) {
  // The strict rule refuses plain http even on loopback, and the looser one below still refuses it
  // for other hosts.
  EXPECT_FALSE(UrlScope::from_patterns({"http://127.0.0.1:8731"}, OriginRule::https_only).ok());
  EXPECT_FALSE(UrlScope::from_patterns({"http://example.test"}, OriginRule::https_or_loopback_http).ok());
  const auto scope = make_scope({"http://127.0.0.1:8731/**"}, OriginRule::https_or_loopback_http);
  EXPECT_TRUE(scope.allows("http://127.0.0.1:8731/api/folders"));
  EXPECT_FALSE(scope.allows("http://127.0.0.1:8732/api/folders"));
  EXPECT_FALSE(scope.allows("http://localhost:8731/api/folders"));
}

TEST(UrlScope, RefusesMalformedPatterns) {
  for (const char* pattern :
       {"https://mail.example.test/api", "https://a@mail.example.test", "mail.example.test",
        "https://mail.example.test/*", "1x:*", "a:b:*", "https://mail.example.test?x"}) {
    // The looser rule is used so that a refusal is due to the pattern's form, not to the stricter
    // rule.
    EXPECT_FALSE(UrlScope::from_patterns({pattern}, OriginRule::https_or_loopback_http).ok()) << pattern;
  }
}

}  // namespace
}  // namespace orvanta::shell::core
