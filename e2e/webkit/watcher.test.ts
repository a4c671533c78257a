// The new-mail watcher in the real program: the page configures it against a local service, new
// mail becomes host events and a desktop notification, and a click on the notification comes back
// to the page.
import assert from "node:assert/strict";
import { execFileSync, spawn, type ChildProcess } from "node:child_process";
import { createServer, type Server } from "node:http";
import { resolve } from "node:path";
import { after, before, describe, it } from "node:test";
import { NotificationDaemon } from "./notification-daemon.ts";
import { Program, type Session } from "./webdriver.ts";
import { servicePort } from "./program-window.ts";

const binary = resolve(process.env.ORVANTA_BINARY ?? "build/orvanta-mail");
const token = "e2e-token";

interface Message {
  uid: number;
  uuid: string;
  subject: string;
  from: { name: string; address: string };
}

/** Just the watcher's three reads of one inbox. */
function inboxService(inbox: Message[]): Promise<{ server: Server; paths: string[] }> {
  const paths: string[] = [];
  const server = createServer((request, response) => {
    paths.push(request.url!);
    const json = (status: number, body: unknown) => {
      response.writeHead(status, { "content-type": "application/json" });
      response.end(JSON.stringify(body));
    };
    if (request.headers.authorization !== `Bearer ${token}`) return json(401, { error: "Unauthorized" });
    const url = new URL(request.url!, "http://localhost");
    if (url.pathname === "/api/mail/folders") {
      return json(200, [
        {
          name: "INBOX",
          displayName: "Inbox",
          role: "inbox",
          unreadCount: inbox.length,
          messageCount: inbox.length,
          children: [],
        },
      ]);
    }
    if (url.pathname === "/api/mail/messages") {
      return json(200, {
        messages: [...inbox].sort((a, b) => b.uid - a.uid),
        totalPages: 1,
        total: inbox.length,
        unreadCount: inbox.length,
      });
    }
    const message = /^\/api\/mail\/message\/(\d+)$/.exec(url.pathname);
    const found = message && inbox.find((m) => m.uid === Number(message[1]));
    if (found) return json(200, { ...found, htmlBody: `<p>${found.subject}</p>`, attachments: [] });
    json(404, { error: "Not found" });
  });
  return new Promise((done) => server.listen(servicePort, "127.0.0.1", () => done({ server, paths })));
}

const EVENTS = ["folders", "messages", "message-prefetched", "new-mail", "session-lost", "notification-click"];

describe("the watcher in the real program", () => {
  let daemon: NotificationDaemon;
  let service: { server: Server; paths: string[] };
  let program: Program;
  let page: Session;
  let elsewhere: ChildProcess;
  const inbox: Message[] = [
    { uid: 7, uuid: "u-7", subject: "Older", from: { name: "Ada", address: "ada@example.test" } },
  ];

  before(async () => {
    daemon = await NotificationDaemon.start();
    // Another program's window, where the user's keyboard goes while the client is minimized.
    elsewhere = spawn("xmessage", ["-name", "orvanta-e2e-elsewhere", "-geometry", "+0+0", "elsewhere"], {
      stdio: "ignore",
    });
    service = await inboxService(inbox);
    program = await Program.start(binary);
    page = program.session;
    await page.waitFor("return document.readyState === 'complete'");
    await page.executeAsync(
      `window.__hostEvents = [];
       Promise.all(arguments[0].map((name) => window.__orvantaShell.listen("orvanta://" + name,
         (payload) => window.__hostEvents.push({ name, payload })))).then(() => done(true));`,
      EVENTS,
    );
  });
  after(async () => {
    await program?.stop();
    service?.server.close();
    daemon?.stop();
    elsewhere?.kill();
  });

  const events = () => page.execute<{ name: string; payload: Record<string, unknown> }[]>("return window.__hostEvents");

  it("records what is there on the first poll and announces nothing", async () => {
    const configured = await page.invoke("watcher_configure", {
      config: {
        baseUrl: `http://127.0.0.1:${servicePort}/`,
        enabled: true,
        intervalSecs: 60,
        accounts: [{ accountId: "acc-1", email: "me@example.test", token }],
        labels: { newMessage: "New message", noSubject: "(no subject)", summary: "{count} new messages" },
      },
    });
    assert.deepEqual(configured, { ok: true, value: null });
    await page.waitFor("return window.__hostEvents.some((e) => e.name === 'messages')");
    const names = (await events()).map((event) => event.name);
    assert.deepEqual(names, ["folders", "messages"]);
    assert.equal(daemon.calls().length, 0);
    assert.deepEqual(service.paths, ["/api/mail/folders", "/api/mail/messages?folder=INBOX&page=1"]);
  });

  it("announces new mail in order and shows it as a notification", async () => {
    inbox.push({
      uid: 8,
      uuid: "u-8",
      subject: "Lunch <b>&</b> more",
      from: { name: "Grace", address: "grace@example.test" },
    });
    await page.execute("window.__hostEvents.length = 0");
    assert.equal((await page.invoke("watcher_poll_now")).ok, true);
    await page.waitFor("return window.__hostEvents.some((e) => e.name === 'new-mail')");
    const seen = await events();
    assert.deepEqual(
      seen.map((event) => event.name),
      ["folders", "messages", "message-prefetched", "new-mail"],
    );
    assert.equal(seen[2].payload.uid, 8);
    assert.deepEqual(seen[3].payload, { accountId: "acc-1", email: "me@example.test", folder: "INBOX", count: 1 });

    const [toast] = await daemon.waitForCalls(1);
    assert.equal(toast.summary, "Grace");
    assert.equal(toast.body, "Lunch &lt;b&gt;&amp;&lt;/b&gt; more", "a subject is text, never markup");
    assert.deepEqual(toast.actions.slice(0, 1), ["default"]);
    assert.equal(toast.hints["desktop-entry"], "com.orvanta.mail.desktop");
  });

  const windowState = () =>
    page.execute<{ visibility: string; focused: boolean }>(
      "return { visibility: document.visibilityState, focused: document.hasFocus() }",
    );
  /**
   * Minimizes the window (with no window manager it is hidden) and gives the keyboard to the other
   * window, so that only a window that is brought to the front gets it back.
   */
  async function minimize(): Promise<void> {
    assert.equal((await page.invoke("window.minimize")).ok, true);
    await page.waitFor("return document.visibilityState === 'hidden' && !document.hasFocus()");
    execFileSync("xdotool", ["search", "--sync", "--classname", "orvanta-e2e-elsewhere", "windowfocus", "--sync"], {
      timeout: 10_000,
    });
  }
  const revealed = "return document.visibilityState === 'visible' && document.hasFocus()";

  it("reveals the minimized window on a click and hands the notification's target to the page", async () => {
    await minimize();
    daemon.click(1);
    await page.waitFor(revealed);
    await page.waitFor("return window.__hostEvents.some((e) => e.name === 'notification-click')");
    const click = (await events()).find((event) => event.name === "notification-click")!;
    assert.deepEqual(click.payload, {
      accountId: "acc-1",
      email: "me@example.test",
      folder: "INBOX",
      uid: "8",
      uuid: "u-8",
      from: "Grace",
      subject: "Lunch <b>&</b> more",
    });
  });

  it("reveals the window on a click on a notification without a target, and tells the page nothing", async () => {
    const shown = await page.invoke("show_native_notification", { payload: { title: "Reminder", body: "No target" } });
    assert.deepEqual(shown, { ok: true, value: null });
    const calls = await daemon.waitForCalls(2);
    assert.equal(calls.length, 2);
    assert.equal(calls.at(-1)!.summary, "Reminder");
    await page.execute("window.__hostEvents.length = 0");
    await minimize();
    daemon.click(calls.length);
    await page.waitFor(revealed);
    assert.deepEqual(await windowState(), { visibility: "visible", focused: true });
    // Host events arrive in order: once a later click's event is in, any event of this click would be too.
    daemon.click(1);
    await page.waitFor("return window.__hostEvents.some((e) => e.name === 'notification-click')");
    assert.deepEqual(
      (await events()).map((event) => event.name),
      ["notification-click"],
    );
  });
  it("shows the page's Russian labels, filling in the count of the summary", async () => {
    // The labels as the Russian interface sends them: translated, "{count}" left for the watcher.
    const configured = await page.invoke("watcher_configure", {
      config: {
        baseUrl: `http://127.0.0.1:${servicePort}/`,
        enabled: true,
        intervalSecs: 60,
        accounts: [{ accountId: "acc-1", email: "me@example.test", token }],
        labels: { newMessage: "Новое письмо", noSubject: "(без темы)", summary: "Новых писем: {count}" },
      },
    });
    assert.deepEqual(configured, { ok: true, value: null });
    const before = daemon.calls().length;
    inbox.push(
      { uid: 9, uuid: "u-9", subject: "Ещё одно", from: { name: "Олег", address: "oleg@example.test" } },
      { uid: 10, uuid: "u-10", subject: "Отчёт", from: { name: "Ирина", address: "irina@example.test" } },
      { uid: 11, uuid: "u-11", subject: "Счёт", from: { name: "", address: "billing@example.test" } },
      // The newest, so it is among the three that get a toast of their own.
      { uid: 12, uuid: "u-12", subject: "  ", from: { name: "", address: "" } },
    );
    await page.execute("window.__hostEvents.length = 0");
    assert.equal((await page.invoke("watcher_poll_now")).ok, true);
    await page.waitFor("return window.__hostEvents.some((e) => e.name === 'new-mail')");
    const shown = (await daemon.waitForCalls(before + 4)).slice(before).map((call) => [call.summary, call.body]);
    assert.equal(shown.length, 4, "three message toasts and the summary");
    assert.deepEqual(shown.at(-1), ["me@example.test", "Новых писем: 4"]);
    assert.ok(
      shown.some(([title, body]) => title === "Новое письмо" && body === "(без темы)"),
      JSON.stringify(shown),
    );
  });
});
