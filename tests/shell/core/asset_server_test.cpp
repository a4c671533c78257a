/*
 * Checks how request paths become assets and how assets become responses. A fixture of small
 * compressed files and script hashes is turned into an AssetServer, which is asked either to
 * resolve a path or to serve it with status, type, headers and body. Paths that name no file fall
 * back to the entry page if they look like routes, and give 404 if they end like static files.
 * Assets must be added before the server is made, because the fixture builds its table at that
 * moment.
 */
#include "shell/core/asset_server.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "asset_fixture.hpp"
#include "shell/core/asset_path.hpp"

namespace orvanta::shell::core {
namespace {

constexpr const char* kEntry = "<!doctype html><title>entry</title>";

std::string body_text(const AssetResponse& response) { return {response.body.begin(), response.body.end()}; }

// Names are compared with their exact case. An absent header gives nullopt, which differs from a
// header with an empty value.
std::optional<std::string> header(const AssetResponse& response, const std::string& name) {
  for (const auto& [key, value] : response.headers) {
    if (key == name) return value;
  }
  return std::nullopt;
}

// A single directive, so the hashes the server appends after 'self' can be compared as one exact
// string.
CspPolicy script_policy() { return {{{"script-src", {"'self'"}}}}; }

// The leading :: is needed: inside orvanta, plain testing means orvanta::testing, where
// AssetFixture lives.
class AssetServerTest : public ::testing::Test {
 protected:
  AssetServerTest() {
    fixture_.add("/index.html", kEntry);
    fixture_.add("/assets/index-1a2b.js", "console.log('app')");
    fixture_.add("/assets/index-1a2b.css", "body{}");
    fixture_.add("/email-frame.js", "frame()");
    fixture_.add("/about.html", "<p>about</p>");
    fixture_.add("/docs/index.html", "<p>docs</p>");
    fixture_.add("/assets/worker.mjs", "export {}");
    fixture_.add("/img/icons/inbox.svg", "<svg/>");
    fixture_.add("/img/hero.webp", "RIFF....WEBPVP8 ");
    fixture_.add("/favicon.png", "\x89PNG\r\n\x1a\n....");
    fixture_.add("/fonts/a.woff2", "wOF2....");
    fixture_.add("/favicon.ico", "ico");
    fixture_.add("/manifest.json", "{}");
    fixture_.add("/robots.txt", "User-agent: *");
    fixture_.add("/img/sniffed", "\x89PNG\r\n\x1a\n....");
    fixture_.add("/blob", "\x01\x02\x03");
    fixture_.add("/a b.js", "spaced()");
    fixture_.set_hashes({"'sha256-app='", "'sha256-frame='"}, "/index.html", {"'sha256-boot='"});
  }

  // Takes the tables as they are now, so a test that adds assets calls this afterwards. The
  // fixture is a member and outlives servers local to a test body.
  AssetServer server() { return AssetServer(fixture_.table(), fixture_.hashes(), script_policy()); }

  testing::AssetFixture fixture_;
};

// Covers exact names, percent escapes, ".html" and "/index.html" completion, and the fallback to
// the entry page. Dot segments are not collapsed: "/assets/%2e%2e/about.html" gives the entry page
// although /about.html exists. An ending such as ".Archive" or ".Q1" is no static file type, so
// those mail folders still count as routes.
TEST_F(AssetServerTest, ResolvesRequestPaths) {
  const auto assets = server();
  struct Case {
    const char* request;
    const char* asset;
  };
  for (const auto& c :
       {Case{"", "/index.html"}, Case{"/", "/index.html"}, Case{"/inbox", "/index.html"},
        Case{"/inbox/", "/index.html"}, Case{"/email/3f2c9a4e-8b1d-4c7a-9e55-0d6b2a1f7c38", "/index.html"},
        Case{"/settings/advanced/", "/index.html"}, Case{"/assets/index-1a2b.js", "/assets/index-1a2b.js"},
        Case{"/%61ssets/index-1a2b.js", "/assets/index-1a2b.js"}, Case{"/a%20b.js", "/a b.js"},
        Case{"/about", "/about.html"}, Case{"/about/", "/about.html"}, Case{"/docs", "/docs/index.html"},
        Case{"/docs/", "/docs/index.html"}, Case{"/assets/../index.html", "/index.html"},
        Case{"/assets/%2e%2e/about.html", "/index.html"}, Case{"/%zz", "/index.html"},
        Case{"/missing.html", "/index.html"}, Case{"/mail/INBOX.Archive", "/index.html"},
        Case{"/mail/Reports%202024.Q1", "/index.html"}}) {
    const auto* asset = assets.resolve(c.request);
    // Stops here on null, since the next line dereferences the asset.
    ASSERT_NE(asset, nullptr) << c.request;
    EXPECT_EQ(asset->path, c.asset) << c.request;
  }
}

TEST_F(AssetServerTest, RoutesGetTheEntryPageWithItsHashes) {
  const auto assets = server();
  for (const char* route : {"/", "/inbox", "/email/3f2c9a4e-8b1d-4c7a-9e55-0d6b2a1f7c38"}) {
    const auto response = assets.serve(route);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(body_text(response), kEntry);
    EXPECT_EQ(response.content_type, "text/html; charset=utf-8");
    // The order is the policy's own sources, then the script file hashes, then the hash recorded
    // for /index.html.
    EXPECT_EQ(header(response, "Content-Security-Policy"),
              "script-src 'self' 'sha256-app=' 'sha256-frame=' 'sha256-boot='")
        << route;
    EXPECT_EQ(header(response, "Cache-Control"), "no-store");
  }
  // /about.html has no page hashes of its own, so 'sha256-boot=' is left out.
  EXPECT_EQ(header(assets.serve("/about"), "Content-Security-Policy"),
            "script-src 'self' 'sha256-app=' 'sha256-frame='");
}

// A missing script, style sheet, picture or font is not answered with the entry page: a frame
// would run the HTML as its script.
TEST(AssetServer, MissingStaticFilesAre404) {
  // Needs a table of its own: AssetServerTest holds /email-frame.js, which would be found.
  testing::AssetFixture fixture;
  fixture.add("/index.html", kEntry);
  fixture.add("/assets/index-1a2b.js", "console.log('app')");
  const AssetServer assets(fixture.table(), fixture.hashes(), script_policy());
  // The ending is judged after decoding, without regard to case and past trailing slashes: ".MJS"
  // counts as a script, and "/email-frame.js%2F" still ends in ".js".
  for (const char* path :
       {"/email-frame.js", "/assets/index-0000.js", "/assets/worker.MJS", "/assets/app.css",
        "/img/icons/missing.svg", "/img/logo.png", "/fonts/b.woff2", "/favicon.ico.png", "/about.html%00.js",
        "/email-frame.js/", "/email-frame.js//", "/email-frame.js%2F", "/assets/app.css%2F%2F/"}) {
    EXPECT_EQ(assets.resolve(path), nullptr) << path;
    const auto response = assets.serve(path);
    EXPECT_EQ(response.status, 404) << path;
    EXPECT_EQ(response.content_type, "text/plain; charset=utf-8") << path;
    EXPECT_TRUE(response.headers.empty()) << path;
  }
}

// The name's ending decides first. Without one the bytes do: /img/sniffed starts with the PNG
// signature and becomes image/png, while the three bytes of /blob match nothing and get the
// generic type.
TEST_F(AssetServerTest, ContentTypeFromNameThenContent) {
  const auto assets = server();
  struct Case {
    const char* path;
    const char* type;
  };
  for (const auto& c :
       {Case{"/assets/index-1a2b.js", "text/javascript"}, Case{"/assets/worker.mjs", "text/javascript"},
        Case{"/email-frame.js", "text/javascript"}, Case{"/assets/index-1a2b.css", "text/css"},
        Case{"/img/icons/inbox.svg", "image/svg+xml"}, Case{"/img/hero.webp", "image/webp"},
        Case{"/favicon.png", "image/png"}, Case{"/favicon.ico", "image/x-icon"},
        Case{"/fonts/a.woff2", "font/woff2"}, Case{"/manifest.json", "application/json"},
        Case{"/robots.txt", "text/plain; charset=utf-8"}, Case{"/img/sniffed", "image/png"},
        Case{"/blob", "application/octet-stream"}}) {
    const auto response = assets.serve(c.path);
    EXPECT_EQ(response.status, 200) << c.path;
    EXPECT_EQ(response.content_type, c.type) << c.path;
    EXPECT_TRUE(response.headers.empty()) << c.path << ": only HTML carries the policy";
  }
}

TEST_F(AssetServerTest, CorruptAssetsAnswer500) {
  // These bytes go in uncompressed through add_raw, so decompression itself fails, whereas the
  // next two entries are valid streams with a wrong recorded size.
  fixture_.add_raw("/broken.js", {0x1b, 0xff, 0x00, 0x42, 0x13}, 10);
  fixture_.add("/short.js", "0123456789", 20);  // the stream holds less than the table says
  fixture_.add("/long.js", "0123456789", 5);    // and more
  const auto assets = server();
  for (const char* path : {"/broken.js", "/short.js", "/long.js"}) {
    const auto response = assets.serve(path);
    EXPECT_EQ(response.status, 500) << path;
    EXPECT_TRUE(response.headers.empty());
  }
}

// With no /index.html a route has nothing to fall back to, yet other assets are still served.
TEST(AssetServer, NoEntryPageIs404) {
  testing::AssetFixture fixture;
  fixture.add("/app.js", "x");
  const AssetServer assets(fixture.table(), fixture.hashes(), {});
  EXPECT_EQ(assets.serve("/inbox").status, 404);
  EXPECT_EQ(assets.serve("/app.js").status, 200);
}

// "%25" decodes to "%", and the "61" after it is left alone, so the result is "%61" and not "a".
// Incomplete escapes stay as written. The asset key gains a leading slash and loses the trailing
// one.
TEST(AssetPath, PercentDecodesOnce) {
  EXPECT_EQ(percent_decode("%2561"), "%61");
  EXPECT_EQ(percent_decode("a%2Fb%2f"), "a/b/");
  EXPECT_EQ(percent_decode("%"), "%");
  EXPECT_EQ(percent_decode("%4"), "%4");
  EXPECT_EQ(asset_key_for_request("inbox/"), "/inbox");
}

}  // namespace
}  // namespace orvanta::shell::core
