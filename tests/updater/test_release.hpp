#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace orvanta::updater::testing {

// The test key pairs in keys/ (made with `minisign -G -W`; they sign nothing but test packages).
inline std::string test_key_path(const std::string& name, const char* extension) {
  return std::string(ORVANTA_TEST_KEYS_DIR) + "/" + name + extension;
}

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A folder of its own under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "orvanta-updater-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = name;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The text of the .minisig file that the minisign tool makes for `file` with the test key `key`.
inline std::string minisign_signature(const std::filesystem::path& file, const std::string& key,
                                      const std::string& trusted_comment, bool legacy) {
  const std::string signature = file.string() + ".minisig";
  const std::string command = "minisign -S -q" + std::string(legacy ? " -l" : "") + " -s '" +
                              test_key_path(key, ".secret") + "' -m '" + file.string() + "' -x '" +
                              signature + "' -t '" + trusted_comment + "' </dev/null >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("minisign failed: " + command);
  return read_file(signature);
}

}  // namespace orvanta::updater::testing
