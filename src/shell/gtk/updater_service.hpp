#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "base/result.hpp"
#include "shell/gtk/bridge_reply.hpp"
#include "shell/gtk/main_loop_queue.hpp"
#include "updater/updater.hpp"

namespace orvanta::shell {

// The updater.* commands. The updater blocks on the network, so each command runs on a thread of its
// own; its reply waits here, on the main thread, until the answer is posted back.
class UpdaterService {
 public:
  UpdaterService(MainLoopQueue& queue, std::shared_ptr<updater::Updater> updater);
  ~UpdaterService();

  UpdaterService(const UpdaterService&) = delete;
  UpdaterService& operator=(const UpdaterService&) = delete;

  // Answers null (up to date) or {version, body, date, currentVersion, installable}.
  void check(BridgeReply& reply);
  // args {version}: the version the check offered. Answers null once it is installed.
  void download_and_install(const nlohmann::json& args, BridgeReply& reply);

 private:
  using Job = std::function<Result<nlohmann::json>(updater::Updater&)>;
  void run(Job job, BridgeReply& reply);
  void finished(std::uint64_t id, const Result<nlohmann::json>& result);

  MainLoopQueue& queue_;
  std::shared_ptr<updater::Updater> updater_;
  std::map<std::uint64_t, BridgeReply> waiting_;
  std::uint64_t next_id_ = 1;
  std::shared_ptr<UpdaterService*> self_;  // cleared on destruction: late answers find nobody
};

}  // namespace orvanta::shell
