import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { tokenFingerprint } from "../src/auth/secrets.ts";
import { ANNA, useService } from "./harness.ts";

const withControls = useService({ testControls: true });
const without = useService({ testControls: false });

describe("control routes", () => {
  it("answer 404 without the flag", async () => {
    for (const [method, path] of [
      ["POST", "reset"],
      ["POST", "deliver"],
      ["POST", "revoke"],
      ["POST", "faults"],
      ["GET", "requests"],
    ] as const) {
      const answer = await without.call(`/__control/${path}`, method === "GET" ? {} : { method, json: {} });
      assert.deepEqual([answer.status, answer.json], [404, { error: "Not found" }], path);
    }
  });

  it("deliver text attachments, served by link and by part, and refuse malformed ones", async () => {
    const token = await withControls.signIn(ANNA);
    const files = [
      { filename: "../notes.txt", text: "first" },
      { filename: "b.csv", text: "a,b", contentType: "text/csv" },
    ];
    const [delivered] = (
      await withControls.control("deliver", { to: ANNA.email, subject: "With files", attachments: files })
    ).json.messages;
    const message = (await withControls.call(`/api/mail/message/${delivered.uid}?folder=INBOX&safe=1`, { token })).json;
    assert.deepEqual(
      message.attachments.map((a: { filename: string; size: number; isImage: boolean }) => [
        a.filename,
        a.size,
        a.isImage,
      ]),
      [
        ["../notes.txt", 5, false],
        ["b.csv", 3, false],
      ],
    );
    assert.equal(await (await fetch(message.attachments[0].url)).text(), "first");
    const byPart = await withControls.call(
      `/api/mail/attachment/${delivered.uid}/${message.attachments[1].partId}?folder=INBOX`,
      { token },
    );
    assert.deepEqual([byPart.status, byPart.text, byPart.headers.get("content-type")], [200, "a,b", "text/csv"]);
    for (const attachments of ["x", [{ filename: "x" }], [{ text: "y" }]]) {
      const refused = await withControls.call("/__control/deliver", {
        method: "POST",
        json: { to: ANNA.email, attachments },
      });
      assert.equal(refused.status, 400, JSON.stringify(attachments));
    }
  });

  it("inject a status and body, once", async () => {
    const token = await withControls.signIn(ANNA);
    await withControls.control("faults", {
      path: "/api/mail/messages",
      status: 500,
      body: { error: "  Mailbox is busy  " },
      times: 1,
    });
    await withControls.control("faults", { path: "/api/mail/message/*", status: 302, headers: { Location: "/login" } });
    const failed = await withControls.call("/api/mail/messages?folder=INBOX&page=1", { token });
    assert.deepEqual(
      [failed.status, failed.json, failed.headers.get("content-type")],
      [500, { error: "  Mailbox is busy  " }, "application/json"],
    );
    assert.equal((await withControls.call("/api/mail/messages?folder=INBOX&page=1", { token })).status, 200);
    const redirected = await withControls.call("/api/mail/message/1?folder=INBOX&safe=1", { token });
    assert.deepEqual([redirected.status, redirected.headers.get("location")], [302, "/login"]);
    await withControls.control("faults", undefined, "DELETE");
  });

  it("delay an answer, or hang it until the faults are cleared", async () => {
    const token = await withControls.signIn(ANNA);
    await withControls.control("faults", { path: "/api/mail/quota", delayMs: 50, times: 1 });
    const delayed = await withControls.call("/api/mail/quota", { token });
    assert.equal(delayed.status, 200);
    assert.equal(typeof delayed.json.quota.usedPercent, "number");

    await withControls.control("faults", { path: "/api/mail/folders", hang: true });
    const hung = withControls.call("/api/mail/folders", { token, signal: AbortSignal.timeout(300) });
    await assert.rejects(hung, { name: "TimeoutError" });
    await withControls.control("faults", undefined, "DELETE");
    assert.equal((await withControls.call("/api/mail/folders", { token })).status, 200);
  });

  it("log requests with the token replaced by its fingerprint", async () => {
    await withControls.control("requests", undefined, "DELETE");
    const token = await withControls.signIn(ANNA);
    await withControls.call("/api/mail/labels", { token });
    const { requests } = (await withControls.control("requests?path=/api/mail/labels")).json;
    assert.equal(requests.length, 1);
    assert.equal(requests[0].headers.authorization, `Bearer fp:${tokenFingerprint(token)}`);
    assert.equal(requests[0].status, 200);
    const everything = JSON.stringify((await withControls.control("requests")).json);
    assert.ok(!everything.includes(token) && !everything.includes(ANNA.password));
  });

  it("reset rebuilds the data and ends every session", async () => {
    const token = await withControls.signIn(ANNA);
    await withControls.call("/api/mail/action/delete", { token, json: { folder: "Trash", uids: [1, 2, 3, 4] } });
    await withControls.control("reset", {});
    assert.equal((await withControls.call("/api/mail/folders", { token })).status, 401);
    const fresh = await withControls.signIn(ANNA);
    assert.equal((await withControls.call("/api/mail/messages?folder=Trash&page=1", { token: fresh })).json.total, 4);
  });
});

describe("CORS", () => {
  it("answers preflights from loopback origins only", async () => {
    for (const [origin, status] of [
      ["http://127.0.0.1:5173", 204],
      ["http://127.0.0.1", 204],
      ["http://localhost:5173", 403],
      ["https://127.0.0.1:5173", 403],
      ["http://127.0.0.1.evil.example", 403],
    ] as const) {
      const res = await fetch(withControls.url("/api/mail/folders"), {
        method: "OPTIONS",
        headers: { origin, "access-control-request-method": "GET", "access-control-request-headers": "authorization" },
      });
      assert.equal(res.status, status, origin);
      assert.equal(res.headers.get("access-control-allow-origin"), status === 204 ? origin : null, origin);
    }
  });
});
