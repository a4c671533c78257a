/*
 * Builds asset and hash tables in memory for tests. Content is compressed and then stored with its
 * path inside the fixture; table() and hashes() build their result from what has been added by the
 * time they are called.
 */
#include "asset_fixture.hpp"

#include <brotli/encode.h>
#include <gtest/gtest.h>

namespace orvanta::testing {

void AssetFixture::add(std::string path, std::string_view content, std::optional<std::size_t> recorded_size) {
  std::vector<unsigned char> compressed(BrotliEncoderMaxCompressedSize(content.size()));
  std::size_t compressed_size = compressed.size();
  const bool ok = BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                                        content.size(), reinterpret_cast<const uint8_t*>(content.data()),
                                        &compressed_size, compressed.data());
  // A failed assertion returns from add alone: nothing is stored, and the caller goes on.
  ASSERT_TRUE(ok);
  compressed.resize(compressed_size);
  add_raw(std::move(path), std::move(compressed), recorded_size.value_or(content.size()));
}

void AssetFixture::add_raw(std::string path, std::vector<unsigned char> stored, std::size_t size) {
  // A deque leaves its elements in place when it grows at the end, so references to earlier paths
  // and blobs stay valid.
  const auto& kept_path = paths_.emplace_back(std::move(path));
  const auto& kept_blob = blobs_.emplace_back(std::move(stored));
  assets_.push_back({kept_path, kept_blob, size});
}

// Replaces earlier hashes. Only the page path is owned; the caller must keep the hash texts alive.
void AssetFixture::set_hashes(std::vector<std::string_view> script_files, std::string page,
                              std::vector<std::string_view> page_hashes) {
  script_file_hashes_ = std::move(script_files);
  hashed_page_ = std::move(page);
  page_script_hashes_ = std::move(page_hashes);
  page_hashes_ = {{hashed_page_, page_script_hashes_}};
}

const assets::AssetTable& AssetFixture::table() {
  table_ = {assets_};
  return table_;
}

const assets::CspHashTables& AssetFixture::hashes() {
  hashes_ = {script_file_hashes_, page_hashes_};
  return hashes_;
}

}  // namespace orvanta::testing
