/*
 * Runs HTTP requests on one worker thread around a curl multi handle. start and cancel only queue
 * a command and wake the worker, whose loop begins transfers, lets libcurl move data and handles
 * finished hops. A transfer lives in transfers_ from begin to end, over one or more hops:
 * hop_finished either ends it or sends the redirected request as the next hop. Once a transfer is
 * in the map, its outcome is delivered by end, which removes it before calling `done`, so `done`
 * runs once.
 */
#include "net/page_http_client.hpp"

#include <curl/curl.h>

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <variant>

#include "net/curl_global_init.hpp"
#include "net/page_http_hop.hpp"
#include "net/page_http_redirect.hpp"
#include "net/page_http_request_check.hpp"

namespace orvanta::net {
namespace {

// The longest the worker sleeps when nothing happens; commands wake it at once.
constexpr int kIdleWaitMs = 1000;

}  // namespace

// Owns the multi handle and every transfer. Only the command queue is shared with other threads; the
// transfers are touched on the worker thread alone, and `done` is always called with no lock held.
class PageHttpClient::Worker {
 public:
  Worker(std::function<bool(std::string_view)> allow, PageHttpLimits limits)
      : allow_(std::move(allow)), limits_(limits), multi_(curl_multi_init()) {
    // The thread starts last, after this check and with the other members built, because run()
    // uses them at once.
    if (!multi_) throw std::runtime_error("cannot create the HTTP client");
    thread_ = std::thread([this] { run(); });
  }

  // The order matters: the worker sees the flag, cancels everything and returns, and only after
  // the join is the multi handle free to be cleaned up. This must not run inside a `done`, since
  // the worker thread cannot join itself.
  ~Worker() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
  }

  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // The worker may call `done` before this has returned the id to the caller.
  RequestId start(shell::core::PageHttpRequest request, PageHttpDone done) {
    const RequestId id = next_id_.fetch_add(1);
    post(StartCommand{id, std::move(request), std::move(done)});
    return id;
  }

  void cancel(RequestId id) { post(CancelCommand{id}); }

 private:
  struct StartCommand {
    RequestId id;
    shell::core::PageHttpRequest request;
    PageHttpDone done;
  };
  struct CancelCommand {
    RequestId id;
  };
  using Command = std::variant<StartCommand, CancelCommand>;

  struct Transfer {
    PageHttpDone done;
    // At 0 redirects are not followed, and the redirect answer itself is delivered.
    int max_redirections = 0;
    int redirections_followed = 0;
    std::unique_ptr<PageHttpHop> hop;  // the hop in flight
  };

  void post(Command command) {
    {
      const std::lock_guard lock(mutex_);
      commands_.push_back(std::move(command));
    }
    // A wakeup sent while the worker is not polling makes its next curl_multi_poll return at once,
    // so a command queued just before the poll does not wait out kIdleWaitMs.
    curl_multi_wakeup(multi_);
  }

  // Empties the queue in one go, so the commands run without the lock and a `done` they call can
  // post new ones.
  std::vector<Command> take_commands(bool& stopping) {
    const std::lock_guard lock(mutex_);
    stopping = stopping_;
    return std::exchange(commands_, {});
  }

  void run() {
    for (;;) {
      bool stopping = false;
      auto commands = take_commands(stopping);
      if (stopping) {
        cancel_everything(std::move(commands));
        return;
      }
      // Queue order is kept, so a cancel posted after its start finds the transfer already begun,
      // or finished.
      for (auto& command : commands) {
        if (auto* started = std::get_if<StartCommand>(&command)) {
          begin(started->id, std::move(started->request), std::move(started->done));
        } else {
          end(std::get<CancelCommand>(command).id, Error{std::string(kRequestCancelled)});
        }
      }
      int running = 0;
      curl_multi_perform(multi_, &running);
      for (const auto& [easy, code] : finished_hops()) hop_finished(easy, code);
      // Socket activity, libcurl's own timers and curl_multi_wakeup all cut this wait short.
      curl_multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
    }
  }

  // Copies the results out before any is handled: hop_finished removes handles from the multi, and
  // a CURLMsg does not survive that.
  std::vector<std::pair<CURL*, CURLcode>> finished_hops() {
    std::vector<std::pair<CURL*, CURLcode>> finished;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      if (message->msg == CURLMSG_DONE) finished.emplace_back(message->easy_handle, message->data.result);
    }
    return finished;
  }

  void begin(RequestId id, shell::core::PageHttpRequest request, PageHttpDone done) {
    // A request that fails the check has no entry in transfers_ yet, so end would find nothing to
    // report to; `done` is called directly.
    if (auto checked = check_page_http_request(request, limits_.max_request_body); !checked) {
      done(checked.error());
      return;
    }
    // The entry must exist before send_hop, which reports a refused URL or a failed open through
    // end. In those cases the entry is gone when send_hop returns, so `transfer` must not be used
    // after it.
    Transfer& transfer = transfers_[id];
    transfer.done = std::move(done);
    transfer.max_redirections = request.max_redirections.value_or(limits_.default_max_redirections);
    send_hop(id, transfer, std::move(request));
  }

  // Checks the hop's URL before anything is sent to it, then hands the hop to libcurl.
  void send_hop(RequestId id, Transfer& transfer, shell::core::PageHttpRequest request) {
    if (!is_http_url(request.url) || !allow_(request.url)) {
      end(id, Error{"url not allowed"});
      return;
    }
    auto hop = PageHttpHop::open(std::move(request), limits_.max_response_body);
    if (!hop) {
      end(id, hop.error());
      return;
    }
    transfer.hop = std::move(*hop);
    if (curl_multi_add_handle(multi_, transfer.hop->handle()) != CURLM_OK) {
      end(id, Error{"cannot start the HTTP transfer"});
      return;
    }
    // libcurl reports completion by easy handle only; this map leads hop_finished back to the
    // transfer.
    owners_[transfer.hop->handle()] = id;
  }

  void hop_finished(CURL* easy, CURLcode code) {
    const auto owner = owners_.find(easy);
    if (owner == owners_.end()) return;
    const RequestId id = owner->second;
    Transfer& transfer = transfers_.at(id);
    // The handle leaves the multi first, because the hop is destroyed below, either by end or when
    // send_hop assigns the next one.
    detach(transfer);

    auto answer = transfer.hop->finish(code);
    if (!answer) {
      end(id, answer.error());
      return;
    }
    const int status = answer->response.status;
    const bool follow = transfer.max_redirections > 0 && answer->redirect_url && is_followed_redirect(status);
    if (!follow) {
      end(id, std::move(answer->response));
      return;
    }
    // With a maximum of 2, the first two redirects are followed and a third fails here.
    if (transfer.redirections_followed == transfer.max_redirections) {
      end(id, Error{"too many redirects"});
      return;
    }
    ++transfer.redirections_followed;
    send_hop(id, transfer, redirected_request(transfer.hop->take_request(), status, *answer->redirect_url));
  }

  // Can run twice for one hop, from hop_finished and then from end; the second call has nothing
  // left to remove. There is no hop at all if the first URL was refused or could not be opened.
  void detach(Transfer& transfer) {
    if (!transfer.hop) return;
    curl_multi_remove_handle(multi_, transfer.hop->handle());
    owners_.erase(transfer.hop->handle());
  }

  // Forgets the transfer, then tells its owner (who may start or cancel others from `done`).
  void end(RequestId id, Result<PageHttpResponse> result) {
    // Taking the entry out first means a late cancel, or one for an unknown id, finds nothing and
    // is ignored.
    auto node = transfers_.extract(id);
    if (node.empty()) return;
    detach(node.mapped());
    node.mapped().hop.reset();
    node.mapped().done(std::move(result));
  }

  // Cancels the transfers in flight and every start still queued, including starts made by the
  // callbacks this runs.
  void cancel_everything(std::vector<Command> commands) {
    while (!commands.empty() || !transfers_.empty()) {
      // Queued cancels are skipped, as every transfer in flight is ended below anyway.
      for (auto& command : commands) {
        if (auto* started = std::get_if<StartCommand>(&command))
          started->done(Error{std::string(kRequestCancelled)});
      }
      while (!transfers_.empty()) end(transfers_.begin()->first, Error{std::string(kRequestCancelled)});
      bool stopping = false;
      // Picks up what the callbacks just posted; the loop ends once a round leaves neither
      // commands nor transfers.
      commands = take_commands(stopping);
    }
  }

  const std::function<bool(std::string_view)> allow_;
  const PageHttpLimits limits_;
  CURLM* const multi_;
  std::atomic<RequestId> next_id_{1};

  std::mutex mutex_;
  std::vector<Command> commands_;  // guarded by mutex_
  bool stopping_ = false;          // guarded by mutex_

  std::map<RequestId, Transfer> transfers_;
  std::unordered_map<CURL*, RequestId> owners_;
  std::thread thread_;
};

PageHttpClient::PageHttpClient(std::function<bool(std::string_view url)> allow, PageHttpLimits limits) {
  // Must come before the Worker, whose constructor calls curl_multi_init.
  ensure_curl_global_init();
  worker_ = std::make_unique<Worker>(std::move(allow), limits);
}

// Defaulted here, where Worker is a complete type, as unique_ptr needs it to be for deletion.
PageHttpClient::~PageHttpClient() = default;

RequestId PageHttpClient::start(shell::core::PageHttpRequest request, PageHttpDone done) {
  return worker_->start(std::move(request), std::move(done));
}

void PageHttpClient::cancel(RequestId id) { worker_->cancel(id); }

}  // namespace orvanta::net
