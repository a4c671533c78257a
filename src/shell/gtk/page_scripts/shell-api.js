// The page's one global into the native host: window.__orvantaShell with invoke and listen.
// It talks to the command bridge of the shell's isolated world through DOM events.
(() => {
  let nextId = 1;
  const pending = new Map();
  const listeners = new Map();

  document.addEventListener("orvanta-shell:reply", (event) => {
    const reply = JSON.parse(event.detail);
    const call = pending.get(reply.id);
    if (!call) return;
    pending.delete(reply.id);
    if (reply.ok) call.resolve(reply.value);
    else call.reject(reply.error);
  });

  document.addEventListener("orvanta-shell:event", (event) => {
    const message = JSON.parse(event.detail);
    const handlers = listeners.get(message.event);
    if (!handlers) return;
    for (const handler of [...handlers.values()]) {
      try {
        handler(message.payload);
      } catch (error) {
        console.error(error);
      }
    }
  });

  const base64 = (view) => {
    const bytes = new Uint8Array(view.buffer ?? view, view.byteOffset ?? 0, view.byteLength);
    let binary = "";
    for (let at = 0; at < bytes.length; at += 0x8000) {
      binary += String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000));
    }
    return btoa(binary);
  };

  function invoke(cmd, args) {
    return new Promise((resolve, reject) => {
      const id = nextId++;
      const isBytes = args instanceof ArrayBuffer || ArrayBuffer.isView(args);
      let request;
      try {
        // The id leads the text: the bridge reads it without parsing the rest.
        request = isBytes
          ? `{"id":${id},"cmd":${JSON.stringify(String(cmd))},"bytes":"${base64(args)}"}`
          : `{"id":${id},"cmd":${JSON.stringify(String(cmd))},"args":${JSON.stringify(args ?? {}) ?? "{}"}}`;
      } catch (error) {
        reject(String(error));
        return;
      }
      pending.set(id, { resolve, reject });
      document.dispatchEvent(new CustomEvent("orvanta-shell:request", { detail: request }));
    });
  }

  async function listen(event, handler) {
    const id = await invoke("event.listen", { event });
    if (!listeners.has(event)) listeners.set(event, new Map());
    listeners.get(event).set(id, handler);
    let listening = true;
    return () => {
      if (!listening) return;
      listening = false;
      const handlers = listeners.get(event);
      handlers.delete(id);
      if (handlers.size === 0) listeners.delete(event);
      invoke("event.unlisten", { event, id }).catch(() => {});
    };
  }

  Object.defineProperty(window, "__orvantaShell", { value: Object.freeze({ invoke, listen }) });
})();
