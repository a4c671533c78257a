/*
 * Checks how a Content-Security-Policy header is built from a manifest's directives and the script
 * hashes of the bundled assets, and which manifests are refused. Policies come from JSON through
 * CspPolicy::from_json, and csp_header then combines one with the hashes for a given page. Most
 * headers are compared as parsed sets, and as text where the order matters.
 */
#include "shell/core/csp.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "asset_fixture.hpp"

namespace orvanta::shell::core {
namespace {

using Directives = std::map<std::string, std::set<std::string>>;

// The header as directive -> sources, so that the order of directives and sources does not matter.
Directives parse_header(const std::string& header) {
  Directives directives;
  std::stringstream stream(header);
  std::string directive;
  while (std::getline(stream, directive, ';')) {
    std::stringstream words(directive);
    std::string name;
    // A piece with no words, such as the one after a trailing "; ", is not a directive.
    if (!(words >> name)) continue;
    // Browsers use the first directive of a name and ignore later ones. Merging the sources here
    // without this check would hide a repeat.
    EXPECT_EQ(directives.count(name), 0u) << "repeated " << name;
    auto& sources = directives[name];
    for (std::string source; words >> source;) sources.insert(source);
  }
  return directives;
}

CspPolicy policy_from(const char* text) {
  auto policy = CspPolicy::from_json(nlohmann::json::parse(text));
  // ASSERT_TRUE cannot be used in a function that returns a value, so a failure is recorded here
  // and an empty policy lets the test run on.
  EXPECT_TRUE(policy.ok());
  return policy.ok() ? policy.value() : CspPolicy{};
}

class CspHeader : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first list applies to all pages; 'sha256-boot=' belongs to /index.html alone.
    fixture_.set_hashes({"'sha256-script='", "'sha256-frame='"}, "/index.html", {"'sha256-boot='"});
  }
  testing::AssetFixture fixture_;
};

TEST_F(CspHeader, ScriptSrcGetsFileHashesThenPageHashes) {
  const auto policy = policy_from(R"({"directives": [
      {"name": "object-src", "sources": ["'none'"]},
      {"name": "script-src", "sources": ["'self'", "'unsafe-inline'"]},
      {"name": "style-src", "sources": ["'self'", "'unsafe-inline'", "https://fonts.example.test"]}]})");
  // Only script-src gains hashes. A hash in style-src would make browsers ignore the
  // 'unsafe-inline' there and block inline styles.
  const auto header = csp_header(policy, fixture_.hashes(), "/index.html");
  EXPECT_EQ(
      parse_header(header),
      (Directives{{"object-src", {"'none'"}},
                  {"script-src",
                   {"'self'", "'unsafe-inline'", "'sha256-script='", "'sha256-frame='", "'sha256-boot='"}},
                  {"style-src", {"'self'", "'unsafe-inline'", "https://fonts.example.test"}}}));
  // The parsed sets lose the order, so the raw text is searched for it: file hashes first, then
  // the page's own.
  EXPECT_NE(header.find("'sha256-script=' 'sha256-frame=' 'sha256-boot='"), std::string::npos) << header;
  EXPECT_EQ(header.find("nonce"), std::string::npos);
}

TEST_F(CspHeader, OtherPagesGetOnlyTheScriptFileHashes) {
  const auto policy = policy_from(R"({"directives": [{"name": "script-src", "sources": ["'self'"]}]})");
  EXPECT_EQ(parse_header(csp_header(policy, fixture_.hashes(), "/other.html")),
            (Directives{{"script-src", {"'self'", "'sha256-script='", "'sha256-frame='"}}}));
}

TEST_F(CspHeader, SelfIsAddedFirstWhenMissing) {
  const auto without_self = policy_from(R"({"directives": [{"name": "script-src", "sources": ["blob:"]}]})");
  // The whole text is compared because the position of 'self', ahead of blob:, is what is being
  // tested.
  EXPECT_EQ(csp_header(without_self, fixture_.hashes(), "/other.html"),
            "script-src 'self' blob: 'sha256-script=' 'sha256-frame='");
  // Without a script-src in the manifest, one is created to carry 'self' and the hashes.
  const auto no_directive = policy_from(R"({"directives": [{"name": "object-src", "sources": ["'none'"]}]})");
  EXPECT_EQ(parse_header(csp_header(no_directive, fixture_.hashes(), "/other.html")),
            (Directives{{"object-src", {"'none'"}},
                        {"script-src", {"'self'", "'sha256-script='", "'sha256-frame='"}}}));
}

TEST(CspPolicy, RefusesAMalformedManifest) {
  const char* manifests[] = {
      R"({"directives": [{"name": 1}]})",
      // Anything that would end a source, a directive or the header line early.
      R"({"directives": [{"name": "img-src", "sources": ["'self'\r\nSet-Cookie: a=1"]}]})",
      R"({"directives": [{"name": "img-src", "sources": ["https://a.example\n"]}]})",
      R"({"directives": [{"name": "img-src", "sources": ["https://a.example; script-src *"]}]})",
      R"({"directives": [{"name": "img-src", "sources": ["https://a.example,b"]}]})",
      R"({"directives": [{"name": "img-src", "sources": [""]}]})",
      R"({"directives": [{"name": "img-src\r\n", "sources": ["'self'"]}]})",
      R"({"directives": [{"name": "Img Src", "sources": ["'self'"]}]})",
  };
  for (const char* manifest : manifests) {
    EXPECT_FALSE(CspPolicy::from_json(nlohmann::json::parse(manifest)).ok()) << manifest;
  }
  // The counterpart to the refusals: quotes, a bare scheme and a port are ordinary parts of a
  // source, so a stricter check must still let them through.
  EXPECT_TRUE(
      CspPolicy::from_json(
          nlohmann::json::parse(
              R"({"directives": [{"name": "img-src", "sources": ["'self'", "data:", "https://a.example:8443"]}]})"))
          .ok());
}

}  // namespace
}  // namespace orvanta::shell::core
