#pragma once

namespace orvanta::net {

// libcurl's process-wide set-up is not thread-safe, so every client calls this before it creates a curl
// handle; it runs curl_global_init once for the whole process.
void ensure_curl_global_init();

}  // namespace orvanta::net
