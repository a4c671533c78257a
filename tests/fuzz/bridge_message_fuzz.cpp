// A message of the page's bridge script, read and dispatched. Whatever the page sends: the message is
// read or refused with a text; the bytes of a request are exactly what its base64 text spells (the
// one text that decodes to them); and a request is answered exactly once, whether the command
// answers, fails, keeps its reply for later or throws.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "fuzz_input.hpp"
#include "fuzz_target.hpp"
#include "shell/core/base64.hpp"
#include "shell/core/bridge_dispatch.hpp"
#include "shell/core/bridge_message.hpp"

namespace {

using orvanta::shell::core::BridgeRequest;
using orvanta::shell::core::InvokeArgs;
using orvanta::shell::core::InvokeReply;

// Counts the answers that count: the first one, or the rejection of a reply dropped unanswered, as
// the bridge's own reply does.
struct AnswerCount {
  int answers = 0;
};

class CountingReply {
 public:
  explicit CountingReply(std::shared_ptr<AnswerCount> count) : count_(std::move(count)) {}
  CountingReply(CountingReply&& other) noexcept = default;
  CountingReply& operator=(CountingReply&&) = delete;
  ~CountingReply() {
    if (count_ && !answered_) ++count_->answers;  // dropped: rejects
  }

  void resolve(const nlohmann::json&) { answer(); }
  void reject(std::string_view message) {
    FUZZ_CHECK(!message.empty());
    answer();
  }
  void settle(const InvokeReply& reply) {
    if (reply) {
      resolve(*reply);
    } else {
      reject(reply.error().message);
    }
  }

 private:
  void answer() {
    if (!count_ || answered_) return;
    answered_ = true;
    ++count_->answers;
  }

  std::shared_ptr<AnswerCount> count_;
  bool answered_ = false;
};

// What a command does, chosen by the input.
enum class Behaviour { answer, fail, throw_error, throw_other, keep_and_answer_later, keep_and_drop };

Behaviour behaviour_of(std::uint8_t choice) { return static_cast<Behaviour>(choice % 6); }

InvokeReply run(Behaviour behaviour) {
  switch (behaviour) {
    case Behaviour::answer:
      return nlohmann::json("done");
    case Behaviour::fail:
      return orvanta::Error{"it failed"};
    case Behaviour::throw_error:
      throw std::runtime_error("thrown");
    case Behaviour::throw_other:
      throw 7;
    default:
      return nlohmann::json(nullptr);
  }
}

void check_bytes_match_their_text(std::string_view message, const BridgeRequest& request) {
  const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&request.args);
  if (bytes == nullptr) return;
  const auto parsed = nlohmann::json::parse(message);
  FUZZ_CHECK(orvanta::shell::core::encode_base64(*bytes) == parsed.at("bytes").get<std::string>());
}

void check_dispatch(const BridgeRequest& request, Behaviour shell, Behaviour program) {
  auto count = std::make_shared<AnswerCount>();
  {
    std::unique_ptr<CountingReply> kept;
    CountingReply reply(count);
    const auto run_shell_command = [&](const BridgeRequest&, CountingReply& to_answer) {
      if (shell == Behaviour::keep_and_answer_later || shell == Behaviour::keep_and_drop) {
        kept = std::make_unique<CountingReply>(std::move(to_answer));
        return;
      }
      to_answer.settle(run(shell));
    };
    orvanta::shell::core::InvokeResponder kept_responder;
    const orvanta::shell::core::InvokeHandler invoke = [&](std::string_view, const InvokeArgs&,
                                                           orvanta::shell::core::InvokeResponder respond) {
      if (program == Behaviour::keep_and_answer_later || program == Behaviour::keep_and_drop) {
        kept_responder = std::move(respond);
        return;
      }
      respond(run(program));
    };
    orvanta::shell::core::dispatch_bridge_request(request, reply, run_shell_command, invoke);
    if (kept && shell == Behaviour::keep_and_answer_later) kept->resolve("later");
    if (kept_responder && program == Behaviour::keep_and_answer_later)
      kept_responder(nlohmann::json("later"));
  }
  FUZZ_CHECK(count->answers == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orvanta::fuzz::FuzzInput input(data, size);
  // The first line chooses what the commands do; the rest is the message.
  const std::uint8_t choice = input.choice();
  const std::string_view message = input.rest();

  // Bytes of every length survive the bridge's encoding.
  const std::vector<std::uint8_t> bytes(message.begin(), message.end());
  const auto decoded = orvanta::shell::core::decode_base64(orvanta::shell::core::encode_base64(bytes));
  FUZZ_CHECK(decoded.has_value() && *decoded == bytes);

  const auto request = orvanta::shell::core::parse_bridge_request(message);
  if (!request) {
    FUZZ_CHECK(!request.error().message.empty());
    return 0;
  }
  FUZZ_CHECK(!request->command.empty());
  check_bytes_match_their_text(message, *request);
  check_dispatch(*request, behaviour_of(choice), behaviour_of(static_cast<std::uint8_t>(choice / 6)));
  return 0;
}
