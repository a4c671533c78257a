#include "shell/core/asset_server.hpp"

#include <string>

#include "shell/core/asset_path.hpp"
#include "shell/core/brotli_decode.hpp"
#include "shell/core/content_type.hpp"

namespace orvanta::shell::core {
namespace {

constexpr std::string_view kEntryPage = "/index.html";

AssetResponse error_response(int status, std::string_view text) {
  return {status, "text/plain; charset=utf-8", {}, std::vector<std::uint8_t>(text.begin(), text.end())};
}

}  // namespace

AssetServer::AssetServer(const assets::AssetTable& table, const assets::CspHashTables& hashes,
                         CspPolicy policy)
    : hashes_(hashes), policy_(std::move(policy)) {
  for (const auto& asset : table.assets) by_path_.emplace(asset.path, &asset);
}

const assets::EmbeddedAsset* AssetServer::find(std::string_view key) const {
  const auto found = by_path_.find(key);
  return found == by_path_.end() ? nullptr : found->second;
}

const assets::EmbeddedAsset* AssetServer::resolve(std::string_view request_path) const {
  const auto key = asset_key_for_request(request_path);
  for (const auto& candidate : {key, key + ".html", key + "/index.html"}) {
    if (const auto* asset = find(candidate)) return asset;
  }
  // A missing script must not be answered with the entry page: the page would run HTML as its
  // script. Only a page route falls back; trailing slashes, however many or however encoded, do not
  // make a file name a route.
  std::string_view file = key;
  while (file.size() > 1 && file.ends_with('/')) file.remove_suffix(1);
  if (names_static_file(file)) return nullptr;
  return find(kEntryPage);
}

AssetResponse AssetServer::serve(std::string_view request_path) const {
  const auto* asset = resolve(request_path);
  if (!asset) return error_response(404, "no such file");
  auto body = brotli_decompress(asset->compressed, asset->size);
  if (!body)
    return error_response(500, "the asset " + std::string(asset->path) + " could not be decompressed");

  AssetResponse response;
  response.content_type = std::string(content_type_for(asset->path, *body));
  if (is_html_content_type(response.content_type)) {
    response.headers.emplace_back("Content-Security-Policy", csp_header(policy_, hashes_, asset->path));
    response.headers.emplace_back("Cache-Control", "no-store");
  }
  response.body = std::move(*body);
  return response;
}

}  // namespace orvanta::shell::core
