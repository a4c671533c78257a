#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <utility>

namespace orvanta {

// A cell written at most once, from any thread, and read without a lock afterwards.
template <class T>
class SetOnce {
 public:
  // Stores `value` when the cell is still empty; false (and `value` dropped) when it was set before.
  bool set(T value) {
    bool stored = false;
    std::call_once(once_, [&] {
      value_.emplace(std::move(value));
      ready_.store(true, std::memory_order_release);
      stored = true;
    });
    return stored;
  }

  // The stored value, or nullptr while the cell is empty.
  const T* get() const { return ready_.load(std::memory_order_acquire) ? &*value_ : nullptr; }

 private:
  std::once_flag once_;
  std::atomic<bool> ready_{false};
  std::optional<T> value_;
};

}  // namespace orvanta
