#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace orvanta::assets {

// One file of the built interface, stored brotli-compressed in the executable.
struct EmbeddedAsset {
  std::string_view path;  // URL path, beginning with "/"
  std::span<const unsigned char> compressed;
  std::size_t size;  // decompressed size in bytes
};

// The script hashes of one HTML page, in the CSP source form "'sha256-...'".
struct PageHashes {
  std::string_view page;
  std::span<const std::string_view> script_hashes;
};

struct AssetTable {
  std::span<const EmbeddedAsset> assets;
};

struct CspHashTables {
  std::span<const std::string_view> script_file_hashes;  // sent with every HTML page
  std::span<const PageHashes> page_hashes;               // sent with the named page only
};

// The tables generated from the built interface (tools/embed-assets); linked into the program only.
const AssetTable& embedded_asset_table();
const CspHashTables& embedded_csp_hashes();

}  // namespace orvanta::assets
