/*
 * Carries the pages' update requests from the main thread to the updater and brings the answers
 * back. A request parks its reply in checks_ or install_, and the updater's answer becomes a task
 * on the main loop queue, which settles the parked reply there. The tasks hold a weak pointer to
 * self_ instead of the service, so one that runs after the service is destroyed does nothing.
 */
#include "shell/gtk/updater_service.hpp"

#include <string>
#include <thread>
#include <utility>

#include "shell/core/host_events.hpp"
#include "updater/update_failure.hpp"

namespace orvanta::shell {
namespace {

using nlohmann::json;

// The page is told of the download at most this often, counted in bytes: every percent, or every
// MiB when the length is unknown.
constexpr std::uint64_t kSteps = 100;
constexpr std::uint64_t kUnknownLengthStep = std::uint64_t{1} << 20;

json update_record(const updater::AvailableUpdate& update) {
  return {{"version", update.version},
          {"body", update.body},
          {"date", update.date.empty() ? json(nullptr) : json(update.date)},
          {"currentVersion", update.current_version},
          {"installable", update.installable}};
}

json progress_record(const net::DownloadProgress& progress) {
  return {{"received", progress.received}, {"total", progress.total ? json(*progress.total) : json(nullptr)}};
}

}  // namespace

UpdaterService::UpdaterService(MainLoopQueue& queue, std::shared_ptr<updater::Updater> updater,
                               Deliver deliver)
    : queue_(queue),
      updater_(std::move(updater)),
      deliver_(std::move(deliver)),
      self_(std::make_shared<UpdaterService*>(this)) {}

UpdaterService::~UpdaterService() { *self_ = nullptr; }

void UpdaterService::check(BridgeReply& reply) {
  checks_.push_back(std::move(reply));
  // The reply that finds the list empty starts the check. Two more arriving before the answer just
  // lengthen the list, and one settle_checks call answers all three.
  if (checks_.size() > 1) return;
  std::weak_ptr<UpdaterService*> owner = self_;
  updater_->check_joined([owner, &queue = queue_](const updater::CheckResult& found) {
    Result<json> result =
        found ? (found->has_value() ? update_record(**found) : json(nullptr)) : Result<json>(found.error());
    queue.post([owner, result = std::move(result)] {
      if (auto self = owner.lock(); self && *self) (*self)->settle_checks(result);
    });
  });
}

void UpdaterService::settle_checks(const Result<json>& result) {
  // The list is emptied before the first reply is settled, so a check asked for while settling
  // starts a new one instead of joining the finished one.
  for (auto& reply : std::exchange(checks_, {})) reply.settle(result);
}

void UpdaterService::download_and_install(const json& args, BridgeReply& reply) {
  const auto version = args.is_object() ? args.find("version") : args.end();
  if (version == args.end() || !version->is_string()) {
    return reply.reject("updater.download_and_install: missing version");
  }
  if (install_) return reply.settle(Status(updater::update_failure(updater::failure::kInstallRunning)));
  install_.emplace(std::move(reply));
  std::weak_ptr<UpdaterService*> owner = self_;
  std::thread([updater = updater_, owner, &queue = queue_, wanted = version->get<std::string>()] {
    std::uint64_t told = 0;
    const auto progress = [&](const net::DownloadProgress& now) {
      const std::uint64_t step =
          now.total ? std::max<std::uint64_t>(*now.total / kSteps, 1) : kUnknownLengthStep;
      // A length of 50,000 gives a step of 500: 499 more bytes stay silent, 500 are told. Reaching
      // the full length is told even when the last step is short, so the page sees the end.
      if (now.received - told < step && (!now.total || now.received < *now.total)) return;
      told = now.received;
      queue.post([owner, payload = progress_record(now)] {
        if (auto self = owner.lock(); self && *self) (*self)->deliver_(core::kUpdateProgressEvent, payload);
      });
    };
    Status installed = updater->download_and_install(wanted, progress);
    queue.post([owner, installed = std::move(installed)] {
      if (auto self = owner.lock(); self && *self) (*self)->install_finished(installed);
    });
  }).detach();
}

void UpdaterService::install_finished(const Status& status) {
  if (!install_) return;
  BridgeReply reply = std::move(*install_);
  // Cleared before settling, because download_and_install refuses a new install for as long as
  // install_ is set.
  install_.reset();
  reply.settle(status);
}

void UpdaterService::cancel(BridgeReply& reply) {
  // This reply is answered at once; the install's own reply is settled later, through
  // install_finished.
  updater_->cancel_install();
  reply.resolve(nullptr);
}

}  // namespace orvanta::shell
