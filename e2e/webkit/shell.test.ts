// The native shell in the real window: size and frame, the content security policy, the asset
// server's fallback, the command bridge and the page's HTTP service, painting without compositing.
import assert from "node:assert/strict";
import { createServer, type IncomingMessage, type Server } from "node:http";
import { resolve } from "node:path";
import { after, before, describe, it } from "node:test";
import { findWindow, hasSystemFrame } from "./desktop.ts";
import { programProcesses, waitUntilEnded } from "./process-tree.ts";
import { Program, type Session } from "./webdriver.ts";
import { servicePort } from "./program-window.ts";

const binary = resolve(process.env.ORVANTA_BINARY ?? "build/orvanta-mail");
// The development build's service origin (see the Makefile): inside the page's HTTP scope.

interface Recorded {
  method: string;
  url: string;
  headers: IncomingMessage["headers"];
  body: Buffer;
}

const showsTheInterface =
  "return location.origin === 'orvanta://localhost' && document.getElementById('root')?.childElementCount > 0";

/** Clicks, as a user would, a new link to the URL that `hrefScript` evaluates to. */
async function clickLink(page: Session, hrefScript: string, target?: string): Promise<void> {
  await page.execute(`const link = document.createElement("a");
    link.id = "leave-the-origin";
    link.href = ${hrefScript};
    ${target ? `link.target = "${target}";` : ""}
    link.textContent = "leave";
    link.style.cssText = "position: fixed; left: 300px; top: 300px; z-index: 99999; font-size: 40px";
    document.body.appendChild(link);`);
  await page.click("#leave-the-origin");
}

async function recordingServer(port: number): Promise<{ server: Server; requests: Recorded[] }> {
  const requests: Recorded[] = [];
  const server = createServer((request, response) => {
    const chunks: Buffer[] = [];
    request.on("data", (chunk: Buffer) => chunks.push(chunk));
    request.on("end", () => {
      requests.push({
        method: request.method!,
        url: request.url!,
        headers: request.headers,
        body: Buffer.concat(chunks),
      });
      response.writeHead(201, "Made", { "content-type": "application/json", "x-answer": "42" });
      response.end(JSON.stringify({ echo: Buffer.concat(chunks).toString("base64") }));
    });
  });
  await new Promise<void>((done) => server.listen(port, "127.0.0.1", done));
  return { server, requests };
}

describe("the real window", () => {
  let program: Program;
  let page: Session;

  before(async () => {
    program = await Program.start(binary);
    page = program.session;
    await page.waitFor("return document.readyState === 'complete'");
  });
  after(() => program.stop());

  it("opens at 1280 by 860, never smaller than 960 by 640, without a system frame", async () => {
    const window = findWindow("Orvanta Mail");
    assert.ok(window, "the window is on the screen");
    assert.deepEqual([window.width, window.height], [1280, 860]);
    assert.equal(hasSystemFrame(window), false);
    await page.command("POST", "/window/rect", { width: 400, height: 300 });
    const shrunk = await page.windowRect();
    assert.ok(shrunk.width >= 960 && shrunk.height >= 640, `got ${shrunk.width}x${shrunk.height}`);
    await page.command("POST", "/window/rect", { width: 1280, height: 860 });
  });

  it("maximizes and restores itself, also where no window manager answers", async () => {
    const before = await page.windowRect();
    assert.equal((await page.invoke("window.toggle_maximize")).ok, true);
    await page.waitFor("return window.outerWidth > 1280");
    const maximized = await page.windowRect();
    assert.deepEqual([maximized.width, maximized.height], [1920, 1080]);
    assert.equal((await page.invoke("window.internal_toggle_maximize")).ok, true);
    await page.waitFor("return window.outerWidth === 1280");
    const restored = await page.windowRect();
    assert.deepEqual([restored.width, restored.height], [before.width, before.height]);
  });

  it("runs the hashed boot script and no other inline script", async () => {
    assert.match(
      String(await page.execute("return document.documentElement.getAttribute('data-theme')")),
      /^(light|dark)$/,
    );
    const ran = await page.executeAsync(`
      const script = document.createElement("script");
      script.textContent = "window.__unhashedRan = true";
      document.head.appendChild(script);
      setTimeout(() => done(window.__unhashedRan === true), 200);`);
    assert.equal(ran, false);
  });

  it("answers every route with the interface, also after a reload", async () => {
    for (const path of ["/inbox", "/email/0b9c2f2e-4a51-4c8e-9d3e-3f1f6c1b2a77", "/settings/advanced/"]) {
      await page.navigate(`orvanta://localhost${path}`);
      await page.refresh();
      await page.waitFor("return document.getElementById('root')?.childElementCount > 0");
      assert.equal(await page.execute("return location.pathname"), path);
      assert.equal(await page.execute("return document.documentElement.getAttribute('data-theme') !== null"), true);
    }
    await page.navigate("orvanta://localhost/");
  });

  it("keeps the page on the local origin", async () => {
    await page.execute("location.href = 'https://example.test/'");
    await new Promise((done) => setTimeout(done, 300));
    assert.match(await page.url(), /^orvanta:\/\/localhost\//);
  });

  // Whatever moves the top frame away, the window comes back to the interface on the local origin.
  const leaveTheOrigin: [string, (page: Session) => Promise<unknown>][] = [
    ["location to about:blank", (page) => page.execute("location = 'about:blank'")],
    [
      "a meta refresh to about:blank",
      (page) =>
        page.execute(`const meta = document.createElement("meta");
          meta.httpEquiv = "refresh";
          meta.content = "0;url=about:blank";
          document.head.appendChild(meta);`),
    ],
    [
      "a sandboxed frame allowed to navigate the top",
      async (page) => {
        const frame = await page.execute(`const frame = document.createElement("iframe");
          frame.setAttribute("sandbox", "allow-scripts allow-top-navigation");
          frame.srcdoc = "<p>frame</p>";
          document.body.appendChild(frame);
          return frame;`);
        await new Promise((done) => setTimeout(done, 300)); // the frame's document loads
        await page.command("POST", "/frame", { id: frame });
        try {
          assert.equal(await page.execute("return window === top"), false, "runs in the frame");
          await page.execute("top.location = 'about:blank'");
        } finally {
          await page.command("POST", "/frame", { id: null });
        }
      },
    ],
    ["a link with target _top to about:blank", (page) => clickLink(page, "'about:blank'", "_top")],
    [
      "location to a blob: URL",
      (page) => page.execute(`location = URL.createObjectURL(new Blob(["<p>away</p>"], { type: "text/html" }))`),
    ],
    [
      "a click on a blob: link",
      (page) => clickLink(page, `URL.createObjectURL(new Blob(["<p>away</p>"], { type: "text/html" }))`),
    ],
    ["location to a data: URL", (page) => page.execute("location = 'data:text/html,<p>away</p>'")],
    ["a click on a data: link", (page) => clickLink(page, "'data:text/html,<p>away</p>'")],
  ];
  for (const [trigger, leave] of leaveTheOrigin) {
    it(`stays on the local origin after ${trigger}`, async () => {
      await page.navigate("orvanta://localhost/");
      await page.waitFor(showsTheInterface);
      await leave(page);
      // Long enough for the trigger to take the top frame away, if it can.
      await new Promise((done) => setTimeout(done, 700));
      await page.waitFor(showsTheInterface);
      assert.equal(await page.execute("return location.origin"), "orvanta://localhost");
      assert.equal((await page.invoke("window.show")).ok, true, "the bridge answers");
    });
  }

  it("answers commands it does not know with a clear error", async () => {
    const cases: [string, unknown, RegExp][] = [
      ["nope", {}, /^Command nope not found$/],
      ["Watcher_poll_now", {}, /^Command Watcher_poll_now not found$/],
      ["window.frobnicate", {}, /not allowed/],
      ["notification.remove_listener", {}, /not allowed/],
      ["tray.new", {}, /is not supported on this platform/],
      ["http.fetch", { id: 1, method: "GET" }, /^http.fetch: missing field `url`$/],
      ["http.fetch", { method: "GET", url: `http://127.0.0.1:${servicePort}/api/x` }, /^http.fetch: missing id$/],
      ["http.fetch_cancel", { rid: 1 }, /^http.fetch_cancel: missing id$/],
      ["http.fetch_send", { rid: 987654 }, /is not supported on this platform/],
      ["event.listen", { event: "bad name!" }, /invalid event name/],
    ];
    for (const [command, args, expected] of cases) {
      const answer = await page.invoke(command, args as never);
      assert.equal(answer.ok, false, command);
      assert.match(String(answer.error), expected, command);
    }
  });

  it("survives malformed bridge messages", async () => {
    const replies = await page.executeAsync(`
      const seen = [];
      document.addEventListener("orvanta-shell:reply", (event) => seen.push(event.detail));
      for (const detail of ['{"id":900001,', '{"id":900002,"cmd":7}', '{"id":900003,"cmd":"nope","bytes":"***"}', 42]) {
        document.dispatchEvent(new CustomEvent("orvanta-shell:request", { detail }));
      }
      setTimeout(() => done(seen), 500);`);
    assert.equal((replies as string[]).length, 3, "every request that carries an id is answered");
    for (const reply of replies as string[]) assert.match(reply, /"ok":false,"error":"malformed bridge message/);
    assert.equal((await page.invoke("window.show")).ok, true, "the bridge still works");
  });

  it("refuses HTTP outside its scope before connecting", async () => {
    const { server, requests } = await recordingServer(0);
    const port = (server.address() as { port: number }).port;
    try {
      for (const url of [
        `http://127.0.0.1:${port}/api/mail/folders`,
        `http://127.0.0.1:${servicePort}@127.0.0.1:${port}/`,
        "file:///etc/passwd",
      ]) {
        const answer = await page.invoke("http.fetch", { id: 1, method: "GET", url, headers: [] });
        assert.equal(answer.ok, false, url);
        assert.match(String(answer.error), /url not allowed/, url);
      }
      assert.equal(requests.length, 0);
    } finally {
      server.close();
    }
  });

  it("carries the page's request to the service and back in one command", async () => {
    const { server, requests } = await recordingServer(servicePort);
    try {
      const answer = await page.executeAsync(`
        window.__orvantaShell.invoke("http.fetch", { id: 1, method: "POST",
            url: "http://127.0.0.1:${servicePort}/api/echo?x=1",
            headers: [["Content-Type", "application/octet-stream"], ["X-Test", "yes"]],
            body: { base64: btoa(String.fromCharCode(0, 1, 2, 255)) }, maxRedirections: 0 })
          .then(done, (error) => done({ error }));`);
      const { status, statusText, url, headers, body } = answer as {
        status: number;
        statusText: string;
        url: string;
        headers: string[][];
        body: string;
      };
      assert.equal(status, 201, JSON.stringify(answer));
      assert.equal(statusText, "Made");
      assert.equal(url, `http://127.0.0.1:${servicePort}/api/echo?x=1`);
      assert.ok(headers.some(([name, value]) => name.toLowerCase() === "x-answer" && value === "42"));
      assert.deepEqual(JSON.parse(body), { echo: Buffer.from([0, 1, 2, 255]).toString("base64") });
      assert.equal(requests.length, 1);
      assert.equal(requests[0].method, "POST");
      assert.equal(requests[0].url, "/api/echo?x=1");
      assert.equal(requests[0].headers["x-test"], "yes");
      assert.deepEqual([...requests[0].body], [0, 1, 2, 255]);
    } finally {
      server.close();
    }
  });

  it("carries any body both ways, as text where it is UTF-8", async () => {
    const server = createServer((request, response) => {
      const chunks: Buffer[] = [];
      request.on("data", (chunk: Buffer) => chunks.push(chunk));
      request.on("end", () => response.end(Buffer.concat(chunks)));
    });
    await new Promise<void>((done) => server.listen(servicePort, "127.0.0.1", done));
    try {
      const everyControl = String.fromCharCode(...Array.from({ length: 32 }, (_, code) => code), 0x7f);
      for (const body of [
        `${everyControl}"\\ \u2028\u2029 é€😀 \ufeff`,
        { base64: Buffer.from([0x00, 0xff, 0xed, 0xa0, 0x80, 0xc0, 0x80]).toString("base64") },
      ]) {
        const answer = (await page.executeAsync(
          `window.__orvantaShell.invoke("http.fetch", { id: 2, method: "POST",
              url: "http://127.0.0.1:${servicePort}/api/echo", headers: [], body: arguments[0] })
            .then(done, (error) => done({ error }));`,
          body,
        )) as { body: unknown };
        assert.deepEqual(answer.body, body, JSON.stringify(answer));
      }
    } finally {
      server.close();
    }
  });

  it("a cancel ends the transfer and refuses its fetch", async () => {
    let hangingClosed = false;
    const server = createServer((request) => request.socket.on("close", () => (hangingClosed = true)));
    await new Promise<void>((done) => server.listen(servicePort, "127.0.0.1", done));
    try {
      const answer = await page.executeAsync(`
        const shell = window.__orvantaShell;
        const fetched = shell.invoke("http.fetch", { id: 3, method: "GET",
            url: "http://127.0.0.1:${servicePort}/api/hanging", headers: [] });
        setTimeout(() => shell.invoke("http.fetch_cancel", { id: 3 })
          .then((cancelled) => fetched.then(done, (error) => done({ cancelled, error }))), 300);`);
      assert.deepEqual(answer, { cancelled: null, error: "request cancelled" });
      const deadline = Date.now() + 30_000;
      while (!hangingClosed && Date.now() < deadline) await new Promise((done) => setTimeout(done, 100));
      assert.ok(hangingClosed, "the connection was closed");
    } finally {
      server.closeAllConnections();
      server.close();
    }
  });

  it("ends a page's transfers when a new page replaces it", async () => {
    let hangingClosed = false;
    const server = createServer((request) => request.socket.on("close", () => (hangingClosed = true)));
    await new Promise<void>((done) => server.listen(servicePort, "127.0.0.1", done));
    try {
      await page.execute(`
        window.__orvantaShell.invoke("http.fetch", { id: 4, method: "GET",
          url: "http://127.0.0.1:${servicePort}/api/hanging", headers: [] });`);
      await page.refresh();
      await page.waitFor(showsTheInterface);
      const deadline = Date.now() + 30_000;
      while (!hangingClosed && Date.now() < deadline) await new Promise((done) => setTimeout(done, 100));
      assert.ok(hangingClosed, "the transfer still running was ended");
      // The old page's transfer is forgotten, so the new page may use its id again.
      const reused = await page.executeAsync(`
        const shell = window.__orvantaShell;
        const fetched = shell.invoke("http.fetch", { id: 4, method: "GET",
            url: "http://127.0.0.1:${servicePort}/api/hanging", headers: [] });
        shell.invoke("http.fetch_cancel", { id: 4 }).then(() => fetched.then(done, done));`);
      assert.equal(reused, "request cancelled");
    } finally {
      server.closeAllConnections();
      server.close();
    }
  });
});

describe("painting without compositing", () => {
  // The blur radius of each layer of the main panel's shadow, and the document's painting mark.
  const panelShadow = `const panel = document.createElement("div");
    panel.className = "panel--main";
    document.body.appendChild(panel);
    const layers = getComputedStyle(panel).boxShadow.split(/,(?![^(]*\\))/);
    panel.remove();
    return { painting: document.documentElement.dataset.painting ?? null,
      blurs: layers.map((layer) => Number(layer.replace(/rgba?\\([^)]*\\)/, "").trim().split(/\\s+/)[2].replace("px", ""))) };`;

  for (const [policy, painting, blurs] of [
    ["never", "software", [4, 0, 0]],
    ["default", null, [4, 2, 1]],
  ] as const) {
    it(`under ORVANTA_COMPOSITING=${policy} the hairline layers of the panel's shadow are ${blurs[1] ? "blurred" : "drawn unblurred"}`, async () => {
      const program = await Program.start(binary, { environment: { ORVANTA_COMPOSITING: policy } });
      try {
        await program.session.waitFor("return document.readyState === 'complete'");
        assert.deepEqual(await program.session.execute(panelShadow), { painting, blurs: [...blurs] });
      } finally {
        await program.stop();
      }
    });
  }
});

describe("closing the window", () => {
  it("ends the program with its web processes", async () => {
    const program = await Program.start(binary);
    try {
      await program.session.waitFor("return document.readyState === 'complete'");
      // This program's own process and everything it started, not whatever else runs this binary.
      const processes = programProcesses(program.driverPid, binary);
      assert.ok(processes.length > 1, "the program runs under the driver, with its web processes");
      await program.session.invoke("window.close").catch(() => undefined);
      await waitUntilEnded(processes);
    } finally {
      await program.stop();
    }
  });
});
