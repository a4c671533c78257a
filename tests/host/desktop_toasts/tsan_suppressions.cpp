// Read by ThreadSanitizer at start-up; unused in other builds.
//
// GLib, GObject and GIO are shared libraries built without ThreadSanitizer. Their threads (the bus
// connection's worker, the thread pool) hand memory to one another under GLib's own locks, which an
// uninstrumented library does not report, so a block allocated on one of their threads and freed on
// another looks like a race. The calls those libraries make themselves (allocation, their locks) are
// left out; every access of our own code, the toasts' and the tests' state, is still checked.
extern "C" const char* __tsan_default_suppressions();
extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:libglib-2.0.so.0\n"
         "called_from_lib:libgobject-2.0.so.0\n"
         "called_from_lib:libgio-2.0.so.0\n";
}
