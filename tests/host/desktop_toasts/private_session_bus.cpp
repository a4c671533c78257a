#include <gio/gio.h>
#include <gtest/gtest.h>

namespace {

// Each test process gets a session bus of its own, on which no notification service runs until a
// test starts one.
class PrivateSessionBus final : public ::testing::Environment {
 public:
  void SetUp() override {
    bus_ = g_test_dbus_new(G_TEST_DBUS_NONE);
    g_test_dbus_up(bus_);
  }
  void TearDown() override {
    // The toasts' last answers may still hold the process's bus connection: stop the bus and leave
    // the object be rather than wait for that connection to go.
    g_test_dbus_stop(bus_);
  }

 private:
  GTestDBus* bus_ = nullptr;
};

const auto* const kBus = ::testing::AddGlobalTestEnvironment(new PrivateSessionBus);

}  // namespace
