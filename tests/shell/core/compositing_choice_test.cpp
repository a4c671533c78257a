/*
 * Checks how the compositing policy is chosen, named, compared with what WebKit reports, and fed
 * by the search for a render node. The choice takes a command line value, an environment value and
 * the machine's circumstances, and returns a policy with its reason, plus an error when a value is
 * not understood. The choice tests use made-up circumstances, so they depend on no real hardware.
 * The probe tests build small device and sysfs trees in a temporary folder and pass those paths to
 * the search.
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

namespace orvanta::shell::core {
namespace {

namespace fs = std::filesystem;

// The machines the automatic choice is made for.
const CompositingCircumstances kNoGpu{std::nullopt, false};
const CompositingCircumstances kGpu{RenderNode{"renderD128", "i915"}, false};
// An empty driver string is what the search returns for a node whose driver it cannot read. Such a
// node still counts as a GPU, and the reason then says "driver unknown".
const CompositingCircumstances kUnknownDriver{RenderNode{"renderD129", ""}, false};
// The second field says that WebDriver drives the program. It changes the automatic choice only
// where there is no GPU: never becomes webkit_default.
const CompositingCircumstances kDriven{std::nullopt, true};
const CompositingCircumstances kDrivenOnGpu{RenderNode{"renderD128", "i915"}, true};

// Reasons are compared as whole strings, so a change of wording in the chooser has to be made here
// too.
const std::string kGpuReason = "hardware GPU renderD128 (i915)";
const std::string kUnknownDriverReason = "hardware GPU renderD129 (driver unknown)";
const std::string kDrivenReason = "no hardware GPU, but WebDriver's screenshots need compositing";

// One row: the two requests, where nullopt means not given, the machine, and the expected outcome.
// An empty string is a given value, and an unknown one.
struct ChoiceCase {
  const char* name;
  std::optional<std::string> command_line;
  std::optional<std::string> environment;
  CompositingCircumstances machine;
  CompositingPolicy policy;
  std::string reason;
  bool error;
};

// The command line goes before the environment, and the environment before the machine. An unknown
// value sets the error and falls back to the machine's automatic choice, not to the next source:
// "fast" on the command line with "default" in the environment and no GPU gives never, where the
// variable would have given webkit_default.
TEST(ChooseCompositing, FollowsTheRequestThenTheMachine) {
  using P = CompositingPolicy;
  // clang-format off: one case a line
  const std::vector<ChoiceCase> cases = {
      {"no GPU", {}, {}, kNoGpu, P::never, "no hardware GPU", false},
      {"a GPU", {}, {}, kGpu, P::webkit_default, kGpuReason, false},
      {"unreadable driver", {}, {}, kUnknownDriver, P::webkit_default, kUnknownDriverReason, false},
      {"WebDriver, no GPU", {}, {}, kDriven, P::webkit_default, kDrivenReason, false},
      {"WebDriver, a GPU", {}, {}, kDrivenOnGpu, P::webkit_default, kGpuReason, false},
      {"argument default", "default", {}, kNoGpu, P::webkit_default, "--compositing=default", false},
      {"argument on-demand", "on-demand", {}, kNoGpu, P::on_demand, "--compositing=on-demand", false},
      {"argument never", "never", {}, kGpu, P::never, "--compositing=never", false},
      {"argument never under WebDriver", "never", {}, kDriven, P::never, "--compositing=never", false},
      {"variable default", {}, "default", kNoGpu, P::webkit_default, "ORVANTA_COMPOSITING=default", false},
      {"variable on-demand", {}, "on-demand", kNoGpu, P::on_demand, "ORVANTA_COMPOSITING=on-demand", false},
      {"variable never", {}, "never", kGpu, P::never, "ORVANTA_COMPOSITING=never", false},
      {"variable never under WebDriver", {}, "never", kDriven, P::never, "ORVANTA_COMPOSITING=never", false},
      {"argument wins", "never", "default", kGpu, P::never, "--compositing=never", false},
      {"argument wins either way", "default", "never", kNoGpu, P::webkit_default, "--compositing=default",
       false},
      {"unknown argument", "fast", {}, kNoGpu, P::never, "no hardware GPU", true},
      {"unknown argument, not the variable", "fast", "default", kNoGpu, P::never, "no hardware GPU", true},
      {"unknown variable", {}, "Never", kGpu, P::webkit_default, kGpuReason, true},
      {"unknown variable under WebDriver", {}, "off", kDriven, P::webkit_default, kDrivenReason, true},
      {"empty value", "", {}, kGpu, P::webkit_default, kGpuReason, true},
  };
  // clang-format on
  for (const auto& test : cases) {
    const auto decision = choose_compositing({test.command_line, test.environment}, test.machine);
    EXPECT_EQ(decision.choice.policy, test.policy) << test.name;
    EXPECT_EQ(decision.choice.reason, test.reason) << test.name;
    // The policy and reason are checked for rows with an error as well, because a bad value still
    // has to yield a usable choice.
    EXPECT_EQ(decision.error.has_value(), test.error) << test.name;
  }
}

TEST(ChooseCompositing, AnUnknownValueIsNamedWithWhereItCameFrom) {
  const auto from_command_line = choose_compositing({"fast", std::nullopt}, kNoGpu);
  ASSERT_TRUE(from_command_line.error);
  // The value is looked for joined to its option, so a message that gave the value without its
  // source would fail.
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
  // Matching is exact: case, the hyphen in "on-demand" and surrounding blanks all count. "always"
  // is a state the engine can report, not a policy that can be asked for.
  for (const char* other : {"", "always", "on_demand", "NEVER", " never", "never "}) {
    EXPECT_FALSE(parse_compositing_policy(other)) << other;
  }
}

TEST(CompositingInEffect, SaysWhenWebKitKeepsAPolicyOfItsOwn) {
  using P = CompositingPolicy;
  using E = EngineCompositing;
  // The policy asked for, the state WebKit reports, and the policy and reason that should result.
  struct Case {
    P asked;
    E reported;
    P effective;
    std::string reason;
  };
  // webkit_default is met by either always or on_demand, so those rows keep the reason as it was.
  // In the other mismatches the reported state wins and is added to the reason: on_demand asked
  // and always reported gives webkit_default with "why; WebKit keeps always".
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
    // mkdtemp overwrites the X's in place, so it needs a writable string that ends in them. The
    // path is copied to root_ only after the call, when it holds the real name.
    std::string root = (fs::temp_directory_path() / "orvanta-render-nodes-XXXXXX").string();
    ASSERT_NE(mkdtemp(root.data()), nullptr);
    root_ = root;
    devices_ = root_ / "dev-dri";
    drm_class_ = root_ / "sys-class-drm";
    fs::create_directories(devices_);
    fs::create_directories(drm_class_);
    fs::create_directories(root_ / "drivers");
  }
  void TearDown() override { fs::remove_all(root_); }

  // A device node `name` in the device folder and, when `driver` is given, its sysfs entry.
  void add_node(const std::string& name, const std::optional<std::string>& driver) {
    // An ordinary one-byte file stands in for the device, so the search must not insist on a
    // character device. The temporary stream closes at the end of the statement.
    std::ofstream(devices_ / name).put('\0');
    if (!driver) return;
    fs::create_directories(drm_class_ / name / "device");
    fs::create_directories(root_ / "drivers" / *driver);
    // As in sysfs, "driver" is a link whose target's last component is the driver's name, here for
    // example root_/drivers/i915.
    fs::create_directory_symlink(root_ / "drivers" / *driver, drm_class_ / name / "device" / "driver");
  }

  std::optional<RenderNode> probe() const { return find_hardware_render_node(devices_, drm_class_); }

  fs::path root_, devices_, drm_class_;
};

TEST_F(RenderNodeProbe, NoRenderNodeIsNoGpu) {
  add_node("card0", "i915");  // a display node, not a render node
  EXPECT_FALSE(probe());
  // A device folder that does not exist gives the same answer as one without render nodes, not an
  // exception.
  EXPECT_FALSE(find_hardware_render_node(root_ / "missing", drm_class_));
}

TEST_F(RenderNodeProbe, VirtualDriversDoNotCount) {
  // vgem and vkms are kernel drivers with no GPU behind them, so a render node alone does not
  // prove that there is hardware.
  add_node("renderD128", "vgem");
  add_node("renderD129", "vkms");
  EXPECT_FALSE(probe());
}

TEST_F(RenderNodeProbe, FindsTheFirstHardwareNodeByName) {
  // Made in both orders, so that neither the folder's listing order (on ext4 a hash order:
  // renderD129 comes before renderD128) nor the order of creation picks the node.
  const std::vector<std::pair<std::string, std::string>> nodes = {
      {"renderD127", "vgem"}, {"renderD128", "i915"}, {"renderD129", "amdgpu"}, {"renderD130", "nouveau"}};
  for (const bool reversed : {false, true}) {
    // Each round starts from empty folders, or the second would find the first round's nodes.
    // add_node creates drm_class_ again along with its entries. renderD127 sorts first but is
    // virtual, so renderD128 is the expected answer in both rounds.
    fs::remove_all(devices_);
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
  // With nullopt no sysfs entry is made at all, so the driver lookup has nothing to follow.
  add_node("renderD128", std::nullopt);
  const auto node = probe();
  ASSERT_TRUE(node);
  EXPECT_EQ(node->name, "renderD128");
  EXPECT_EQ(node->driver, "");
}

}  // namespace
}  // namespace orvanta::shell::core
