/*
 * Tells new messages from known ones by comparing a page's uids with the state left by earlier
 * pages, which it updates in place. A call either resets the baseline or reports fresh uids, so
 * pages belong in the order they were fetched.
 */
#include "mail_watcher/seen_state.hpp"

#include <algorithm>

namespace orvanta::mail_watcher {

std::vector<NewUid> record_inbox(AccountSeenState& state,
                                 std::span<const std::optional<std::uint64_t>> uids) {
  std::vector<std::uint64_t> usable;
  for (const auto& uid : uids) {
    if (uid) usable.push_back(*uid);
  }
  const std::uint64_t new_max = usable.empty() ? 0 : *std::max_element(usable.begin(), usable.end());

  // A page without usable uids gives 0, which does not count as a drop, so a known maximum
  // survives it.
  if (state.max_uid == 0 || (new_max != 0 && new_max < state.max_uid)) {
    state.max_uid = new_max;
    usable.resize(std::min(usable.size(), kBaselineUids));
    state.seen_uids = std::move(usable);
    return {};
  }

  const std::uint64_t previous_max = state.max_uid;
  state.max_uid = std::max(previous_max, new_max);
  std::vector<NewUid> fresh;
  for (std::size_t index = 0; index < uids.size(); ++index) {
    const auto& uid = uids[index];
    // With a previous maximum of 10, the unseen uids of the page 9, 12, 11 are 12 and 11, at
    // indexes 1 and 2.
    if (!uid || *uid <= previous_max) continue;
    if (std::find(state.seen_uids.begin(), state.seen_uids.end(), *uid) != state.seen_uids.end()) continue;
    fresh.push_back({*uid, index});
  }
  std::stable_sort(fresh.begin(), fresh.end(),
                   [](const NewUid& a, const NewUid& b) { return a.uid > b.uid; });
  for (const auto& message : fresh) state.seen_uids.push_back(message.uid);
  // 401 entries shrink to the 200 appended last, while 400 stay as they are.
  if (state.seen_uids.size() > kSeenUidsBound) {
    state.seen_uids.erase(state.seen_uids.begin(),
                          state.seen_uids.end() - static_cast<std::ptrdiff_t>(kSeenUidsKeptAfterCut));
  }
  return fresh;
}

}  // namespace orvanta::mail_watcher
