import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { parseCliOptions } from "../src/cli-options.ts";
import { buildMailboxes } from "../src/sample/generate.ts";

const ANCHOR_MS = Date.UTC(2026, 0, 15, 12);

describe("bulk folder", () => {
  it("parses the pair of options and refuses either alone or a bad count", () => {
    assert.deepEqual(parseCliOptions(["--bulk-folder", "INBOX", "--bulk-count=10000"]).bulk, {
      folder: "INBOX",
      count: 10_000,
    });
    assert.deepEqual(parseCliOptions(["--bulk-count", "5", "--bulk-folder", "Archive"]).bulk, {
      folder: "Archive",
      count: 5,
    });
    for (const args of [
      ["--bulk-folder", "INBOX"],
      ["--bulk-count", "10"],
      ["--bulk-folder", "INBOX", "--bulk-count", "-1"],
      ["--bulk-folder", "INBOX", "--bulk-count", "1.5"],
    ]) {
      assert.throws(() => parseCliOptions(args), Error, args.join(" "));
    }
  });

  it("adds that many numbered messages to the first account's folder, the same on every build", () => {
    const plain = buildMailboxes({ seed: 1, anchorMs: ANCHOR_MS });
    const bulk = { folder: "INBOX", count: 10_000 };
    const [first, second] = [
      buildMailboxes({ seed: 1, anchorMs: ANCHOR_MS, bulk }),
      buildMailboxes({ seed: 1, anchorMs: ANCHOR_MS, bulk }),
    ];
    const anna = first[0]!;
    const inbox = anna.messagesOf("INBOX");
    assert.equal(inbox.length, plain[0]!.messagesOf("INBOX").length + 10_000);
    assert.equal(new Set(inbox.map((m) => m.uid)).size, inbox.length, "uids are unique");
    assert.equal(new Set(inbox.map((m) => m.uuid)).size, inbox.length, "uuids are unique");
    assert.equal(inbox.filter((m) => / \(\d+\)$/.test(m.subject)).length, 10_000, "every bulk message is numbered");
    const key = (m: { uid: number; uuid: string; subject: string; date: string; isRead: boolean }) =>
      `${m.uid} ${m.uuid} ${m.subject} ${m.date} ${m.isRead}`;
    assert.deepEqual(second[0]!.messagesOf("INBOX").map(key), inbox.map(key), "deterministic");
    for (const [index, mailbox] of first.entries()) {
      if (index > 0)
        assert.equal(mailbox.allMessages().length, plain[index]!.allMessages().length, "other accounts unchanged");
    }
    assert.throws(
      () => buildMailboxes({ seed: 1, anchorMs: ANCHOR_MS, bulk: { folder: "Nope", count: 1 } }),
      /no folder Nope/,
    );
  });
});
