// The local origin's answers for a path the web view asks for. Whatever the path: the answer is an
// asset of the table with its own content, the entry page, or 404; a script, style sheet or picture
// (by its extension, whatever slashes, encoded or not, follow it) is never answered with HTML; an
// HTML answer always carries the content security policy and is never cached.
#include <brotli/encode.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_target.hpp"
#include "shell/core/asset_path.hpp"
#include "shell/core/asset_server.hpp"
#include "shell/core/content_type.hpp"

namespace {

using orvanta::shell::core::AssetServer;
namespace assets = orvanta::assets;

const std::map<std::string, std::string, std::less<>>& asset_contents() {
  static const std::map<std::string, std::string, std::less<>> contents{
      {"/index.html", "<!doctype html><title>Orvanta Mail</title><script src=\"/assets/app.js\"></script>"},
      {"/help.html", "<!doctype html><title>Help</title>"},
      {"/assets/app.js", "console.log('app')"},
      {"/assets/app.css", "body{margin:0}"},
      {"/icons/logo.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"},
      {"/settings/index.html", "<!doctype html><title>Settings</title>"},
      {"/a b%.txt", "a name that needs escapes"},
  };
  return contents;
}

// The table as the build step makes it: each file brotli-compressed.
const AssetServer& asset_server() {
  static const auto* server = [] {
    static std::vector<std::vector<unsigned char>> blobs;
    static std::vector<assets::EmbeddedAsset> table;
    for (const auto& [path, content] : asset_contents()) {
      std::vector<unsigned char> compressed(BrotliEncoderMaxCompressedSize(content.size()));
      std::size_t compressed_size = compressed.size();
      BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                            content.size(), reinterpret_cast<const std::uint8_t*>(content.data()),
                            &compressed_size, compressed.data());
      compressed.resize(compressed_size);
      blobs.push_back(std::move(compressed));
    }
    std::size_t i = 0;
    for (const auto& [path, content] : asset_contents()) table.push_back({path, blobs[i++], content.size()});
    static const assets::AssetTable asset_table{table};
    static const assets::CspHashTables hashes{};
    auto policy = orvanta::shell::core::CspPolicy::from_json(
        {{"directives", {{{"name", "default-src"}, {"sources", {"'self'"}}}}}});
    FUZZ_CHECK(policy.ok());
    return new AssetServer(asset_table, hashes, std::move(policy).value());
  }();
  return *server;
}

bool has_header(const orvanta::shell::core::AssetResponse& response, std::string_view name) {
  for (const auto& [field, value] : response.headers) {
    if (field == name && !value.empty()) return true;
  }
  return false;
}

// The path as decoded once, without the slashes at its end: what the request names as a file.
std::string named_file(std::string_view request_path) {
  std::string decoded = orvanta::shell::core::percent_decode(request_path);
  while (decoded.ends_with('/')) decoded.pop_back();
  return decoded;
}

void check_answer(std::string_view request_path) {
  const AssetServer& server = asset_server();
  const auto* asset = server.resolve(request_path);
  const auto response = server.serve(request_path);
  if (asset == nullptr) {
    FUZZ_CHECK(response.status == 404);
    return;
  }
  const auto content = asset_contents().find(asset->path);
  FUZZ_CHECK(content != asset_contents().end());
  FUZZ_CHECK(response.status == 200);
  FUZZ_CHECK(std::string_view(reinterpret_cast<const char*>(response.body.data()), response.body.size()) ==
             content->second);

  const bool html = orvanta::shell::core::is_html_content_type(response.content_type);
  if (html) {
    FUZZ_CHECK(has_header(response, "Content-Security-Policy"));
    FUZZ_CHECK(has_header(response, "Cache-Control"));
  }
  if (orvanta::shell::core::names_static_file(named_file(request_path))) FUZZ_CHECK(!html);
  // An asset that is not HTML is only ever the file the path names.
  if (!html) FUZZ_CHECK(orvanta::shell::core::asset_key_for_request(request_path) == asset->path);
}

// Escaping every byte and decoding once gives the bytes back; decoding never lengthens a text.
void check_percent_decode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    escaped += '%';
    escaped += kHex[byte >> 4];
    escaped += kHex[byte & 15];
  }
  FUZZ_CHECK(orvanta::shell::core::percent_decode(escaped) == text);
  FUZZ_CHECK(orvanta::shell::core::percent_decode(text).size() <= text.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view path(reinterpret_cast<const char*>(data), size);
  check_answer(path);
  check_percent_decode(path);
  return 0;
}
