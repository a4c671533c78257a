#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "shell/gtk/web_view_factory.hpp"

namespace orvanta::shell {
namespace {

constexpr char kRendererVariable[] = "WEBKIT_DISABLE_DMABUF_RENDERER";

std::optional<std::string> renderer_variable() {
  const char* value = std::getenv(kRendererVariable);
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

// Without compositing the DMA-BUF renderer has nothing to hand over, and starting it delays the
// web process; with compositing it is how frames reach the window and must stay.
TEST(PrepareEngine, TurnsTheDmaBufRendererOffOnlyWithoutCompositing) {
  struct Case {
    core::CompositingPolicy policy;
    std::optional<std::string> expected;
  };
  for (const Case& c : {Case{core::CompositingPolicy::never, "1"},
                        Case{core::CompositingPolicy::webkit_default, std::nullopt},
                        Case{core::CompositingPolicy::on_demand, std::nullopt}}) {
    unsetenv(kRendererVariable);
    prepare_engine_for(core::CompositingChoice{c.policy, "test"});
    EXPECT_EQ(renderer_variable(), c.expected) << core::compositing_policy_name(c.policy);
  }
}

TEST(PrepareEngine, KeepsTheUsersOwnSetting) {
  setenv(kRendererVariable, "0", 1);
  prepare_engine_for(core::CompositingChoice{core::CompositingPolicy::never, "test"});
  EXPECT_EQ(renderer_variable(), "0");
  unsetenv(kRendererVariable);
}

}  // namespace
}  // namespace orvanta::shell
