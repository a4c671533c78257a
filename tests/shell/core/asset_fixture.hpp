#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/core/embedded_assets.hpp"

namespace orvanta::testing {

// A small asset table built in the test: each file brotli-compressed as the build step does.
class AssetFixture {
 public:
  // Adds an asset; `recorded_size` overrides the decompressed size the table states (a corrupt entry).
  void add(std::string path, std::string_view content, std::optional<std::size_t> recorded_size = {});
  void add_raw(std::string path, std::vector<unsigned char> stored, std::size_t size);
  void set_hashes(std::vector<std::string_view> script_files, std::string page,
                  std::vector<std::string_view> page_hashes);

  const assets::AssetTable& table();
  const assets::CspHashTables& hashes();

 private:
  std::deque<std::string> paths_;
  std::deque<std::vector<unsigned char>> blobs_;
  std::vector<assets::EmbeddedAsset> assets_;
  std::vector<std::string_view> script_file_hashes_;
  std::string hashed_page_;
  std::vector<std::string_view> page_script_hashes_;
  std::vector<assets::PageHashes> page_hashes_;
  assets::AssetTable table_;
  assets::CspHashTables hashes_;
};

}  // namespace orvanta::testing
