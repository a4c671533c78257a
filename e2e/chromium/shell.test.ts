// The built interface in Chromium with the shell double: boot under the script policy, the chrome,
// external links, About from both events, and screenshots of the chrome and dialogs.
import assert from "node:assert/strict";
import { mkdir } from "node:fs/promises";
import { join, resolve } from "node:path";
import { after, before, describe, it } from "node:test";
import type { Page } from "playwright-core";
import { launchBrowser, type Browser } from "./browser";
import { buildGallery, buildShellDouble } from "./bundles";
import { serveStatic, type StaticServer } from "./static-server";

const dist = resolve(process.env.ORVANTA_UI_OUT_DIR ?? "build/ui-dist");
const galleryDist = resolve(process.env.ORVANTA_E2E_GALLERY_DIR ?? join(dist, "..", "e2e-gallery"));
const shots = resolve("e2e/artifacts/chromium");

let browser: Browser;
let app: StaticServer;
let gallery: StaticServer;

before(async () => {
  await buildGallery(galleryDist);
  [browser, app, gallery] = await Promise.all([
    buildShellDouble().then(launchBrowser),
    serveStatic(dist),
    serveStatic(galleryDist, { entryPolicy: false }),
  ]);
  await mkdir(shots, { recursive: true });
});

after(async () => {
  await Promise.all([browser?.close(), app?.close(), gallery?.close()]);
});

async function openApp(
  path = "/",
  setup: { storage?: Record<string, string>; cookies?: string[]; dark?: boolean } = {},
) {
  const page = await browser.newPage({ colorScheme: setup.dark ? "dark" : "light" });
  const errors: string[] = [];
  page.on("console", (message) => {
    if (message.type() === "error" && !/fonts\.g|ERR_NAME_NOT_RESOLVED|net::/.test(message.text()))
      errors.push(message.text());
  });
  await page.goto(`${app.origin}/favicon.png`);
  await page.evaluate(
    ({ storage, cookies }) => {
      localStorage.clear();
      for (const [key, value] of Object.entries(storage)) localStorage.setItem(key, value);
      for (const cookie of document.cookie.split(";")) document.cookie = `${cookie.split("=")[0]}=; Path=/; Max-Age=0`;
      for (const cookie of cookies) document.cookie = `${cookie}; Path=/`;
    },
    { storage: setup.storage ?? {}, cookies: setup.cookies ?? [] },
  );
  await page.goto(`${app.origin}${path}`);
  await page.locator(".desktop-chrome__controls").waitFor();
  return { page, errors };
}

const rootState = (page: Page) =>
  page.evaluate(() => ({
    theme: document.documentElement.getAttribute("data-theme"),
    lang: document.documentElement.lang,
    classes: document.documentElement.className,
    chrome: document.documentElement.getAttribute("data-desktop-chrome"),
    storedLocale: localStorage.getItem("orvanta-locale"),
  }));

const callsTo = (page: Page, name: string) =>
  page.evaluate((command) => window.__orvantaShellDouble!.argsOf(command), name);

describe("entry page in Chromium", () => {
  it("boots under the hash policy in the stored theme and the cookie's language", async () => {
    const { page, errors } = await openApp("/inbox", {
      storage: { "orvanta-theme": "dark", "orvanta-locale": "az" },
      cookies: ["app_theme=light", "app_locale=ru"],
    });
    const state = await rootState(page);
    assert.equal(state.theme, "dark");
    assert.equal(state.lang, "ru");
    assert.equal(state.storedLocale, "ru");
    assert.match(state.classes, /desktop-app/);
    assert.match(state.classes, /desktop-windows/);
    assert.equal(state.chrome, "login");
    assert.equal(await page.getAttribute(".desktop-chrome__btn--close", "aria-label"), "Закрыть");
    assert.deepEqual(errors, []);
    await page.close();
  });

  it("the window buttons and external links go to the shell", async () => {
    const { page } = await openApp();
    await page.click(".desktop-chrome__btn--close");
    await page.click("[aria-label=Minimize]");
    assert.deepEqual(await callsTo(page, "window.close"), [{}]);
    assert.deepEqual(await callsTo(page, "window.minimize"), [{}]);
    await page.evaluate(() => {
      const link = document.createElement("a");
      link.href = "MAILTO:someone@example.com";
      link.textContent = "write";
      link.id = "outside";
      document.body.append(link);
    });
    await page.click("#outside");
    assert.deepEqual(await callsTo(page, "opener.open_url"), [{ url: "MAILTO:someone@example.com" }]);
    assert.equal(new URL(page.url()).pathname, "/");
    await page.close();
  });

  it("About opens from the menu host event and from the window event", async () => {
    const { page } = await openApp();
    await page.evaluate(() => window.__orvantaShellDouble!.emit("orvanta://menu-about", null));
    await page.locator(".about-dialog").waitFor();
    assert.equal(await page.locator(".about-modal").count(), 1);
    await page.keyboard.press("Escape");
    assert.equal(await page.locator(".about-modal").count(), 0);
    await page.evaluate(() => window.dispatchEvent(new Event("orvanta:open-about")));
    await page.locator(".about-dialog").waitFor();
    await page.click("text=Support");
    assert.deepEqual(await callsTo(page, "opener.open_url"), [{ url: "http://127.0.0.1:8731/" }]);
    await page.close();
  });
});

describe("screenshots", () => {
  for (const theme of ["light", "dark"] as const) {
    it(`chrome and About, ${theme}`, async () => {
      const { page } = await openApp("/", { storage: { "orvanta-theme": theme } });
      await page.screenshot({ path: join(shots, `chrome-${theme}.png`) });
      await page.hover(".desktop-chrome__btn--close");
      await page.screenshot({
        path: join(shots, `chrome-close-hover-${theme}.png`),
        clip: { x: 1080, y: 0, width: 200, height: 60 },
      });
      await page.mouse.move(640, 700);
      await page.evaluate(() => window.dispatchEvent(new Event("orvanta:open-about")));
      await page.locator(".about-dialog").waitFor();
      await page.waitForFunction(() =>
        [...document.querySelectorAll<HTMLImageElement>(".about-dialog img")].every((image) => image.complete),
      );
      await page.screenshot({ path: join(shots, `about-${theme}.png`) });
      await page.close();
    });

    for (const dialog of ["confirm", "confirm-busy", "confirm-primary"]) {
      it(`${dialog}, ${theme}`, async () => {
        const page = await browser.newPage({ colorScheme: theme });
        await page.goto(`${gallery.origin}/?dialog=${dialog}&theme=${theme}`);
        await page.locator(".confirm-dialog").waitFor();
        await page.screenshot({ path: join(shots, `${dialog}-${theme}.png`) });
        await page.close();
      });
    }
  }
});
