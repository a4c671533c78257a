#include "shell/gtk/updater_service.hpp"

#include <string>
#include <thread>
#include <utility>

namespace orvanta::shell {
namespace {

using nlohmann::json;

json update_record(const updater::AvailableUpdate& update) {
  return {{"version", update.version},
          {"body", update.body},
          {"date", update.date.empty() ? json(nullptr) : json(update.date)},
          {"currentVersion", update.current_version},
          {"installable", update.installable}};
}

}  // namespace

UpdaterService::UpdaterService(MainLoopQueue& queue, std::shared_ptr<updater::Updater> updater)
    : queue_(queue), updater_(std::move(updater)), self_(std::make_shared<UpdaterService*>(this)) {}

UpdaterService::~UpdaterService() { *self_ = nullptr; }

void UpdaterService::check(BridgeReply& reply) {
  run(
      [](updater::Updater& updater) -> Result<json> {
        auto found = updater.check();
        if (!found) return found.error();
        return found->has_value() ? update_record(**found) : json(nullptr);
      },
      reply);
}

void UpdaterService::download_and_install(const json& args, BridgeReply& reply) {
  const auto version = args.is_object() ? args.find("version") : args.end();
  if (version == args.end() || !version->is_string()) {
    return reply.reject("updater.download_and_install: missing version");
  }
  run(
      [wanted = version->get<std::string>()](updater::Updater& updater) -> Result<json> {
        Status installed = updater.download_and_install(wanted);
        if (!installed) return installed.error();
        return json(nullptr);
      },
      reply);
}

void UpdaterService::run(Job job, BridgeReply& reply) {
  const std::uint64_t id = next_id_++;
  waiting_.emplace(id, std::move(reply));
  std::weak_ptr<UpdaterService*> owner = self_;
  std::thread([job = std::move(job), updater = updater_, owner, &queue = queue_, id] {
    Result<json> result = job(*updater);
    queue.post([owner, id, result = std::move(result)] {
      if (auto self = owner.lock(); self && *self) (*self)->finished(id, result);
    });
  }).detach();
}

void UpdaterService::finished(std::uint64_t id, const Result<json>& result) {
  auto waiting = waiting_.extract(id);
  if (!waiting.empty()) waiting.mapped().settle(result);
}

}  // namespace orvanta::shell
