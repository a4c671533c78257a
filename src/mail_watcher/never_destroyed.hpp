#pragma once

#include <utility>

namespace orvanta::mail_watcher {

// Holds a process-wide object whose destructor never runs. The watcher thread is detached and may
// still be using its state while `exit` runs the static destructors, so that state must outlive them.
template <class T>
union NeverDestroyed {
  template <class... Args>
  explicit NeverDestroyed(Args&&... args) : value(std::forward<Args>(args)...) {}
  ~NeverDestroyed() {}  // deliberately leaves `value` alive

  T value;
};

}  // namespace orvanta::mail_watcher
