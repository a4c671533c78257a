// Runs inside every message frame, loaded by URL (the frame's policy admits no inline script).
// It tells the page how tall the message is and hands link clicks to the page, which opens them
// outside the program. Its only input is the wrapper's frame id; it talks to the page by
// posted messages alone, since the sandbox gives the frame an opaque origin.
(function () {
  "use strict";
  var wrap = document.getElementById("mo-wrap");
  if (!wrap) return;
  var frameId = wrap.getAttribute("data-frame-id") || "";

  function post(message) {
    message.frameId = frameId;
    try {
      window.parent.postMessage(message, "*");
    } catch (ignored) {
      // A frame already detached from the page has no one to tell.
    }
  }

  // The wrapper, never the body: under the page's scroll fallback the body is a scroll container
  // whose scroll height shrinks to the visible height and would hold the frame at its size.
  function sendHeight() {
    var height = Math.max(wrap.scrollHeight, wrap.offsetHeight, Math.ceil(wrap.getBoundingClientRect().height));
    post({ type: "mailorvanta-email-height", height: height });
  }

  // Capture phase, so the message's own markup cannot stop the click first.
  document.addEventListener(
    "click",
    function (event) {
      if (event.defaultPrevented || event.button !== 0) return;
      var target = event.target;
      var anchor = target && target.closest ? target.closest("a") : null;
      if (!anchor) return;
      var written = anchor.getAttribute("href") || "";
      if (written === "" || written.charAt(0) === "#") return;
      event.preventDefault();
      post({ type: "mailorvanta-open-url", url: anchor.href || written });
    },
    true,
  );

  if (typeof MutationObserver === "function") {
    new MutationObserver(function (records) {
      for (var i = 0; i < records.length; i += 1) {
        if (records[i].type === "attributes" || records[i].addedNodes.length > 0) {
          sendHeight();
          return;
        }
      }
    }).observe(document.body, {
      childList: true,
      subtree: true,
      attributes: true,
      attributeFilter: ["style", "class", "hidden", "aria-hidden"],
    });
  }

  // The body's box stops growing with the content, so the wrapper is the one to watch.
  if (typeof ResizeObserver === "function") new ResizeObserver(sendHeight).observe(wrap);

  window.addEventListener("load", sendHeight);
  window.addEventListener("resize", sendHeight);
  var images = document.images;
  for (var j = 0; j < images.length; j += 1) {
    images[j].addEventListener("load", sendHeight, { once: true });
    images[j].addEventListener("error", sendHeight, { once: true });
  }

  sendHeight();
  [50, 500, 1500].forEach(function (delay) {
    setTimeout(sendHeight, delay);
  });
})();
