#include "net/curl_global_init.hpp"

#include <curl/curl.h>

#include <mutex>

namespace orvanta::net {

void ensure_curl_global_init() {
  static std::once_flag once;
  // Never undone with curl_global_cleanup: clients may live until the process exits.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace orvanta::net
