// Read by ThreadSanitizer at start-up; unused in other builds.
//
// Debian's cpp-httplib is a shared library built without ThreadSanitizer. Its function-local statics are
// published by an inline atomic check that an uninstrumented library does not report, so a second server
// thread reading one looks like a race. Only frames inside that library (the test server) are covered.
extern "C" const char* __tsan_default_suppressions();
extern "C" const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so\n"; }
