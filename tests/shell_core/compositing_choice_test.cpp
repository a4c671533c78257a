/*
 * Covers the choice of a compositing policy from the command line, the environment and the GPU,
 * and the comparison of that choice with what WebKit reports. The choice tests are tables of plain
 * values and touch no device. The RenderNodeProbe tests exercise the search for a GPU on a
 * temporary folder tree, which SetUp makes anew for each test and TearDown removes.
 */
#include "shell/core/compositing_choice.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvanta {
namespace {

namespace fs = std::filesystem;

// Stands for a machine on which the probe found no hardware render node.
const std::optional<RenderNode> kNoGpu;
const std::optional<RenderNode> kGpu = RenderNode{"renderD128", "i915"};

struct ChoiceCase {
  const char* name;
  // An empty optional means that the setting was not given. That differs from an empty string,
  // which is a given value that names no policy and so sets the error.
  std::optional<std::string> command_line;
  std::optional<std::string> environment;
  std::optional<RenderNode> gpu;
  CompositingPolicy policy;
  std::string reason;
  bool error;
};

// The command line goes before the environment, and the GPU decides only when neither gives a
// usable value. An unknown value on the command line does not fall through to the environment:
// "fast" with the environment's "default" and no GPU yields never, the machine's answer, plus an
// error.
TEST(ChooseCompositing, FollowsTheRequestThenTheMachine) {
  using P = CompositingPolicy;
  const std::vector<ChoiceCase> cases = {
      {"automatic without a GPU", {}, {}, kNoGpu, P::never, "no hardware GPU", false},
      {"automatic with a GPU", {}, {}, kGpu, P::webkit_default, "hardware GPU renderD128 (i915)", false},
      {"automatic with an unreadable driver",
       {},
       {},
       RenderNode{"renderD129", ""},
       P::webkit_default,
       "hardware GPU renderD129 (driver unknown)",
       false},
      {"command line default", "default", {}, kNoGpu, P::webkit_default, "--compositing=default", false},
      {"command line on-demand", "on-demand", {}, kNoGpu, P::on_demand, "--compositing=on-demand", false},
      {"command line never", "never", {}, kGpu, P::never, "--compositing=never", false},
      {"environment default", {}, "default", kNoGpu, P::webkit_default, "ORVANTA_COMPOSITING=default", false},
      {"environment on-demand",
       {},
       "on-demand",
       kNoGpu,
       P::on_demand,
       "ORVANTA_COMPOSITING=on-demand",
       false},
      {"environment never", {}, "never", kGpu, P::never, "ORVANTA_COMPOSITING=never", false},
      {"command line wins", "never", "default", kGpu, P::never, "--compositing=never", false},
      {"command line wins the other way", "default", "never", kNoGpu, P::webkit_default,
       "--compositing=default", false},
      {"unknown on the command line", "fast", {}, kNoGpu, P::never, "no hardware GPU", true},
      {"unknown command line is not covered by the environment", "fast", "default", kNoGpu, P::never,
       "no hardware GPU", true},
      {"unknown in the environment",
       {},
       "Never",
       kGpu,
       P::webkit_default,
       "hardware GPU renderD128 (i915)",
       true},
      {"empty value", "", {}, kGpu, P::webkit_default, "hardware GPU renderD128 (i915)", true},
  };
  for (const auto& test : cases) {
    // The inner braces fill the request by position, command line first and environment second;
    // swapping them would still compile.
    const auto decision = choose_compositing({test.command_line, test.environment}, test.gpu);
    EXPECT_EQ(decision.choice.policy, test.policy) << test.name;
    EXPECT_EQ(decision.choice.reason, test.reason) << test.name;
    EXPECT_EQ(decision.error.has_value(), test.error) << test.name;
  }
}

TEST(ChooseCompositing, AnUnknownValueIsNamedWithWhereItCameFrom) {
  const auto from_command_line = choose_compositing({"fast", std::nullopt}, kNoGpu);
  ASSERT_TRUE(from_command_line.error);
  // Only the setting and its value are looked for, so the rest of the message may be reworded
  // freely.
  EXPECT_NE(from_command_line.error->find("--compositing=fast"), std::string::npos)
      << *from_command_line.error;
  const auto from_environment = choose_compositing({std::nullopt, "fast"}, kNoGpu);
  ASSERT_TRUE(from_environment.error);
  EXPECT_NE(from_environment.error->find("ORVANTA_COMPOSITING=fast"), std::string::npos)
      << *from_environment.error;
}

TEST(CompositingPolicyName, RoundTripsAndRefusesOtherSpellings) {
  for (const auto policy :
       {CompositingPolicy::webkit_default, CompositingPolicy::on_demand, CompositingPolicy::never}) {
    EXPECT_EQ(parse_compositing_policy(compositing_policy_name(policy)), policy);
  }
  // Names must match exactly: letter case, an underscore for the hyphen and a space at either end
  // are each enough for a refusal.
  for (const char* other : {"", "always", "on_demand", "NEVER", " never", "never "}) {
    EXPECT_FALSE(parse_compositing_policy(other)) << other;
  }
}

// The reason is extended only when the engine's report contradicts the request. The default policy
// accepts both always and on_demand as its own, but a report of never overrides it. Asked for
// on_demand with always reported, the effective policy becomes webkit_default and the reason "why;
// WebKit keeps always".
TEST(CompositingInEffect, SaysWhenWebKitKeepsAPolicyOfItsOwn) {
  using P = CompositingPolicy;
  using E = EngineCompositing;
  struct Case {
    P asked;
    E reported;
    P effective;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {P::never, E::never, P::never, "why"},
      {P::on_demand, E::on_demand, P::on_demand, "why"},
      {P::webkit_default, E::always, P::webkit_default, "why"},
      {P::webkit_default, E::on_demand, P::webkit_default, "why"},
      {P::on_demand, E::always, P::webkit_default, "why; WebKit keeps always"},
      {P::webkit_default, E::never, P::never, "why; WebKit keeps never"},
      {P::on_demand, E::never, P::never, "why; WebKit keeps never"},
      {P::never, E::always, P::webkit_default, "why; WebKit keeps always"},
  };
  for (const auto& test : cases) {
    const auto effect = compositing_in_effect({test.asked, "why"}, test.reported);
    EXPECT_EQ(effect.policy, test.effective) << compositing_policy_name(test.asked) << " " << test.reason;
    EXPECT_EQ(effect.reason, test.reason) << compositing_policy_name(test.asked);
  }
}

// A /dev/dri and a /sys/class/drm of our own making.
class RenderNodeProbe : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the six X characters, so it needs a buffer of its own
    // that may be changed.
    std::string root = (fs::temp_directory_path() / "orvanta-render-nodes-XXXXXX").string();
    ASSERT_NE(mkdtemp(root.data()), nullptr);
    // Set only once the folder exists, so that TearDown does not work on the unfilled template
    // name.
    root_ = root;
    devices_ = root_ / "dev-dri";
    drm_class_ = root_ / "sys-class-drm";
    fs::create_directories(devices_);
    fs::create_directories(drm_class_);
    fs::create_directories(root_ / "drivers");
  }
  // Links inside the tree are removed as links, without following them.
  void TearDown() override { fs::remove_all(root_); }

  // A device node `name` in the device folder and, when `driver` is given, its sysfs entry.
  void add_node(const std::string& name, const std::optional<std::string>& driver) {
    // An ordinary file holding one byte takes the place of the device node; making a real one
    // would need privileges.
    std::ofstream(devices_ / name).put('\0');
    if (!driver) return;
    fs::create_directories(drm_class_ / name / "device");
    // May already exist from an earlier node or round, which create_directories accepts.
    fs::create_directories(root_ / "drivers" / *driver);
    // As in sysfs, the driver's name is the last part of the link's target: a link to drivers/i915
    // reads as "i915".
    fs::create_directory_symlink(root_ / "drivers" / *driver, drm_class_ / name / "device" / "driver");
  }

  std::optional<RenderNode> probe() const { return find_hardware_render_node(devices_, drm_class_); }

  fs::path root_, devices_, drm_class_;
};

TEST_F(RenderNodeProbe, NoRenderNodeIsNoGpu) {
  add_node("card0", "i915");  // a display node, not a render node
  EXPECT_FALSE(probe());
  // A device folder that does not exist means no GPU, not an error.
  EXPECT_FALSE(find_hardware_render_node(root_ / "missing", drm_class_));
}

TEST_F(RenderNodeProbe, VirtualDriversDoNotCount) {
  // Both nodes have a readable driver, so it is the driver's name that rules them out.
  add_node("renderD128", "vgem");
  add_node("renderD129", "vkms");
  EXPECT_FALSE(probe());
}

TEST_F(RenderNodeProbe, FindsTheFirstHardwareNodeByName) {
  // Made in both orders, so that neither the folder's listing order (on ext4 a hash order:
  // renderD129 comes before renderD128) nor the order of creation picks the node.
  const std::vector<std::pair<std::string, std::string>> nodes = {
      {"renderD127", "vgem"}, {"renderD128", "i915"}, {"renderD129", "amdgpu"}, {"renderD130", "nouveau"}};
  // renderD127 sorts first but has a virtual driver, so renderD128 must win over the two hardware
  // nodes after it in both rounds.
  for (const bool reversed : {false, true}) {
    fs::remove_all(devices_);
    // The links of the first round have to go, since creating one that already exists throws.
    // add_node makes this folder again when it needs it.
    fs::remove_all(drm_class_);
    fs::create_directories(devices_);
    if (reversed) {
      for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) add_node(node->first, node->second);
    } else {
      for (const auto& [name, driver] : nodes) add_node(name, driver);
    }
    const auto found = probe();
    ASSERT_TRUE(found) << reversed;
    EXPECT_EQ(found->name, "renderD128") << reversed;
    EXPECT_EQ(found->driver, "i915") << reversed;
  }
}

TEST_F(RenderNodeProbe, ANodeWithoutAReadableDriverCounts) {
  add_node("renderD128", std::nullopt);
  const auto node = probe();
  ASSERT_TRUE(node);
  EXPECT_EQ(node->name, "renderD128");
  // The empty name is what choose_compositing words as "driver unknown".
  EXPECT_EQ(node->driver, "");
}

}  // namespace
}  // namespace orvanta
