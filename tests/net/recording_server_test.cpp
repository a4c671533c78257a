#include "recording_server.hpp"

#include <gtest/gtest.h>

namespace orvanta::net::testing {
namespace {

// A server made and dropped at once must still stop: the library ignores a stop before its
// listening loop runs, and a destructor that came earlier would wait for that loop forever (the
// suite's time limit would then fail it by name).
TEST(RecordingServer, StopsWhenDroppedAtOnce) {
  for (int i = 0; i < 100; ++i) {
    RecordingServer server;
    EXPECT_FALSE(server.origin().empty());
  }
}

}  // namespace
}  // namespace orvanta::net::testing
