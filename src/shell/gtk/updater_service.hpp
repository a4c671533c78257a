#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "shell/gtk/bridge_reply.hpp"
#include "shell/gtk/main_loop_queue.hpp"
#include "updater/updater.hpp"

namespace orvanta::shell {

// The updater.* commands. The updater blocks on the network, so a check or an install runs on a
// thread of its own; its reply waits here, on the main thread, until the answer is posted back. A
// check asked for while one runs waits for that one's answer; an install asked for while one runs is
// refused at once.
class UpdaterService {
 public:
  // `deliver` sends a host event to the pages; main thread.
  using Deliver = std::function<void(std::string_view event, const nlohmann::json& payload)>;
  UpdaterService(MainLoopQueue& queue, std::shared_ptr<updater::Updater> updater, Deliver deliver);
  ~UpdaterService();

  UpdaterService(const UpdaterService&) = delete;
  UpdaterService& operator=(const UpdaterService&) = delete;

  // Answers null (up to date) or {version, body, date, currentVersion, installable}.
  void check(BridgeReply& reply);
  // args {version}: the version the check offered. Answers null once it is installed.
  void download_and_install(const nlohmann::json& args, BridgeReply& reply);
  // Ends the running install, which then fails with download-cancelled. Answers null.
  void cancel(BridgeReply& reply);

 private:
  void settle_checks(const Result<nlohmann::json>& result);
  void install_finished(const Status& status);

  MainLoopQueue& queue_;
  std::shared_ptr<updater::Updater> updater_;
  Deliver deliver_;
  std::vector<BridgeReply> checks_;        // waiting for the check that runs
  std::optional<BridgeReply> install_;     // the install that runs
  std::shared_ptr<UpdaterService*> self_;  // cleared on destruction: late answers find nobody
};

}  // namespace orvanta::shell
