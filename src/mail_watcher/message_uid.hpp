#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

namespace orvanta::mail_watcher {

// The usable uid of an inbox message: its member "uid" as a JSON integer from 0 to 2^64 - 1, or as
// a text that, trimmed, is an optional "+" and decimal digits fitting in 64 bits unsigned.
// Nothing for anything else (a fraction, an exponent, a sign "-", an empty text, no member).
std::optional<std::uint64_t> usable_uid(const nlohmann::json& message);

}  // namespace orvanta::mail_watcher
