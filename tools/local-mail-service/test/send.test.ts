import assert from "node:assert/strict";
import { before, describe, it } from "node:test";
import { ANNA, RUSTAM, useService } from "./harness.ts";
import { RUSTAM_TOTP_SECRET } from "../src/sample/accounts.ts";
import { totpCode } from "../src/auth/totp.ts";

const t = useService();
let anna = "";

before(async () => {
  anna = await t.signIn(ANNA);
});

const latestSent = async (token: string, folder: string) =>
  (await t.call(`/api/mail/messages?folder=${encodeURIComponent(folder)}&page=1`, { token })).json.messages[0];

describe("send", () => {
  it("accepts multipart form data with repeated attachments[] and keeps the files", async () => {
    const form = new FormData();
    for (const [name, value] of [
      ["to", "Rüstəm <rustam@orvanta-demo.test>"],
      ["cc", ""],
      ["bcc", ""],
      ["subject", "Files"],
      ["body", "See attached"],
      ["quoted_html", ""],
      ["html_body", "<p>See attached</p>"],
      ["mode", "new"],
      ["folder", "INBOX"],
    ]) {
      form.append(name as string, value as string);
    }
    form.append("attachments[]", new Blob([Buffer.from("a,b\n1,2\n")], { type: "text/csv" }), "table.csv");
    form.append("attachments[]", new Blob([Buffer.from([0x89, 0x50, 0x4e, 0x47])], { type: "image/png" }), "pixel.png");
    const answer = await t.call("/api/mobile/mail/send", { token: anna, body: form, method: "POST" });
    assert.equal(answer.status, 200, answer.text);

    const sentRow = await latestSent(anna, "Sent");
    const sent = (await t.call(`/api/mail/message/${sentRow.uid}?folder=Sent&safe=1`, { token: anna })).json;
    assert.equal(sent.subject, "Files");
    assert.deepEqual(
      sent.attachments.map((a: { filename: string; size: number; isImage: boolean }) => [
        a.filename,
        a.size,
        a.isImage,
      ]),
      [
        ["table.csv", 8, false],
        ["pixel.png", 4, true],
      ],
    );
    assert.equal(await (await fetch(sent.attachments[0].url)).text(), "a,b\n1,2\n");

    // The recipient is a local account: the message arrives in that inbox.
    const login = await t.call("/api/mobile/auth/login", { json: RUSTAM });
    const rustam = (
      await t.call("/api/mobile/auth/2fa", {
        json: { challengeToken: login.json.challengeToken, code: totpCode(RUSTAM_TOTP_SECRET) },
      })
    ).json.token;
    const arrived = await latestSent(rustam, "INBOX");
    assert.deepEqual([arrived.subject, arrived.isRead, arrived.hasAttachments], ["Files", false, true]);
  });

  it("accepts JSON of the text fields and refuses bad recipients with the service's texts", async () => {
    const ok = await t.call("/api/mobile/mail/send", {
      token: anna,
      json: {
        to: "lena.fischer@orvanta-demo.test",
        subject: "Hi",
        body: "Hello",
        html_body: "<p>Hello</p>",
        mode: "new",
      },
    });
    assert.equal(ok.status, 200);
    assert.equal((await latestSent(anna, "Sent")).subject, "Hi");
    const many = Array.from({ length: 51 }, (_, i) => `p${i}@example.test`).join(", ");
    const cases = [
      { to: "", error: "Please add at least one recipient." },
      { to: "not an address", error: "Invalid recipient address: not an address" },
      {
        to: many,
        error:
          "This message has 51 recipients, above the per-message limit of 50. Split it into smaller batches or contact support about bulk sending.",
      },
    ];
    for (const c of cases) {
      const answer = await t.call("/api/mobile/mail/send", {
        token: anna,
        json: { to: c.to, subject: "x", body: "x" },
      });
      assert.deepEqual([answer.status, answer.json], [400, { error: c.error }]);
    }
    assert.equal((await t.call("/api/mobile/mail/send", { json: { to: "a@b.test" } })).status, 401);
  });
});
