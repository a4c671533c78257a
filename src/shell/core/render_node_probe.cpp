/*
 * Finds the first render node, in name order, whose kernel driver is not a known virtual one. Node
 * names come from the device folder, and each node's driver from a symbolic link under the class
 * folder.
 */
#include "shell/core/render_node_probe.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>
#include <vector>

namespace orvanta::shell::core {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRenderNodePrefix = "renderD";
constexpr std::array<std::string_view, 2> kVirtualDrivers = {"vgem", "vkms"};

// The last part of the link's target names the driver. An unreadable link gives an empty string,
// which matches no virtual driver, so that node still counts as hardware.
std::string driver_of(const fs::path& drm_class_dir, const std::string& node) {
  std::error_code error;
  const fs::path target = fs::read_symlink(drm_class_dir / node / "device" / "driver", error);
  return error ? std::string() : target.filename().string();
}

}  // namespace

std::optional<RenderNode> find_hardware_render_node(const fs::path& device_dir,
                                                    const fs::path& drm_class_dir) {
  std::error_code error;
  std::vector<std::string> nodes;
  // A folder that cannot be opened ends the loop through the error code instead of throwing, and
  // the result is then empty.
  for (fs::directory_iterator entry(device_dir, error), end; !error && entry != end; entry.increment(error)) {
    std::string name = entry->path().filename().string();
    if (name.starts_with(kRenderNodePrefix)) nodes.push_back(std::move(name));
  }
  // Directory order is unspecified; sorting makes the choice repeatable, with renderD128 tried
  // before renderD129.
  std::sort(nodes.begin(), nodes.end());
  for (const std::string& node : nodes) {
    std::string driver = driver_of(drm_class_dir, node);
    if (std::find(kVirtualDrivers.begin(), kVirtualDrivers.end(), driver) == kVirtualDrivers.end()) {
      return RenderNode{node, std::move(driver)};
    }
  }
  return std::nullopt;
}

}  // namespace orvanta::shell::core
