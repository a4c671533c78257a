#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace orvanta::shell::core {

// A DRM render node and the kernel driver behind it.
struct RenderNode {
  std::string name;    // "renderD128"
  std::string driver;  // "i915"; empty when it could not be read
};

// The first render node (renderD*, by name) in `device_dir` (normally /dev/dri) that a hardware
// GPU drives. Its driver is the target of `<drm_class_dir>/<name>/device/driver` (normally
// /sys/class/drm). The virtual drivers (vgem, vkms) render nothing themselves, so their nodes do
// not count; a node whose driver cannot be read does, so that a sandbox hiding sysfs never takes a
// real GPU's compositing away.
std::optional<RenderNode> find_hardware_render_node(const std::filesystem::path& device_dir,
                                                    const std::filesystem::path& drm_class_dir);

}  // namespace orvanta::shell::core
