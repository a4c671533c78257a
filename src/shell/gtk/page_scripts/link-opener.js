// The link opener's default click handler: runs after the page's own handlers (bubbling phase on
// the window). A link the page left alone that targets "_blank", or that is clicked with Ctrl or
// Shift, opens in the system's default handler when its scheme is http, https, mailto or tel.
(() => {
  const OPENABLE = new Set(["http:", "https:", "mailto:", "tel:"]);
  window.addEventListener("click", (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const anchor = event.composedPath().find((node) => node instanceof HTMLAnchorElement);
    if (!anchor || !anchor.hasAttribute("href")) return;
    if (anchor.target !== "_blank" && !event.ctrlKey && !event.shiftKey) return;
    let url;
    try {
      url = new URL(anchor.href);
    } catch {
      return;
    }
    if (!OPENABLE.has(url.protocol)) return;
    event.preventDefault();
    window.__orvantaShell.invoke("opener.open_url", { url: url.href }).catch(() => {});
  });
})();
