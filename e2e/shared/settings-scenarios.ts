// The settings view as both windows drive it: two-factor set-up with a real authenticator code and
// a sign-in that needs it, labels, rules, templates and signature defaults changed on the service
// and still there after a reload, the theme and check interval after a restart, and every page
// photographed in both themes.
import assert from "node:assert/strict";
import type { AppWindow } from "./app-window.ts";
import type { Scenario } from "./sign-in-scenarios.ts";
import { anna, signIn, submitFirstStage, waitForSignInScreen } from "./sign-in-scenarios.ts";
import { totp } from "./totp.ts";

const pages = [
  "Profile",
  "Security",
  "Signatures",
  "Templates",
  "Labels",
  "Rules",
  "Blocked",
  "Contacts",
  "Auto-reply",
  "Advanced",
];

const buttonIn = (scope: string, label: string) =>
  `[...document.querySelectorAll(${JSON.stringify(`${scope} button`)})].find((b) => b.textContent.trim() === ${JSON.stringify(label)} && !b.disabled)`;

/** Clicks the first enabled button under `scope` whose text is `label`, once there is one. */
export async function press(window: AppWindow, label: string, scope = "body"): Promise<void> {
  await window.waitFor(`return ${buttonIn(scope, label)} !== undefined`);
  await window.run(`${buttonIn(scope, label)}.click()`);
}

/** Picks an option of a select the way a user's choice reaches React, once the select takes one. */
export async function choose(window: AppWindow, selector: string, value: string): Promise<void> {
  await window.waitFor(`return document.querySelector(${JSON.stringify(selector)})?.disabled === false`);
  await window.run(
    `const select = document.querySelector(arguments[0]);
     select.value = arguments[1];
     select.dispatchEvent(new Event("change", { bubbles: true }));`,
    selector,
    value,
  );
}

export async function openSettings(window: AppWindow, page: string): Promise<void> {
  await window.click(".rail-btn[aria-label=Settings]");
  await window.waitFor("return document.querySelector('.settings-pane') !== null");
  await showPage(window, page);
}

async function showPage(window: AppWindow, page: string): Promise<void> {
  await press(window, page, ".settings-nav");
  await window.waitFor(
    `return document.querySelector(".settings-nav__item.is-active")?.textContent === ${JSON.stringify(page)}`,
  );
}

async function reloadAt(window: AppWindow, page: string): Promise<void> {
  await window.reload();
  await window.waitFor(
    `return document.querySelector(".settings-nav__item.is-active")?.textContent === ${JSON.stringify(page)}`,
  );
}

/** Whether a row of the shown page's lists carries this name as its title (chips after it aside). */
const listed = (name: string) =>
  `[...document.querySelectorAll(".set-row__title")].some((t) => t.firstChild?.textContent === ${JSON.stringify(name)})`;

/** An entry made, seen after a reload, deleted (confirmed where the page asks), and gone after a reload. */
const listEntries: { page: string; fields: [string, string][]; add: string; name: string; confirmed: boolean }[] = [
  { page: "Labels", fields: [[".field-row__grow", "Receipts"]], add: "Add label", name: "Receipts", confirmed: false },
  {
    page: "Rules",
    fields: [
      [".settings-col .set-card:first-child input.input", "Invoices to Archive"],
      [".settings-col .field-grid-3 input", "invoice"],
    ],
    add: "Create rule",
    name: "Invoices to Archive",
    confirmed: true,
  },
  {
    page: "Templates",
    fields: [
      [".settings-col input[maxlength='255']", "Quick thanks"],
      [".settings-col textarea", "Thank you, received."],
    ],
    add: "Add template",
    name: "Quick thanks",
    confirmed: true,
  },
];

export const settingsScenarios: Scenario[] = [
  {
    name: "turns two-factor sign-in on with a real authenticator code, then signs in again with one",
    async run({ window, service, screenshot }) {
      await signIn(window, anna);
      await openSettings(window, "Security");
      await press(window, "Set up authenticator");
      await window.waitFor("return document.querySelector('.security-secret')?.textContent.length > 0");
      const secret = await window.run<string>("return document.querySelector('.security-secret').textContent");
      assert.match(await window.run<string>("return location.pathname"), /^\/settings\/security$/);
      await window.type("input[autocomplete=current-password]", anna.password);
      const code = totp(secret);
      await window.type(".security-code-input", `${code.slice(0, 3)} ${code.slice(3)}`);
      await screenshot("settings-security-setup");
      await press(window, "Enable two-factor authentication");
      await window.waitFor("return document.querySelectorAll('.recovery-codes code').length === 10");
      await press(window, "I saved these codes");
      await window.waitFor("return document.querySelector('.chip--success')?.textContent === 'Protected'");

      await service.revoke(anna.email);
      await window.reload();
      await waitForSignInScreen(window);
      await submitFirstStage(window, anna.email, anna.password);
      await window.waitFor("return document.querySelector('#desktop-2fa') !== null");
      await window.type("#desktop-2fa", totp(secret));
      await window.click(".c-auth-stage__panel--two-factor button[type=submit]");
      await window.waitFor("return document.querySelector('.desktop-root--mail') !== null");
    },
  },
  {
    name: "creates and deletes a label, a rule and a template, and keeps the signature defaults, across reloads",
    async run({ window }) {
      await signIn(window, anna);
      await openSettings(window, "Labels");
      for (const entry of listEntries) {
        await showPage(window, entry.page);
        for (const [selector, text] of entry.fields) await window.type(selector, text);
        await press(window, entry.add);
        await window.waitFor(`return ${listed(entry.name)}`);
        await reloadAt(window, entry.page);
        await window.waitFor(`return ${listed(entry.name)}`);
        await window.run(
          `[...document.querySelectorAll(".set-row")].find((r) => r.textContent.includes(${JSON.stringify(entry.name)})).querySelector(".icon-btn--danger").click()`,
        );
        if (entry.confirmed) await press(window, "Delete", ".confirm-dialog");
        await window.waitFor(`return !${listed(entry.name)}`);
        await reloadAt(window, entry.page);
        assert.equal(
          await window.run<boolean>(`return ${listed(entry.name)}`),
          false,
          `${entry.name} is gone after a reload`,
        );
      }

      await showPage(window, "Signatures");
      await window.waitFor("return document.querySelectorAll('#signature-default-externalId option').length > 1");
      const chosen = await window.run<string>(
        "return document.querySelectorAll('#signature-default-externalId option')[1].value",
      );
      await choose(window, "#signature-default-externalId", chosen);
      await choose(window, "#signature-default-internalId", "");
      await new Promise((resolve) => setTimeout(resolve, 500));
      await reloadAt(window, "Signatures");
      await window.waitFor(
        `return document.querySelector('#signature-default-externalId').value === ${JSON.stringify(chosen)}`,
      );
      assert.equal(await window.run("return document.querySelector('#signature-default-internalId').value"), "");
    },
  },
  {
    name: "keeps the theme and the check interval across a restart, and shows every page in both themes",
    async run({ window, screenshot }) {
      await signIn(window, anna);
      await openSettings(window, "Advanced");
      for (const theme of ["light", "dark"] as const) {
        await press(window, theme === "dark" ? "Dark" : "Light", ".theme-choices");
        await window.waitFor(`return document.documentElement.getAttribute("data-theme") === "${theme}"`);
        for (const page of pages) {
          await showPage(window, page);
          await new Promise((resolve) => setTimeout(resolve, 400));
          await screenshot(`settings-${page.toLowerCase()}-${theme}`);
          // The lower half too, where a page's cards run past the window.
          const scrolled = await window.run<boolean>(
            "const area = document.querySelector('.settings-scroll'); area.scrollTop = area.scrollHeight; return area.scrollTop > 0",
          );
          if (scrolled) await screenshot(`settings-${page.toLowerCase()}-${theme}-end`);
        }
      }
      await choose(window, "#mail-check-interval", "10");
      await window.restart();
      await window.waitFor("return document.querySelector('.desktop-root--mail') !== null");
      assert.equal(await window.run("return document.documentElement.getAttribute('data-theme')"), "dark");
      await openSettings(window, "Advanced");
      assert.equal(await window.run("return document.querySelector('#mail-check-interval').value"), "10");
      assert.equal(
        await window.run("return document.querySelector('.theme-choice.is-active').textContent.trim()"),
        "Dark",
      );
    },
  },
];
