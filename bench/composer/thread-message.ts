// The messages the composer benches reply to, served by the stand-in in place of the first two of
// the inbox: one whose HTML body holds a 200-message quoted thread (each earlier message under its
// attribution in its own blockquote, as long reply chains arrive), and a one-paragraph note.
import type { MailService } from "../../e2e/shared/mail-service.ts";

export const THREAD_MESSAGES = 200;

function threadHtml(): string {
  const parts: string[] = [];
  for (let index = THREAD_MESSAGES; index >= 1; index--) {
    const day = String((index % 28) + 1).padStart(2, "0");
    parts.push(
      `<div class="quote-attribution">On Mon, Mar ${day}, 2026 at 10:${String(index % 60).padStart(2, "0")}, Person ${index} &lt;p${index}@example.test&gt; wrote:</div>`,
      `<blockquote style="margin:0 0 0 0.8ex;border-left:3px solid #ccc;padding-left:1ex">`,
      `<p>Message ${index} of the thread. We went over the <b>numbers</b> again and the plan still holds; `,
      `the <a href="https://example.test/doc/${index}">shared document</a> has the details.</p>`,
      `<table style="border-collapse:collapse"><tr><td style="padding:4px">Item ${index}</td><td style="padding:4px">${index * 17} EUR</td></tr></table>`,
      `<p style="color:#555">Sent from the office</p></blockquote>`,
    );
  }
  return parts.join("");
}

async function firstRowUids(service: MailService, account: { email: string; password: string }): Promise<number[]> {
  const call = async (path: string, token = "", init: RequestInit = {}) =>
    (
      await fetch(`${service.origin}${path}`, {
        ...init,
        headers: { Authorization: `Bearer ${token}`, "Content-Type": "application/json" },
      })
    ).json();
  const { token } = await call("/api/mobile/auth/login", "", { method: "POST", body: JSON.stringify(account) });
  const list = await call("/api/mail/messages?folder=INBOX", token);
  return (list.messages as { uid: number }[]).map((row) => row.uid);
}

/** Makes the stand-in answer the first inbox row's read with the thread and the second's with the note. */
export async function serveThreadAndNote(
  service: MailService,
  account: { email: string; password: string },
): Promise<void> {
  const [threadUid, smallUid] = await firstRowUids(service, account);
  await service.fault({
    path: `/api/mail/message/${threadUid}`,
    method: "GET",
    body: {
      uid: threadUid,
      folder: "INBOX",
      subject: "Budget thread",
      from: { name: "Person 201", address: "p201@example.test" },
      to: [{ address: account.email }],
      date: "2026-03-30T10:00:00Z",
      htmlBody: threadHtml(),
      attachments: [],
    },
  });
  await service.fault({
    path: `/api/mail/message/${smallUid}`,
    method: "GET",
    body: {
      uid: smallUid,
      folder: "INBOX",
      subject: "Short note",
      from: { address: "p1@example.test" },
      date: "2026-03-30T10:00:00Z",
      htmlBody: "<p>See you at ten.</p>",
      attachments: [],
    },
  });
}
