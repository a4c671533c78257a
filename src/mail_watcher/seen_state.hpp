#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orvanta::mail_watcher {

// What the watcher remembers of one account's inbox between polls.
struct AccountSeenState {
  // Uids recorded as the baseline or reported as new, in the order they were appended.
  std::vector<std::uint64_t> seen_uids;
  // The largest inbox uid known; 0 while no baseline has been recorded.
  std::uint64_t max_uid = 0;

  friend bool operator==(const AccountSeenState&, const AccountSeenState&) = default;
};

inline constexpr std::size_t kBaselineUids = 400;
inline constexpr std::size_t kSeenUidsBound = 400;
inline constexpr std::size_t kSeenUidsKeptAfterCut = 200;

// A message of the inbox page found to be new: its uid and its position in the page's list.
struct NewUid {
  std::uint64_t uid;
  std::size_t index;
};

// Takes in one inbox page, given as the usable uid of each message in list order (nothing where a
// message has none). The first page of an account, or one whose largest uid went down, only
// records a baseline; otherwise the messages above the previous maximum that were not seen before
// are new. Returns them largest uid first (equal uids in list order) after appending them to the
// seen list, which is cut to its last 200 uids when it grows past 400.
std::vector<NewUid> record_inbox(AccountSeenState& state, std::span<const std::optional<std::uint64_t>> uids);

}  // namespace orvanta::mail_watcher
