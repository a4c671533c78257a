// New mail for a signed-in account that is not the active one, in the real program: the desktop
// notification names the sender and the subject, and its default action brings the minimized window
// back in that account with the message open. Leaves screenshots in e2e/artifacts/webkit.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { after, before, it } from "node:test";
import { MailService } from "../shared/mail-service.ts";
import { buildServiceProbe } from "../shared/service-probe.ts";
import { addAccount, anna, signIn, team, waitForSignInScreen } from "../shared/sign-in-scenarios.ts";
import { NotificationDaemon } from "./notification-daemon.ts";
import { ProgramWindow, servicePort } from "./program-window.ts";
import { pollUntilSeen } from "./watcher-polls.ts";

const artifacts = resolve("e2e/artifacts/webkit");

let daemon: NotificationDaemon;
let service: MailService;
let window: ProgramWindow;

before(async () => {
  mkdirSync(artifacts, { recursive: true });
  daemon = await NotificationDaemon.start();
  let probe: string;
  [service, probe] = await Promise.all([MailService.start(servicePort), buildServiceProbe()]);
  await service.reset();
  window = await ProgramWindow.open(probe, artifacts, mkdtempSync(join(tmpdir(), "orvanta-notify-")), undefined, {
    firstRunPrompt: true,
  });
  await waitForSignInScreen(window);
});
after(async () => {
  await window?.stop();
  await service?.stop();
  daemon?.stop();
});

const setTheme = (theme: string) =>
  window.run("document.documentElement.setAttribute('data-theme', arguments[0])", theme);

it("the first-run prompt asks once, and Allow confirms with a notification", async () => {
  await signIn(window, anna);
  await window.waitFor("return document.getElementById('desktop-notify-prompt-title') !== null");
  assert.equal(
    await window.run<string>("return document.querySelectorAll('.confirm-dialog__text')[1].textContent"),
    "You can change this later in Settings → Advanced.",
  );
  await window.screenshot("notification-prompt-light");
  await setTheme("dark");
  await window.screenshot("notification-prompt-dark");
  await setTheme("light");
  await window.click(".confirm-dialog__foot .btn--primary");
  const [confirmation] = await daemon.waitForCalls(1);
  assert.equal(confirmation.summary, "Orvanta Mail");
  assert.equal(confirmation.body, "Notifications are on. You’ll hear about new mail here.");
  assert.equal(await window.run("return localStorage.getItem('orvanta.desktop.notifications.enabled')"), "1");
});

it("a click on the notification of another account's message opens it there, from a minimized window", async () => {
  await addAccount(window, team);
  await window.waitFor("return document.querySelector('.email-row') !== null");
  await pollUntilSeen(window, anna.email);

  const [message] = await service.deliver({ to: anna.email, from: "grace@example.test", subject: "Compiler notes" });
  const session = window.program.session;
  assert.equal((await session.invoke("window.minimize")).ok, true);
  await window.run("window.dispatchEvent(new Event('focus'))");
  const calls = await daemon.waitForCalls(2, 20_000);
  const toast = calls[1];
  assert.equal(toast.summary, "grace@example.test");
  assert.equal(toast.body, "Compiler notes");

  daemon.click(2);
  await window.waitFor(`return location.pathname === ${JSON.stringify(`/email/${message.uuid}`)} &&
    document.querySelector('.reading-subject')?.textContent === 'Compiler notes' &&
    document.visibilityState === 'visible'`);
  const shown = await window.run<{ active: string; title: string; selectedRow: string | null }>(`
    const accounts = JSON.parse(localStorage.getItem('orvanta.desktop.accounts.v2'));
    const active = localStorage.getItem('orvanta.desktop.activeAccountId');
    return {
      active: accounts.find((account) => account.accountId === active).email,
      title: document.title,
      selectedRow: [...document.querySelectorAll('.email-row')].some((row) => row.textContent.includes('Compiler notes')) ? 'listed' : null,
    };`);
  assert.equal(shown.active, anna.email);
  assert.match(shown.title, /Inbox/);
  assert.equal(shown.selectedRow, "listed");
});

it("the notification settings card follows the page's own cards, light and dark", async () => {
  await window.run(
    "history.pushState(null, '', '/settings/advanced'); window.dispatchEvent(new PopStateEvent('popstate'))",
  );
  await window.waitFor("return document.querySelector('[data-desktop-notifications]') !== null");
  const order = await window.run<boolean>(`
    const column = document.querySelector('.settings-col');
    const cards = [...column.querySelectorAll('.set-card')];
    // The page's own cards, then the notification card, then the updates card.
    const notifications = cards.findIndex((card) => card.hasAttribute('data-desktop-notifications'));
    return notifications > 0 && cards.length === notifications + 2 && cards.at(-1).hasAttribute('data-desktop-updates');`);
  assert.equal(order, true);
  // Scrolls the settings column, not the window's frame, down to the card.
  await window.run(`
    for (let box = document.querySelector('[data-desktop-notifications]').parentElement; box; box = box.parentElement) {
      if (getComputedStyle(box).overflowY === 'auto' || getComputedStyle(box).overflowY === 'scroll') { box.scrollTop = box.scrollHeight; break; }
    }`);
  await window.screenshot("notification-card-light");
  await setTheme("dark");
  await window.screenshot("notification-card-dark");
  await setTheme("light");
});
