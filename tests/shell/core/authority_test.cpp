/*
 * Checks which commands a page may run, and with which URLs. A grant table (window, services,
 * commands) and a set of URL scopes are parsed from JSON and joined in an Authority. Its check
 * weighs window, page, command and an optional URL, while check_url takes just the command and the
 * URL. Refusals are told apart by their message.
 */
#include "shell/core/authority.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orvanta::shell::core {
namespace {

// Three services with six commands in all. The window commands have no scope, so they may not
// carry a URL.
Authority make_authority() {
  const auto grants = GrantTable::from_json(nlohmann::json::parse(R"({
    "window": "main",
    "services": [
      {"service": "HTTP", "commands": ["http.fetch", "http.fetch_send"]},
      {"service": "Link opener", "commands": ["opener.open_url"]},
      {"service": "Windows", "commands": ["window.close", "window.minimize", "window.show"]}
    ]})"));
  const auto scopes = read_command_scopes(nlohmann::json::parse(R"({"scopes": [
      {"name": "http", "commands": ["http.fetch", "http.fetch_send"],
       "allow": ["https://mail.example.test", "https://mail.example.test/**"]},
      {"name": "opener", "commands": ["opener.open_url"], "allow": ["mailto:*", "https://*"]}
    ]})"),
                                          OriginRule::https_only);
  // EXPECT, because ASSERT can be used only in functions that return void.
  EXPECT_TRUE(grants.ok() && scopes.ok());
  return Authority(grants.value(), scopes.value());
}

constexpr const char* kPage = "orvanta://localhost/inbox";

// The placeholder makes a wrongly allowed case fail with readable text, without asking a
// successful status for its error.
std::string refusal(const Status& status) { return status.ok() ? "(allowed)" : status.error().message; }

TEST(Authority, AllowsGrantedCommandsOfTheMainWindow) {
  const auto authority = make_authority();
  EXPECT_TRUE(authority.check("main", kPage, "window.close").ok());
  // A page address without a path is accepted too.
  EXPECT_TRUE(authority.check("main", "orvanta://localhost", "window.minimize").ok());
  EXPECT_TRUE(authority.check("main", kPage, "http.fetch", "https://mail.example.test/api/folders").ok());
  EXPECT_TRUE(authority.check("main", kPage, "opener.open_url", "mailto:a@example.test").ok());
}

// Each row breaks one condition. Window names are case-sensitive, and the page's origin must match
// exactly: a longer host, a user part or a port is refused. The message is the same whichever
// condition fails.
TEST(Authority, RefusesOtherWindowsPagesAndCommands) {
  const auto authority = make_authority();
  struct Case {
    const char* window;
    const char* page;
    const char* command;
  };
  for (const auto& c :
       {Case{"other", kPage, "window.close"}, Case{"Main", kPage, "window.close"},
        Case{"main", "https://evil.test/", "window.close"},
        Case{"main", "orvanta://localhost.evil.test/", "window.close"},
        Case{"main", "orvanta://x@localhost/", "window.close"},
        Case{"main", "orvanta://localhost:1/", "window.close"}, Case{"main", "", "window.close"},
        Case{"main", kPage, "window.set_title"}, Case{"main", kPage, "notification.remove_listener"}}) {
    EXPECT_EQ(refusal(authority.check(c.window, c.page, c.command)), std::string(c.command) + " not allowed")
        << c.window << " " << c.page << " " << c.command;
  }
}

// Window, page and command are granted in each row, so the URL alone causes the refusal. The host
// must match in full, plain http and a user part are refused, and window.close has no scope to
// allow even the mail host.
TEST(Authority, RefusesUrlsOutsideTheCommandsScope) {
  const auto authority = make_authority();
  struct Case {
    const char* command;
    const char* url;
  };
  for (const auto& c :
       {Case{"http.fetch", "https://mail.example.test.evil.test/api"},
        Case{"http.fetch", "https://evil.test/"}, Case{"http.fetch", "http://mail.example.test/api"},
        Case{"http.fetch", "https://a@mail.example.test/"}, Case{"opener.open_url", "file:///etc/passwd"},
        Case{"opener.open_url", "tel:123"}, Case{"window.close", "https://mail.example.test/"}}) {
    const auto status = authority.check("main", kPage, c.command, c.url);
    EXPECT_NE(refusal(status).find("url not allowed"), std::string::npos) << c.command << " " << c.url;
  }
  EXPECT_NE(refusal(authority.check_url("http.fetch_send", "https://evil.test/")).find("url not allowed"),
            std::string::npos);
  EXPECT_TRUE(authority.check_url("http.fetch_send", "https://mail.example.test/next").ok());
}

// The dot decides: an underscore name is not a shell command.
TEST(Authority, ShellCommandsAreTheDottedNames) {
  EXPECT_TRUE(is_shell_command("window.close"));
  EXPECT_FALSE(is_shell_command("watcher_configure"));
}

TEST(GrantTable, CountsByServiceAndRefusesDuplicates) {
  // A value of its own, which outlives the temporary Authority.
  const auto grants = make_authority().grants();
  // 2 + 1 + 3 commands from the three services.
  EXPECT_EQ(grants.size(), 6u);
  EXPECT_EQ(grants.counts_by_service().at("Windows"), 3u);
  // The same command under two services is refused, even though the window is the same.
  EXPECT_FALSE(GrantTable::from_json(nlohmann::json::parse(
                                         R"({"window": "main", "services": [
      {"service": "A", "commands": ["a.x"]}, {"service": "B", "commands": ["a.x"]}]})"))
                   .ok());
  // A table without a services list is an error, not an empty grant.
  EXPECT_FALSE(GrantTable::from_json(nlohmann::json::parse(R"({"window": "main"})")).ok());
}

}  // namespace
}  // namespace orvanta::shell::core
