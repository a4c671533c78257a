// Measures the watcher's poll against a local stand-in of the mail service: CPU time and requests
// per poll for 1, 10 and 50 accounts, resident memory across 1,000 polls, and the idle cost of the
// 500 ms tick. Prints counts and ratios against the one-account run of the same invocation.
//
// Usage: watcher_bench [polls]   (default 1000)

#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "local_mail_service.hpp"
#include "mail_watcher/poll_loop.hpp"
#include "mail_watcher/watcher.hpp"
#include "service_scope_of.hpp"

namespace orvanta::mail_watcher {
namespace {

// UIDs 1 to 25 fill each mailbox at the start, and every later delivery is cut back to this size,
// so the last poll reads as long a list as the first.
constexpr std::size_t kInboxSize = 25;

// Takes the watcher's events and toasts without displaying them, so no desktop call enters the
// figures, and reports every toast as shown.
class CountingHost final : public WatcherHost {
 public:
  void emit(std::string_view, nlohmann::json) override { ++events; }
  Status show_toast(const Toast&) override {
    ++toasts;
    return success();
  }
  std::atomic<std::size_t> events{0};
  std::atomic<std::size_t> toasts{0};
};

// CPU time of the calling thread alone. Only the difference between two readings taken on the same
// thread means anything.
double thread_cpu_seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The second field of statm is the resident size in pages: 2,560 pages of 4,096 bytes give 10 MiB.
// An unreadable file leaves the count at 0.
double resident_mib() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The per-poll values are averages over their phase, CPU in seconds and memory in MiB.
struct Figures {
  std::size_t accounts = 0;
  double cpu_per_quiet_poll = 0;
  double cpu_per_mail_poll = 0;
  double requests_per_quiet_poll = 0;
  double requests_per_mail_poll = 0;
  double rss_after_warmup = 0;
  double rss_half_way = 0;
  double rss_after_polls = 0;
  std::size_t seen_uids_after = 0;
};

// Runs four phases in a fixed order: the baseline poll, quiet polls, a warm-up with mail, and the
// measured polls with mail. Service, watcher and client are new for each call, but the process is
// not, so memory is only compared within one run. `accounts` must be at least 1, because acc0 is
// read at the end, and `polls` at least 2 for a half-way reading.
Figures measure(std::size_t accounts, std::size_t polls) {
  testing::LocalMailService service;
  // The server lives in this process, so a growing request log would count as resident memory.
  service.server().keep_log(false);
  auto host = std::make_shared<CountingHost>();
  Watcher watcher;
  watcher.attach_host(host);
  net::WatcherHttpClientOptions options;
  options.user_agent = "OrvantaMailDesktop/bench";
  options.allow = testing::allow_in(testing::service_scope_of({service.base_url()}));
  auto client = std::move(net::WatcherHttpClient::create(options)).value();

  std::vector<WatchAccount> watched;
  // The first UID that is not in the starting inboxes, 26. One counter serves all accounts because
  // each token has its own mailbox.
  std::uint64_t next_uid = kInboxSize + 1;
  for (std::size_t i = 0; i < accounts; ++i) {
    const std::string id = "acc" + std::to_string(i);
    watched.push_back({id, id + "@mail.test", "token-" + id, true});
    service.deliver("token-" + id, 1, kInboxSize);
  }
  watcher.configure(WatchConfig{service.base_url(), true, 300, watched, WatchLabels{}});
  // Comes before any timing, so the first look at the 25 messages stays out of the quiet figures.
  watcher.poll_once(client);  // the baseline

  const auto deliver_one_each = [&] {
    for (const auto& account : watched) {
      service.deliver(account.token, next_uid, next_uid);
      // Drops what lies past the 25th entry, otherwise the cost of a poll would rise with the
      // number of rounds.
      service.edit(account.token, [](testing::Mailbox& mailbox) { mailbox.inbox.resize(kInboxSize); });
    }
    // Raised once per round, after the loop: all accounts get the same UID in a round, and no UID
    // comes twice.
    ++next_uid;
  };

  Figures figures;
  figures.accounts = accounts;
  // A tenth of the polls but at least 10: 1000 gives 100, and 50 gives 10.
  const std::size_t quiet_polls = std::max<std::size_t>(polls / 10, 10);
  // The baseline poll has already been counted by the server, hence a difference and not the
  // total.
  std::size_t served = service.server().request_count();
  double start = thread_cpu_seconds();
  for (std::size_t i = 0; i < quiet_polls; ++i) watcher.poll_once(client);
  figures.cpu_per_quiet_poll = (thread_cpu_seconds() - start) / static_cast<double>(quiet_polls);
  figures.requests_per_quiet_poll =
      static_cast<double>(service.server().request_count() - served) / static_cast<double>(quiet_polls);

  // Every poll finds one new message per account: three requests each, a prefetch and a toast.
  const std::size_t warmup = std::max<std::size_t>(polls / 20, 5);
  // With 1000 polls these are 50 rounds. Memory that the first mail polls allocate once is then in
  // place before the first reading and does not look like growth.
  for (std::size_t i = 0; i < warmup; ++i) {
    deliver_one_each();
    watcher.poll_once(client);
  }
  figures.rss_after_warmup = resident_mib();
  served = service.server().request_count();
  double cpu = 0;
  for (std::size_t i = 0; i < polls; ++i) {
    deliver_one_each();
    // The clock is read around the poll only, since the deliveries run on this same thread and
    // would be counted too.
    start = thread_cpu_seconds();
    watcher.poll_once(client);
    cpu += thread_cpu_seconds() - start;
    // `i + 1` is the number of polls done: with 1000 the reading follows the 500th.
    if (i + 1 == polls / 2) figures.rss_half_way = resident_mib();
  }
  const std::size_t requests = service.server().request_count() - served;
  figures.rss_after_polls = resident_mib();
  figures.cpu_per_mail_poll = cpu / static_cast<double>(polls);
  figures.requests_per_mail_poll = static_cast<double>(requests) / static_cast<double>(polls);
  // The first account stands for the others, which received the same deliveries.
  figures.seen_uids_after = watcher.seen_state("acc0")->seen_uids.size();
  return figures;
}

// The thread's CPU time per tick while nothing is due, relative to the tick's wall time.
double idle_tick_cpu_fraction(std::size_t ticks) {
  Watcher watcher;
  watcher.configure(WatchConfig{"https://unused.test", true, 1800, {}, WatchLabels{}});
  SteadyTickClock clock;
  PollLoop loop(
      watcher, [] { return std::uint64_t{1800}; }, clock);
  // Written by the ticker thread and read after `join`, which puts the two in order without a
  // lock.
  double fraction = 0;
  // Both CPU readings are taken inside this thread, so they cover its ticks and nothing of the
  // main thread.
  std::thread ticker([&] {
    loop.tick();  // the poll at start
    const double start = thread_cpu_seconds();
    const auto wall_start = std::chrono::steady_clock::now();
    // The sleeps count as wall time but use hardly any CPU. Ten ticks last about 5 s, so 0.5 ms of
    // CPU would give 0.0001, printed as 0.010000%.
    for (std::size_t i = 0; i < ticks; ++i) {
      loop.tick();
      clock.sleep_for(kTick);
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wall_start;
    fraction = (thread_cpu_seconds() - start) / wall.count();
  });
  ticker.join();
  return fraction;
}

}  // namespace
}  // namespace orvanta::mail_watcher

int main(int argc, char** argv) {
  using orvanta::mail_watcher::Figures;
  const std::size_t polls = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000;
  std::vector<Figures> runs;
  // The one-account run has to stay first, because `runs.front()` is the base of every ratio
  // below.
  for (std::size_t accounts : {1, 10, 50}) runs.push_back(orvanta::mail_watcher::measure(accounts, polls));

  const Figures& base = runs.front();
  std::printf("watcher bench: %zu polls with one new message per account and poll; baseline = 1 account\n",
              polls);
  std::printf("%8s %10s %10s %13s %12s %12s %11s %12s %10s\n", "accounts", "req/quiet", "req/mail",
              "cpu quiet x1", "cpu mail x1", "cpu/account", "rss all", "rss 2nd half", "seen uids");
  for (const auto& run : runs) {
    // If 50 accounts cost 40 times the CPU of one, this is 0.80. A value below 1 means that part
    // of a poll's cost is shared between accounts.
    const double per_account_ratio =
        (run.cpu_per_mail_poll / static_cast<double>(run.accounts)) / base.cpu_per_mail_poll;
    std::printf("%8zu %10.2f %10.2f %13.2f %12.2f %12.2f %11.3f %12.3f %10zu\n", run.accounts,
                run.requests_per_quiet_poll, run.requests_per_mail_poll,
                run.cpu_per_quiet_poll / base.cpu_per_quiet_poll,
                run.cpu_per_mail_poll / base.cpu_per_mail_poll, per_account_ratio,
                run.rss_after_polls / run.rss_after_warmup, run.rss_after_polls / run.rss_half_way,
                run.seen_uids_after);
  }
  std::printf(
      "(cpu x1: CPU time of the polling thread per poll relative to 1 account; cpu/account: per account;\n"
      " rss all: resident memory after the polls / after the warm-up; rss 2nd half: after / half-way,\n"
      " once the seen lists have reached their bound; the in-process server is included)\n");
  std::printf("1-account CPU per poll in this run: quiet %.1f us, with new mail %.1f us\n",
              base.cpu_per_quiet_poll * 1e6, base.cpu_per_mail_poll * 1e6);
  const double idle = orvanta::mail_watcher::idle_tick_cpu_fraction(10);
  std::printf("idle 500 ms tick: CPU / wall time = %.6f%% over 10 ticks\n", idle * 100.0);
  return 0;
}
