#include "shell/core/bridge_dispatch.hpp"

#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <stdexcept>
#include <string>

namespace orvanta::shell::core {
namespace {

// Keeps the first answer only, as the bridge's reply does; the answer lands in the test's own
// variable, wherever the reply was moved to.
struct RecordingReply {
  std::optional<std::string>* answer;  // "ok <json>" or "error <text>"

  void resolve(const nlohmann::json& value) {
    if (!*answer) *answer = "ok " + value.dump();
  }
  void reject(std::string_view message) {
    if (!*answer) *answer = "error " + std::string(message);
  }
  void settle(const InvokeReply& reply) {
    if (reply) {
      resolve(*reply);
    } else {
      reject(reply.error().message);
    }
  }
};

using Thrower = void (*)();

struct Row {
  const char* name;
  const char* command;  // with a "." a shell command, else a program command
  Thrower shell;        // what the shell command does before answering; nullptr answers at once
  Thrower program;      // the same for the program's handler
  bool has_invoke;
  const char* expected;
};

void throws_runtime_error() { throw std::runtime_error("cannot create the HTTP client"); }
void throws_bad_alloc() { throw std::bad_alloc(); }
void throws_non_exception() { throw 42; }

// Every request gets exactly one answer, whichever side runs it and whatever it throws.
TEST(BridgeDispatch, AnswersEveryRequestWhateverThrows) {
  const Row table[] = {
      {"shell command answers", "http.fetch", nullptr, nullptr, true, "ok \"shell\""},
      {"shell command throws", "http.fetch", throws_runtime_error, nullptr, true,
       "error internal error: cannot create the HTTP client"},
      {"shell command runs out of memory", "window.show", throws_bad_alloc, nullptr, true,
       "error internal error: std::bad_alloc"},
      {"shell command throws a non-exception", "event.listen", throws_non_exception, nullptr, true,
       "error internal error"},
      {"program command answers", "watcher_poll_now", nullptr, nullptr, true, "ok \"program\""},
      {"program command throws", "watcher_configure", nullptr, throws_runtime_error, true,
       "error internal error: cannot create the HTTP client"},
      {"program command throws a non-exception", "watcher_configure", nullptr, throws_non_exception, true,
       "error internal error"},
      {"no program handler", "watcher_poll_now", nullptr, nullptr, false,
       "error Command watcher_poll_now not found"},
  };
  for (const auto& row : table) {
    const BridgeRequest request{row.command, nlohmann::json::object()};
    std::optional<std::string> answer;
    RecordingReply reply{&answer};
    InvokeHandler invoke;
    if (row.has_invoke) {
      invoke = [&row](std::string_view, const InvokeArgs&, const InvokeResponder& respond) {
        if (row.program) row.program();
        respond(nlohmann::json("program"));
      };
    }
    dispatch_bridge_request(
        request, reply,
        [&row](const BridgeRequest&, RecordingReply& shell_reply) {
          if (row.shell) row.shell();
          shell_reply.resolve("shell");
        },
        invoke);
    EXPECT_EQ(answer, row.expected) << row.name;
  }
}

// A program command may answer once what it waits for has come; the reply stays open until then
// and takes the first answer only.
TEST(BridgeDispatch, LetsTheProgramAnswerLater) {
  std::optional<std::string> answer;
  RecordingReply reply{&answer};
  InvokeResponder kept;
  const InvokeHandler invoke = [&kept](std::string_view, const InvokeArgs&, InvokeResponder respond) {
    kept = std::move(respond);
  };
  dispatch_bridge_request(
      BridgeRequest{"show_native_notification", nlohmann::json::object()}, reply,
      [](const BridgeRequest&, RecordingReply&) {}, invoke);
  EXPECT_EQ(answer, std::nullopt);
  kept(Error{"refused"});
  kept(nlohmann::json(nullptr));
  EXPECT_EQ(answer, "error refused");
}

}  // namespace
}  // namespace orvanta::shell::core
