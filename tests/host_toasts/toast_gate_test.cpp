#include "host/toast_gate.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orvanta::host {
namespace {

using mail_watcher::Toast;
using mail_watcher::ToastPresenter;

class CountingPresenter final : public ToastPresenter {
 public:
  Status show(const Toast&) override {
    ++shown;
    return success();
  }
  int shown = 0;
};

TEST(ToastGate, RefusesUntilSetUpThenKeepsTheFirstPresenter) {
  ToastGate gate;
  const auto before = gate.show(Toast{"t", "b"});
  ASSERT_FALSE(before);
  EXPECT_EQ(before.error().message, "Windows notifications not initialized");

  auto first = std::make_shared<CountingPresenter>();
  auto second = std::make_shared<CountingPresenter>();
  EXPECT_TRUE(gate.install(first));
  EXPECT_FALSE(gate.install(second));
  EXPECT_TRUE(gate.show(Toast{"t", "b"}));
  EXPECT_EQ(first->shown, 1);
  EXPECT_EQ(second->shown, 0);
}

}  // namespace
}  // namespace orvanta::host
