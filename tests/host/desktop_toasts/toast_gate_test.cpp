#include "host/desktop_toasts/toast_gate.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvanta::host {
namespace {

using mail_watcher::Toast;

class CountingPresenter final : public DesktopToastService {
 public:
  Status show(const Toast&) override {
    ++shown;
    return success();
  }
  void show_answered(const Toast&, std::function<void(const Status&)> answered) override {
    ++answered_shown;
    answered(Error{"refused by the service"});
  }
  int shown = 0;
  int answered_shown = 0;
};

// The answer a page's toast got, or nothing when none came.
std::optional<std::string> answer_of(ToastGate& gate) {
  std::optional<std::string> answer;
  gate.show_answered(Toast{"t", "b"},
                     [&](const Status& status) { answer = status ? "shown" : status.error().message; });
  return answer;
}

TEST(ToastGate, RefusesUntilSetUpThenKeepsTheFirstPresenter) {
  ToastGate gate;
  const auto before = gate.show(Toast{"t", "b"});
  ASSERT_FALSE(before);
  EXPECT_EQ(before.error().message, "Windows notifications not initialized");
  EXPECT_EQ(answer_of(gate), "Windows notifications not initialized");

  auto first = std::make_shared<CountingPresenter>();
  auto second = std::make_shared<CountingPresenter>();
  EXPECT_TRUE(gate.install(first));
  EXPECT_FALSE(gate.install(second));
  EXPECT_TRUE(gate.show(Toast{"t", "b"}));
  EXPECT_EQ(answer_of(gate), "refused by the service");
  EXPECT_EQ(first->shown, 1);
  EXPECT_EQ(first->answered_shown, 1);
  EXPECT_EQ(second->shown + second->answered_shown, 0);
}

}  // namespace
}  // namespace orvanta::host
