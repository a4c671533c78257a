// The asset table compiled into this build, served as the program serves it: every script file of
// the interface (the entry script, the frame script and every chunk the entry loads on demand) is
// named by its hash in the policy of the page.
#include "shell/core/embedded_assets.hpp"

#include <gtest/gtest.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/core/asset_server.hpp"

namespace orvanta {
namespace {

std::string csp_sha256(const std::vector<std::uint8_t>& bytes) {
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
  crypto_hash_sha256(digest.data(), bytes.data(), bytes.size());
  std::array<char, sodium_base64_ENCODED_LEN(crypto_hash_sha256_BYTES, sodium_base64_VARIANT_ORIGINAL)>
      text{};
  sodium_bin2base64(text.data(), text.size(), digest.data(), digest.size(), sodium_base64_VARIANT_ORIGINAL);
  return "'sha256-" + std::string(text.data()) + "'";
}

std::set<std::string> script_sources(const shell::core::AssetResponse& page) {
  const auto header = std::find_if(page.headers.begin(), page.headers.end(), [](const auto& entry) {
    return entry.first == "Content-Security-Policy";
  });
  if (header == page.headers.end()) return {};
  std::stringstream directives(header->second);
  std::set<std::string> sources;
  for (std::string directive; std::getline(directives, directive, ';');) {
    std::stringstream words(directive);
    std::string name;
    if (!(words >> name) || name != "script-src") continue;
    for (std::string source; words >> source;) sources.insert(source);
  }
  return sources;
}

TEST(EmbeddedAssets, ThePagePolicyNamesEveryScriptFileByItsHash) {
  ASSERT_GE(sodium_init(), 0);
  const auto policy = shell::core::CspPolicy::from_json(nlohmann::json::parse(R"({"directives": [
      {"name": "script-src", "sources": ["'self'"]}]})"));
  ASSERT_TRUE(policy.ok());
  const shell::core::AssetServer server(assets::embedded_asset_table(), assets::embedded_csp_hashes(),
                                        policy.value());
  const auto listed = script_sources(server.serve("/inbox"));

  std::vector<std::string> scripts;
  std::set<std::string> script_hashes;
  for (const auto& asset : assets::embedded_asset_table().assets) {
    if (!asset.path.ends_with(".js")) continue;
    const auto answer = server.serve(asset.path);
    ASSERT_EQ(answer.status, 200) << asset.path;
    const auto hash = csp_sha256(answer.body);
    EXPECT_TRUE(listed.contains(hash)) << asset.path << " is served but " << hash << " is not in the policy";
    scripts.emplace_back(asset.path);
    script_hashes.insert(hash);
  }
  // The entry script, the frame script and the chunks the entry script loads on demand.
  EXPECT_GT(scripts.size(), 2u);
  EXPECT_TRUE(std::find(scripts.begin(), scripts.end(), "/email-frame.js") != scripts.end());
  // Besides them the policy names only the entry page's inline boot script and 'self'.
  std::set<std::string> others;
  std::set_difference(listed.begin(), listed.end(), script_hashes.begin(), script_hashes.end(),
                      std::inserter(others, others.end()));
  EXPECT_EQ(others.size(), 2u);
  EXPECT_TRUE(others.contains("'self'"));
}

}  // namespace
}  // namespace orvanta
