import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { TEAM, useService } from "./harness.ts";

const t = useService();

// The watcher's three reads, as its native client sends them.
const watcherGet = (path: string, token: string) =>
  t.call(path, { token, headers: { "user-agent": "OrvantaMailDesktop/1.0.2" } });

describe("watcher reads", () => {
  it("finds newly delivered mail above the inbox's highest uid and prefetches it without marking it read", async () => {
    const token = await t.signIn(TEAM);
    const folders = await watcherGet("/api/mail/folders", token);
    assert.equal(folders.status, 200);
    const inboxFolder = folders.json.find((f: { role: string }) => f.role === "inbox");
    const baseline = (await watcherGet("/api/mail/messages?folder=INBOX&page=1", token)).json.messages;
    const maxUid = Math.max(...baseline.map((m: { uid: number }) => m.uid));

    const delivered = (
      await t.control("deliver", {
        to: TEAM.email,
        count: 2,
        subject: "Fresh",
        from: { name: "New Customer", address: "new@customer.example" },
      })
    ).json.messages;
    const page = (await watcherGet("/api/mail/messages?folder=INBOX&page=1", token)).json.messages;
    const fresh = page.filter((m: { uid: number }) => m.uid > maxUid);
    assert.deepEqual(
      fresh.map((m: { uid: number }) => m.uid).sort(),
      delivered.map((m: { uid: number }) => m.uid).sort(),
    );
    assert.deepEqual([fresh[0].from.name, fresh[0].subject, typeof fresh[0].uuid], ["New Customer", "Fresh", "string"]);

    const prefetched = await watcherGet(`/api/mail/message/${fresh[0].uid}?folder=INBOX&safe=1&peek=1`, token);
    assert.deepEqual([prefetched.status, prefetched.json.uid, prefetched.json.isRead], [200, fresh[0].uid, false]);
    const after = (await watcherGet("/api/mail/folders", token)).json.find((f: { role: string }) => f.role === "inbox");
    assert.equal(after.unreadCount, inboxFolder.unreadCount + 2);
  });

  it("answers 401 to each of the three reads once the token is revoked", async () => {
    const token = await t.signIn(TEAM);
    await t.control("revoke", { token });
    for (const path of [
      "/api/mail/folders",
      "/api/mail/messages?folder=INBOX&page=1",
      "/api/mail/message/1?folder=INBOX&safe=1&peek=1",
    ]) {
      assert.equal((await watcherGet(path, token)).status, 401, path);
    }
  });
});
