#include "shell/core/download_name.hpp"

namespace orvanta {

std::string safe_download_name(std::string_view suggested) {
  const auto separator = suggested.find_last_of("/\\");
  const std::string_view last =
      separator == std::string_view::npos ? suggested : suggested.substr(separator + 1);
  std::string name;
  for (const char c : last) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) name += c;
  }
  const auto first = name.find_first_not_of(" .");
  const auto end = name.find_last_not_of(' ');
  if (first == std::string::npos) return "download";
  return name.substr(first, end - first + 1);
}

std::filesystem::path unused_download_path(const std::filesystem::path& folder, std::string_view name,
                                           const std::function<bool(const std::filesystem::path&)>& exists) {
  const std::filesystem::path file{std::string(name)};
  auto candidate = folder / file;
  const std::string stem = file.stem().string();
  const std::string extension = file.extension().string();
  for (int copy = 1; exists(candidate); ++copy) {
    candidate = folder / (stem + " (" + std::to_string(copy) + ")" + extension);
  }
  return candidate;
}

}  // namespace orvanta
