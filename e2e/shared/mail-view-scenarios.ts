// The mail view after sign-in, as both windows drive it: the list, a message opened by a click, the
// address and the title following, Escape back to the folder; the full mailbox of three accounts in
// both themes, its one-line texts kept on one line.
import assert from "node:assert/strict";
import type { Scenario } from "./sign-in-scenarios.ts";
import { addAccount, anna, openAddAccount, rustam, signIn, submitFirstStage, team } from "./sign-in-scenarios.ts";
import { totp } from "./totp.ts";

/**
 * The one-line texts of the mailbox that lie on more than one line, or that overflow their box
 * without an ellipsis: each as its class and text.
 */
const brokenOneLineTexts = `
  const oneLine = [".email-row__sender", ".email-row__subject-text", ".email-row__time", ".folder-item__label",
    ".list-header__greeting", ".list-header__count", ".profile-btn__name", ".profile-btn__email", ".sidebar__heading-text"];
  const broken = [];
  for (const element of document.querySelectorAll(oneLine.join(","))) {
    const range = document.createRange();
    range.selectNodeContents(element);
    const tops = new Set([...range.getClientRects()].filter((rect) => rect.width > 0).map((rect) => Math.round(rect.top)));
    const cut = element.scrollWidth > element.clientWidth + 1;
    const ellipsis = getComputedStyle(element).textOverflow === "ellipsis";
    if (tops.size > 1 || (cut && !ellipsis)) broken.push(element.className + ": " + element.textContent);
  }
  return broken;`;

/** Widths and heights in pixels at the 16px root size, and each folder entry's left padding. */
const mailboxGeometry = `
  const box = (selector) => {
    const rect = document.querySelector(selector).getBoundingClientRect();
    return [Math.round(rect.width), Math.round(rect.height)];
  };
  const style = (selector) => getComputedStyle(document.querySelector(selector));
  const indent = (selector) => [...document.querySelectorAll(selector)].map((item) => item.querySelector(".folder-item__label")?.textContent + " " + getComputedStyle(item).paddingLeft);
  return {
    rootSize: style("html").fontSize,
    railWidth: box(".account-rail")[0],
    railAccount: box(".rail-account__avatar"),
    sidebarWidth: box(".panel--sidebar")[0],
    listWidth: box(".panel--list")[0] === Math.round(Math.max(innerWidth * 0.22, 350)),
    rowAvatar: box(".email-row .avatar"),
    star: box(".email-row__star-icon"),
    compose: box(".btn-compose")[1],
    labelDot: box(".folder-dot"),
    type: [style(".folder-item").fontSize, style(".sidebar__heading-text").fontSize, style(".email-row__time").fontSize, style(".email-row__subject-text").fontSize],
    folders: indent(".folder-item").filter((entry) => /^(Projects|Website relaunch|Assets|2024 Q1) /.test(entry)),
  };`;

const expectedGeometry = {
  rootSize: "16px",
  railWidth: 67,
  railAccount: [40, 40],
  sidebarWidth: 256,
  listWidth: true,
  rowAvatar: [40, 40],
  star: [18, 18],
  compose: 38,
  labelDot: [10, 10],
  type: ["13.44px", "11px", "11px", "12.6px"],
  folders: ["Projects 12px", "Website relaunch 26px", "Assets 40px", "2024 Q1 26px"],
};

/** The widths of the icons that share a line with one-line texts, per kind (before any rotation). */
const iconWidths = `
  const kinds = [".folder-item__chevron", ".folder-item__chevron > *", ".folder-item__icon", ".folder-item__icon--label",
    ".email-row .avatar", ".email-row__star", ".profile-btn .avatar"];
  const width = (icon) => Math.round(icon.offsetWidth ?? icon.getBoundingClientRect().width);
  // Only icons drawn now: an entry hidden at this width (the folded sidebar's "All folders") has none.
  const drawn = (icon) => icon.getClientRects().length > 0;
  return Object.fromEntries(kinds.map((kind) => [kind, [...new Set([...document.querySelectorAll(kind)].filter(drawn).map(width))]]));`;

const unreadInTitle = "return Number(/^\\((\\d+)\\) Inbox - /.exec(document.title)?.[1] ?? 0)";

export const mailViewScenarios: Scenario[] = [
  {
    name: "opens a message at /email/<uuid>, lowers the title's count, and Escape goes back to /inbox",
    async run({ window, screenshot }) {
      await signIn(window, anna);
      await window.waitFor(
        "return document.querySelector('.email-row.is-unread') !== null && /Inbox - /.test(document.title)",
      );
      const before = await window.run<number>(unreadInTitle);
      await window.click(".email-row.is-unread");
      await window.waitFor(
        "return location.pathname.startsWith('/email/') && document.querySelector('.reading-subject') !== null",
      );
      assert.match(await window.run<string>("return location.pathname"), /^\/email\/[0-9a-f-]{36}$/);
      assert.equal(await window.run<number>(unreadInTitle), before - 1);
      await screenshot("mail-view-open");
      await window.run("window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }))");
      await window.waitFor(
        "return location.pathname === '/inbox' && document.querySelector('.reading-subject') === null",
      );
      await window.reload();
      await window.waitFor("return document.querySelector('.email-row') !== null");
    },
  },
  {
    name: "shows three accounts, a nested folder tree, labels and a long list in both themes, one-line texts on one line",
    async run({ window, screenshot }) {
      await signIn(window, team);
      await openAddAccount(window);
      await submitFirstStage(window, rustam.email, rustam.password);
      await window.waitFor("return document.querySelector('#desktop-2fa') !== null");
      await window.type("#desktop-2fa", totp(rustam.totpSecret));
      await window.click(".c-auth-stage__panel--two-factor button[type=submit]");
      await window.waitFor(
        "return window.__pageBeforeAdding === undefined && document.querySelector('.desktop-root--mail') !== null",
      );
      await addAccount(window, anna);
      await window.waitFor(
        "return document.querySelectorAll('.rail-account__avatar').length === 3 && document.querySelectorAll('.email-row').length >= 20",
      );
      for (const theme of ["light", "dark"]) {
        if ((await window.run<string>("return document.documentElement.getAttribute('data-theme')")) !== theme) {
          await window.click(".btn--theme");
        }
        await screenshot(`mailbox-${theme}`);
        assert.deepEqual(await window.run(mailboxGeometry), expectedGeometry, `geometry in the ${theme} theme`);
        assert.deepEqual(await window.run<string[]>(brokenOneLineTexts), [], `one-line texts in the ${theme} theme`);
      }
      // The demo mail fits its boxes: overlong texts show how each one-line box cuts them.
      await window.run(`
        const long = "An overlong text that no column of the mailbox has room for, " + "on and on ".repeat(8);
        for (const selector of [".email-row__sender", ".email-row__subject-text", ".folder-tree .folder-item__label",
          ".folder-item:has(.folder-item__icon--label) .folder-item__label", ".profile-btn__name", ".profile-btn__email",
          ".list-header__greeting"]) {
          document.querySelector(selector).textContent = long;
        }`);
      await screenshot("mailbox-long-texts");
      assert.deepEqual(await window.run<string[]>(brokenOneLineTexts), [], "overlong one-line texts");
      assert.deepEqual(
        await window.run(iconWidths),
        {
          ".folder-item__chevron": [16],
          ".folder-item__chevron > *": [14],
          ".folder-item__icon": [16],
          ".folder-item__icon--label": [16],
          ".email-row .avatar": [40],
          ".email-row__star": [24],
          ".profile-btn .avatar": [40],
        },
        "icons beside overlong texts keep their size",
      );
    },
  },
];
