#include "shell/core/event_name.hpp"

#include <gtest/gtest.h>

#include <string_view>

#include "shell/core/host_events.hpp"

namespace orvanta::shell::core {
namespace {

TEST(EventName, AcceptsOnlyTheNameAlphabet) {
  for (const char* name : {"orvanta://new-mail", "orvanta://notification-click", "a_b:c/d-1"}) {
    EXPECT_TRUE(is_valid_event_name(name)) << name;
  }
  for (const char* name : {"", "a b", "a'b", "a\"b", "a.b", "a\\b", "a\nb", "ü"}) {
    EXPECT_FALSE(is_valid_event_name(name)) << name;
  }
}

// A page can listen only under a valid name, so an event sent under any other is never heard.
TEST(EventName, EveryEventTheProgramSendsHasAValidName) {
  for (const std::string_view name :
       {kFoldersEvent, kMessagesEvent, kMessagePrefetchedEvent, kNewMailEvent, kSessionLostEvent,
        kNotificationClickEvent, kMenuAboutEvent, kNotificationServiceEvent, kDownloadFailedEvent,
        kDownloadSavedEvent, kUpdateProgressEvent}) {
    EXPECT_TRUE(is_valid_event_name(name)) << name;
  }
}

}  // namespace
}  // namespace orvanta::shell::core
