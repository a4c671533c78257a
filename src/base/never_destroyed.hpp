#pragma once

#include <utility>

namespace orvanta {

// Holds a process-wide object whose destructor never runs: for state that a detached thread (the
// mail watcher's) may still be using while `exit` runs the static destructors.
template <class T>
union NeverDestroyed {
  template <class... Args>
  explicit NeverDestroyed(Args&&... args) : value(std::forward<Args>(args)...) {}
  ~NeverDestroyed() {}  // deliberately leaves `value` alive

  T value;
};

}  // namespace orvanta
