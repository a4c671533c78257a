// Runs in the shell's isolated script world, top frame only: the page's main world and the
// sandboxed message frames cannot see the native message handler, only this script can.
// Requests, replies and host events cross between the worlds as JSON texts on DOM events.
(() => {
  const handler = window.webkit.messageHandlers.orvanta;
  const deliver = (type, text) => document.dispatchEvent(new CustomEvent(type, { detail: text }));
  const replyText = (id, body) => `{"id":${id},${body}}`;

  document.addEventListener("orvanta-shell:request", (event) => {
    const request = event.detail;
    if (typeof request !== "string") return;
    const match = /^\{"id":(\d+),/.exec(request);
    if (!match) return;
    const id = match[1];
    // The native side answers with the JSON text of the result, or rejects with the error text.
    handler.postMessage(request).then(
      (json) => deliver("orvanta-shell:reply", replyText(id, `"ok":true,"value":${json}`)),
      (error) => {
        const text = error && typeof error.message === "string" ? error.message : String(error);
        deliver("orvanta-shell:reply", replyText(id, `"ok":false,"error":${JSON.stringify(text)}`));
      },
    );
  });

  // Host events: the native side calls this with the JSON text {"event": name, "payload": value}.
  Object.defineProperty(window, "__orvantaDeliverEvent", {
    value: (text) => deliver("orvanta-shell:event", text),
  });
})();
