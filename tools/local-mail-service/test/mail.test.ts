import assert from "node:assert/strict";
import { before, describe, it } from "node:test";
import { ANNA, TEAM, useService } from "./harness.ts";

const t = useService();
let anna = "";
let team = "";

before(async () => {
  anna = await t.signIn(ANNA);
  team = await t.signIn(TEAM);
});

describe("message lists", () => {
  it("pages by the user's page size with totals and the folder's unread count", async () => {
    const inbox = (await t.call("/api/mail/messages?folder=INBOX&page=1", { token: team })).json;
    const pageSize = (await t.call("/api/mail/user", { token: team })).json.pageSize as number;
    const pages = Math.ceil(inbox.total / pageSize);
    assert.ok(pages >= 5, "the team inbox spans several pages");
    const unread = (await t.call("/api/mail/messages?folder=INBOX&page=1&filter=unread", { token: team })).json;
    const cases = [
      { query: "page=1", count: pageSize, total: inbox.total },
      { query: `page=${pages}`, count: inbox.total - (pages - 1) * pageSize, total: inbox.total },
      { query: `page=${pages + 1}`, count: 0, total: inbox.total },
      { query: "page=1&filter=unread", count: Math.min(pageSize, unread.total), total: inbox.unreadCount },
    ];
    for (const c of cases) {
      const page = (await t.call(`/api/mail/messages?folder=INBOX&${c.query}`, { token: team })).json;
      assert.equal(page.messages.length, c.count, c.query);
      assert.equal(page.total, c.total, c.query);
      assert.equal(page.unreadCount, inbox.unreadCount, c.query);
      assert.equal(
        page.totalPages,
        c.query.includes("unread") ? Math.max(1, Math.ceil(unread.total / pageSize)) : pages,
        c.query,
      );
    }
    const dates = inbox.messages.map((m: { date: string }) => m.date);
    assert.deepEqual(dates, [...dates].sort().reverse(), "newest first");
  });

  it("lists nested folders, pseudo-folders and refuses unknown ones", async () => {
    const tree = (await t.call("/api/mail/folders", { token: anna })).json;
    const projects = tree.find((f: { name: string }) => f.name === "Projects");
    assert.deepEqual(
      projects.children.map((c: { name: string }) => c.name),
      ["Projects/Website relaunch", "Projects/2024 Q1"],
    );
    assert.equal(projects.children[0].children[0].name, "Projects/Website relaunch/Assets");
    const q1 = await t.call(`/api/mail/messages?folder=${encodeURIComponent("Projects/2024 Q1")}&page=1`, {
      token: anna,
    });
    assert.equal(q1.json.total, 3);
    const favorites = (await t.call("/api/mail/messages?folder=__favorites&page=1", { token: anna })).json;
    assert.ok(
      favorites.messages.length > 0 &&
        favorites.messages.every((m: { isFlagged: boolean; folder: string }) => m.isFlagged && m.folder),
    );
    assert.equal((await t.call("/api/mail/messages?folder=__label_1&page=1", { token: anna })).status, 200);
    const missing = await t.call("/api/mail/messages?folder=Nope&page=1", { token: anna });
    assert.deepEqual([missing.status, missing.json], [404, { error: "Folder not found: Nope" }]);
  });

  it("mixed views hold two rows with the same uid from different folders", async () => {
    for (const token of [anna, team]) {
      const labels = (await t.call("/api/mail/labels", { token })).json as Array<{ id: number }>;
      for (const view of ["__favorites", `__label_${labels[0]!.id}`]) {
        const page = (await t.call(`/api/mail/messages?folder=${view}&page=1`, { token })).json;
        const rows = page.messages as Array<{ uid: number; folder: string }>;
        const repeated = rows.filter((row) =>
          rows.some((other) => other.uid === row.uid && other.folder !== row.folder),
        );
        assert.ok(repeated.length >= 2, `${view} shows one uid in two folders`);
      }
    }
  });

  it("searches subject, sender and text within a folder", async () => {
    const found = (
      await t.call(`/api/mail/search?q=${encodeURIComponent("quartz invoice")}&folder=INBOX`, { token: anna })
    ).json;
    assert.ok(found.total >= 3);
    assert.ok(found.messages.every((m: { subject: string }) => /invoice/i.test(m.subject)));
  });
});

describe("reading", () => {
  it("marks a message read unless it is only peeked at", async () => {
    const unread = (await t.call("/api/mail/messages?folder=INBOX&page=1&filter=unread", { token: anna })).json
      .messages[0];
    await t.call(`/api/mail/message/${unread.uid}?folder=INBOX&safe=1&peek=1`, { token: anna });
    const stillUnread = (await t.call(`/api/mail/message/${unread.uid}?folder=INBOX&safe=1&peek=1`, { token: anna }))
      .json;
    assert.equal(stillUnread.isRead, false);
    await t.call(`/api/mail/message/${unread.uid}?folder=INBOX&safe=1`, { token: anna });
    const after = (await t.call(`/api/mail/message/uuid/${unread.uuid}?safe=1`, { token: anna })).json;
    assert.deepEqual([after.isRead, after.folder, after.uid], [true, "INBOX", unread.uid]);
    const missing = await t.call("/api/mail/message/999999?folder=INBOX&safe=1", { token: anna });
    assert.deepEqual([missing.status, missing.json], [404, { error: "Message not found" }]);
  });

  it("serves sanitized HTML with safe=1", async () => {
    const hostile = (
      await t.call(`/api/mail/search?q=${encodeURIComponent("secure-mail-verify")}&folder=INBOX`, { token: anna })
    ).json.messages;
    assert.equal(hostile.length, 6);
    for (const row of hostile) {
      const message = (await t.call(`/api/mail/message/${row.uid}?folder=INBOX&safe=1&peek=1`, { token: anna })).json;
      assert.doesNotMatch(
        message.htmlBody,
        /<script|<svg|<iframe|<form|<input|\son\w+=|javascript:|<meta|<base|expression\(/i,
        row.subject,
      );
    }
  });

  it("gives attachments absolute links on the service that work without a header", async () => {
    const row = (await t.call(`/api/mail/search?q=invoice&folder=Receipts`, { token: anna })).json.messages[0];
    const message = (await t.call(`/api/mail/message/${row.uid}?folder=Receipts&safe=1`, { token: anna })).json;
    const [pdf] = message.attachments;
    assert.ok(pdf.url.startsWith(`${t.service.origin}/files/attachments/`));
    const download = await fetch(pdf.url);
    const bytes = Buffer.from(await download.arrayBuffer());
    assert.equal(download.status, 200);
    assert.equal(download.headers.get("content-type"), "application/pdf");
    assert.match(download.headers.get("content-disposition") ?? "", /^attachment; filename=/);
    assert.equal(bytes.length, pdf.size);
    assert.equal(bytes.subarray(0, 5).toString(), "%PDF-");
    const forged = await fetch(pdf.url.replace(/sig=[^&]+/, "sig=forged"));
    assert.equal(forged.status, 403);
  });

  it("serves an attachment by message and part to its own account only", async () => {
    const row = (await t.call(`/api/mail/search?q=invoice&folder=Receipts`, { token: anna })).json.messages[0];
    const message = (await t.call(`/api/mail/message/${row.uid}?folder=Receipts&safe=1`, { token: anna })).json;
    const [pdf] = message.attachments;
    const path = `/api/mail/attachment/${row.uid}/${encodeURIComponent(pdf.partId)}?folder=Receipts`;
    const cases = [
      { name: "its account", token: anna, status: 200 },
      { name: "no token", token: undefined, status: 401 },
      { name: "another account", token: team, status: 404 },
    ];
    for (const c of cases) {
      const answer = await t.call(path, { token: c.token });
      assert.equal(answer.status, c.status, c.name);
    }
    const download = await fetch(`${t.service.origin}${path}`, { headers: { authorization: `Bearer ${anna}` } });
    const bytes = Buffer.from(await download.arrayBuffer());
    assert.equal(download.headers.get("content-type"), "application/pdf");
    assert.equal(bytes.length, pdf.size);
    const missing = await t.call(`/api/mail/attachment/${row.uid}/no-such-part?folder=Receipts`, { token: anna });
    assert.equal(missing.status, 404);
  });

  it("answers the thread of a conversation across folders", async () => {
    const row = (await t.call(`/api/mail/messages?folder=Sent&page=1`, { token: anna })).json.messages.find(
      (m: { subject: string }) => m.subject.startsWith("Re:"),
    );
    const thread = (await t.call(`/api/mail/message/${row.uid}/thread?folder=Sent`, { token: anna })).json;
    assert.ok(thread.length >= 2);
    assert.ok(thread.some((m: { uuid: string }) => m.uuid === row.uuid));
    assert.ok(thread.some((m: { folder: string }) => m.folder === "INBOX"));
  });
});

describe("changes", () => {
  it("moves with new uids in the target and deletes for good", async () => {
    const [first, second] = (await t.call("/api/mail/messages?folder=Archive&page=1", { token: anna })).json.messages;
    const moved = await t.call("/api/mail/action/move", {
      token: anna,
      json: { folder: "Archive", uids: [first.uid], target: "Projects" },
    });
    assert.equal(moved.json.moved, 1);
    const inTarget = (await t.call(`/api/mail/message/uuid/${first.uuid}?safe=1`, { token: anna })).json;
    assert.deepEqual([inTarget.folder, inTarget.uid], ["Projects", moved.json.uids[0]]);
    await t.call("/api/mail/action/delete", { token: anna, json: { folder: "Archive", uids: [second.uid] } });
    assert.equal((await t.call(`/api/mail/message/uuid/${second.uuid}?safe=1`, { token: anna })).status, 404);
  });

  it("creates, updates and deletes drafts", async () => {
    const payload = {
      id: null,
      to: "lena.fischer@orvanta-demo.test",
      cc: "",
      bcc: "",
      subject: "Plan",
      htmlBody: "<p>v1</p>",
      body: "v1",
      syncImap: true,
    };
    const created = (await t.call("/api/mail/draft", { token: anna, json: payload })).json;
    await t.call("/api/mail/draft", {
      token: anna,
      json: { ...payload, id: created.id, htmlBody: "<p>v2</p>", body: "v2" },
    });
    const rows = (await t.call("/api/mail/messages?folder=Drafts&page=1", { token: anna })).json.messages;
    const row = rows.find((m: { id: number }) => m.id === created.id);
    assert.deepEqual(
      [row.isDraft, row.toRecipients, row.htmlBody, rows.filter((m: { id: number }) => m.id === created.id).length],
      [true, payload.to, "<p>v2</p>", 1],
    );
    assert.equal((await t.call(`/api/mail/draft/${created.id}`, { token: anna, method: "DELETE" })).status, 200);
    assert.equal((await t.call(`/api/mail/draft/${created.id}`, { token: anna, method: "DELETE" })).status, 404);
  });

  it("refuses the eleventh label", async () => {
    const existing = (await t.call("/api/mail/labels", { token: team })).json.length;
    assert.equal(existing, 9);
    assert.equal(
      (await t.call("/api/mail/labels", { token: team, json: { name: "Tenth", color: "#123456" } })).status,
      200,
    );
    const refused = await t.call("/api/mail/labels", { token: team, json: { name: "Eleventh", color: "#123456" } });
    assert.deepEqual([refused.status, refused.json], [400, { error: "You can have at most 10 labels." }]);
  });

  it("applies labels to a message idempotently", async () => {
    const row = (await t.call("/api/mail/messages?folder=INBOX&page=1", { token: anna })).json.messages[0];
    const request = { labelId: 3, folder: "INBOX", uid: row.uid };
    const first = (await t.call("/api/mail/message-labels", { token: anna, json: request })).json;
    const second = (await t.call("/api/mail/message-labels", { token: anna, json: request })).json;
    assert.equal(first.id, second.id);
    const labels = (await t.call(`/api/mail/message-labels?folder=INBOX&uid=${row.uid}`, { token: anna })).json;
    assert.ok(
      labels.some((l: { id: number; label: { name: string } }) => l.id === first.id && l.label.name === "Travel"),
    );
    assert.equal((await t.call(`/api/mail/message-labels/${first.id}`, { token: anna, method: "DELETE" })).status, 200);
  });
});
