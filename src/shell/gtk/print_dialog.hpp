#pragma once

#include <webkit2/webkit2.h>

namespace orvanta::shell {

// A page's print request (window.print()) opens the system's print dialog over the program's
// window, through WebKitGTK's print operation: printers, a PDF file, page set-up. What the user
// chose there is offered again at the next print of the session. A print that fails is logged.
void install_print_dialog(WebKitWebView* view);

}  // namespace orvanta::shell
