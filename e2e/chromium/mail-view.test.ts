// The mail view in Chromium against the local mail service: the cached inbox after a reload, opening
// a message, Escape back to the list, and a permanent delete.
import assert from "node:assert/strict";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import type { Page } from "playwright-core";
import { openOnboarded, serveInterface, shots, type ServedInterface } from "./chromium-window";

const anna = { email: "anna@orvanta-demo.test", password: "anna-demo-pass" };
const team = { email: "team@orvanta-demo.test", password: "team-demo-pass" };

let served: ServedInterface;

before(async () => {
  served = await serveInterface();
});

after(async () => {
  await served?.close();
});

async function signIn(page: Page, account: { email: string; password: string }): Promise<void> {
  await page.fill("#desktop-email", account.email);
  await page.fill("#desktop-password", account.password);
  await page.click(".c-auth-stage__panel--login button[type=submit]");
}

async function signedIn(): Promise<Page> {
  const page = await openOnboarded(served);
  await signIn(page, anna);
  await page.locator(".email-row").first().waitFor();
  return page;
}

const inboxUnread = (title: string): number => Number(/^\((\d+)\) Inbox/.exec(title)?.[1] ?? 0);
const pathOf = (page: Page) => new URL(page.url()).pathname;

describe("the mail view in Chromium", () => {
  it("paints the cached inbox before the service answers, opens, closes and deletes a message", async () => {
    await served.service.reset();
    const page = await signedIn();
    try {
      const rows = await page.locator(".email-row").count();
      assert.ok(rows > 0);

      // After a reload the list answers late: the rows on screen are the cached ones.
      await served.service.fault({ path: "/api/mail/messages", method: "GET", delayMs: 5000, times: 3 });
      const reloadedAt = Date.now();
      await page.reload();
      await page.locator(".email-row").first().waitFor({ timeout: 4000 });
      assert.ok(Date.now() - reloadedAt < 5000, "painted before the list answered");
      assert.equal(await page.locator(".email-row").count(), rows);

      await page.waitForFunction(() => /^\(\d+\) Inbox - /.test(document.title));
      const before = inboxUnread(await page.title());
      await page.locator(".email-row.is-unread").first().click();
      await page.waitForFunction(() => location.pathname.startsWith("/email/"));
      assert.match(pathOf(page), /^\/email\/[0-9a-f-]{36}$/);
      assert.equal(inboxUnread(await page.title()), before - 1);
      await page.locator(".reading-subject").waitFor();
      await page.screenshot({ path: join(shots, "mail-view-open.png") });

      await page.keyboard.press("Escape");
      await page.waitForFunction(() => location.pathname === "/inbox");
      assert.equal(await page.locator(".reading-subject").count(), 0);

      const shown = await page.locator(".email-row").count();
      const subject = await page.locator(".email-row .email-row__subject-text").first().textContent();
      await page.locator(".email-row").first().click();
      await page.waitForFunction(() => location.pathname.startsWith("/email/"));
      await page.keyboard.press("Delete");
      await page.locator(".confirm-dialog").waitFor();
      assert.equal(await page.locator(".confirm-dialog__title").textContent(), "Delete permanently?");
      await page.click(".confirm-dialog .btn--danger");
      await page.locator(".confirm-dialog").waitFor({ state: "detached" });
      await page.waitForFunction((count) => document.querySelectorAll(".email-row").length === count - 1, shown);
      const deletes = await served.service.requests("/api/mail/action/delete");
      assert.equal(deletes.length, 1);
      assert.equal(deletes[0].status, 200);
      assert.notEqual(await page.locator(".email-row .email-row__subject-text").first().textContent(), subject);
    } finally {
      await page.close();
    }
  });

  it("switches accounts in place from the rail, back at the inbox", async () => {
    await served.service.reset();
    const page = await signedIn();
    try {
      await page.click(".rail-add");
      await signIn(page, team);
      await page.waitForFunction(
        () => document.querySelectorAll(".rail-account").length === 2 && document.querySelector(".email-row"),
      );
      assert.match((await page.locator(".profile-btn").textContent()) ?? "", /team@orvanta-demo\.test/);
      await page.locator(".email-row").first().click();
      await page.waitForFunction(() => location.pathname.startsWith("/email/"));
      const before = (await served.service.requests("/api/mail/")).length;
      await page.locator(".rail-account:not(.is-active)").click();
      await page.waitForFunction(() => location.pathname === "/inbox");
      await page.waitForFunction(() =>
        /anna@orvanta-demo\.test/.test(document.querySelector(".profile-btn")?.textContent ?? ""),
      );
      assert.equal(await page.locator(".reading-subject").count(), 0);
      await page.waitForFunction(() => document.querySelector(".email-row") !== null);
      const after = (await served.service.requests("/api/mail/")).slice(before);
      assert.ok(
        after.some((request) => request.path.startsWith("/api/mail/messages")),
        "the inbox is loaded again",
      );
    } finally {
      await page.close();
    }
  });
});
