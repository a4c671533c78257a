#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "mail_watcher/toast.hpp"
#include "mail_watcher/watch_config.hpp"

namespace orvanta::mail_watcher {

// At most this many new messages of one account get a toast of their own per poll; more are
// summed up in one summary toast.
inline constexpr std::size_t kMessageToastsPerPoll = 3;

// The toast of one new message: the sender's name or address (else the `newMessage` label) over
// the subject (else the `noSubject` label); its target points at the message.
Toast message_toast(const WatchAccount& account, const WatchLabels& labels, std::uint64_t uid,
                    const nlohmann::json& message);

// The summary toast of an account with `count` new messages: its address over the `summary` label
// with every "{count}" replaced; its target points at the account's inbox.
Toast summary_toast(const WatchAccount& account, const WatchLabels& labels, std::size_t count);

}  // namespace orvanta::mail_watcher
