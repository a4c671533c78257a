// The mail view's components in Chromium, laid out as the mail view lays them out: the columns'
// geometry, text that is cut with an ellipsis instead of wrapping, and screenshots to look at.
import assert from "node:assert/strict";
import { mkdir } from "node:fs/promises";
import { join, resolve } from "node:path";
import { after, before, describe, it } from "node:test";
import type { Page } from "playwright-core";
import { launchBrowser, type Browser } from "./browser";
import { buildGallery, buildShellDouble } from "./bundles";
import { serveStatic, type StaticServer } from "./static-server";

const dist = resolve(process.env.ORVANTA_UI_OUT_DIR ?? "build/ui-dist");
// A folder of its own: the shell tests build their gallery at the same time.
const galleryDist = resolve(join(dist, "..", "e2e-mailbox-gallery"));
const shots = resolve("e2e/artifacts/chromium");

let browser: Browser;
let gallery: StaticServer;

before(async () => {
  await buildGallery(galleryDist);
  [browser, gallery] = await Promise.all([
    buildShellDouble().then(launchBrowser),
    serveStatic(galleryDist, { entryPolicy: false }),
  ]);
  await mkdir(shots, { recursive: true });
});

after(async () => {
  await Promise.all([browser?.close(), gallery?.close()]);
});

async function openMailbox(theme: "light" | "dark", extra = ""): Promise<Page> {
  const page = await browser.newPage({ colorScheme: theme });
  await page.setViewportSize({ width: 1440, height: 900 });
  await page.goto(`${gallery.origin}/?view=mailbox&theme=${theme}${extra}`);
  await page.locator(".email-row").first().waitFor();
  await page.waitForFunction(() => [...document.images].every((image) => image.complete));
  return page;
}

const widthOf = (page: Page, selector: string) =>
  page
    .locator(selector)
    .first()
    .evaluate((element) => element.getBoundingClientRect().width);

/** Elements of one-line texts whose text runs onto a second line or past their box uncut. */
const wrappedOrSpilling = (page: Page, selector: string) =>
  page.evaluate((query) => {
    return [...document.querySelectorAll<HTMLElement>(query)]
      .filter((element) => {
        const style = getComputedStyle(element);
        const lineHeight = parseFloat(style.lineHeight) || parseFloat(style.fontSize) * 1.5;
        const wraps = element.getBoundingClientRect().height > lineHeight * 1.5;
        const spillsUncut = element.scrollWidth > element.clientWidth + 1 && style.textOverflow !== "ellipsis";
        return wraps || spillsUncut;
      })
      .map((element) => element.className + ": " + element.textContent);
  }, selector);

const oneLineTexts = [
  ".email-row__sender",
  ".email-row__subject-text",
  ".email-row__time",
  ".folder-item__label",
  ".profile-btn__name",
  ".profile-btn__email",
  ".list-header__greeting",
  ".bulk-bar__count",
].join(", ");

describe("the mailbox components in Chromium", () => {
  for (const theme of ["light", "dark"] as const) {
    it(`lay out the columns and cut long texts, ${theme}`, async () => {
      const page = await openMailbox(theme);
      await page.screenshot({ path: join(shots, `mailbox-${theme}.png`), animations: "disabled" });
      assert.equal(await page.evaluate(() => document.body.classList.contains("has-account-rail")), true);
      // Rail 4.125rem + 1px, sidebar 16rem, list at least 350px.
      assert.equal(await widthOf(page, ".account-rail"), 67);
      assert.equal(await widthOf(page, ".panel--sidebar"), 256);
      assert.ok((await widthOf(page, ".panel--list")) >= 350);
      assert.deepEqual(await wrappedOrSpilling(page, oneLineTexts), []);
      // Rows are one height whatever their texts.
      const heights = await page
        .locator(".email-row")
        .evaluateAll((rows) => [...new Set(rows.map((row) => row.getBoundingClientRect().height))]);
      assert.equal(heights.length, 1, `row heights ${heights.join(", ")}`);

      await page.locator(".email-row__check").nth(1).click();
      await page.locator(".email-row__check").nth(2).click();
      await page.getByRole("button", { name: "Move to folder" }).click();
      assert.deepEqual(await wrappedOrSpilling(page, `${oneLineTexts}, .menu-item__label`), []);
      await page.screenshot({ path: join(shots, `mailbox-bulk-move-${theme}.png`), animations: "disabled" });
      await page.close();
    });

    it(`show the impersonation banner and the language menu, ${theme}`, async () => {
      const page = await openMailbox(theme, "&impersonated=1");
      assert.equal(await page.locator(".account-rail").count(), 0);
      await page.getByRole("button", { name: "Language" }).click();
      const list = await page.locator(".lang-menu__list").boundingBox();
      const toggle = await page.locator(".lang-menu > .folder-item").boundingBox();
      // The menu opens upward: its bottom on the toggle's top.
      assert.ok(list && toggle && Math.abs(list.y + list.height - toggle.y) <= 1, JSON.stringify({ list, toggle }));
      assert.deepEqual(await wrappedOrSpilling(page, `${oneLineTexts}, .impersonation-banner__text`), []);
      await page.screenshot({ path: join(shots, `mailbox-impersonated-${theme}.png`), animations: "disabled" });
      await page.close();
    });

    it(`show the clean-up dialog, ${theme}`, async () => {
      const page = await openMailbox(theme, "&cleanup=1");
      await page.locator(".cleanup-item").first().waitFor();
      await page.locator(".cleanup-item__check").first().check();
      assert.equal(await page.locator(".cleanup-dialog__foot .btn--danger").isEnabled(), true);
      assert.deepEqual(await wrappedOrSpilling(page, ".cleanup-item__subject-text, .cleanup-item__meta"), []);
      await page.screenshot({ path: join(shots, `cleanup-${theme}.png`), animations: "disabled" });
      await page.close();
    });
  }
});
