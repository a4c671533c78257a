// What the user was writing survives the hand-overs of the real program: a row opened while writing,
// and a notification of another account, which reloads the window into that account. The message is
// saved as a draft of the account that wrote it and offered back when that account shows again.
// Leaves screenshots in e2e/artifacts/webkit.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { after, before, it } from "node:test";
import { bearerFingerprint, MailService } from "../shared/mail-service.ts";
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
  window = await ProgramWindow.open(probe, artifacts, mkdtempSync(join(tmpdir(), "orvanta-hand-over-")));
  await waitForSignInScreen(window);
  await signIn(window, anna);
  await addAccount(window, team);
  await window.waitFor("return document.querySelector('.email-row') !== null");
});
after(async () => {
  await window?.stop();
  await service?.stop();
  daemon?.stop();
});

const activeEmail = () =>
  window.run<string>(`
    const accounts = JSON.parse(localStorage.getItem('orvanta.desktop.accounts.v2'));
    const active = localStorage.getItem('orvanta.desktop.activeAccountId');
    return accounts.find((account) => account.accountId === active).email;`);

const tokenOf = (email: string) =>
  window.run<string>(
    `
    const accounts = JSON.parse(localStorage.getItem('orvanta.desktop.accounts.v2'));
    const id = accounts.find((account) => account.email === arguments[0]).accountId;
    return JSON.parse(localStorage.getItem('orvanta.desktop.tokens.v2'))[id];`,
    email,
  );

/** Opens a new message and types into it with real key presses. */
async function write(subject: string, body: string): Promise<void> {
  await window.click(".btn-compose");
  await window.waitFor("return document.activeElement?.classList.contains('compose-subject__input') === true");
  await window.type(".compose-subject__input", subject);
  await window.type(".compose-editor", body);
}

/** The kept message's offer, restored: the composer shows what was typed. */
async function restore(subject: string, body: string): Promise<void> {
  await window.waitFor("return document.querySelector('.compose-restore .btn--primary') !== null");
  await window.click(".compose-restore .btn--primary");
  await window.waitFor(
    `return document.querySelector('.compose-subject__input')?.value === ${JSON.stringify(subject)}`,
  );
  assert.equal(await window.run("return document.querySelector('.compose-editor').textContent"), body);
}

it("a row opened while writing keeps the message as a draft of that account, offered back at once", async () => {
  await write("Quarterly figures", "The numbers for March are in");
  const annaDraftsBefore = (await service.requests("/api/mail/draft")).length;
  await window.click(".email-row");
  await window.waitFor(
    "return document.querySelector('.compose-editor') === null && document.querySelector('.compose-restore') !== null",
  );
  assert.equal(
    await window.run("return document.querySelector('.compose-restore__text').textContent"),
    "The message you were writing was kept.",
  );
  await window.screenshot("hand-over-row-kept");
  // The offer in the dark theme and in a narrow window, where the reading pane is at its smallest.
  const { width, height } = await window.program.session.windowRect();
  await window.run("document.documentElement.setAttribute('data-theme', 'dark')");
  await window.program.session.command("POST", "/window/rect", { width: 960, height: 640 });
  await window.waitFor("return innerWidth === 960");
  await window.screenshot("hand-over-row-kept-dark-960");
  const offer = await window.run<{ top: number; bottom: number; buttonsBottom: number }>(`
    const bar = document.querySelector('.compose-restore').getBoundingClientRect();
    const buttons = [...document.querySelectorAll('.compose-restore .btn')].map((button) => button.getBoundingClientRect().bottom);
    return { top: bar.top, bottom: bar.bottom, buttonsBottom: Math.max(...buttons) };`);
  assert.ok(offer.buttonsBottom <= offer.bottom, "the offer's buttons run out of its bar");
  await window.program.session.command("POST", "/window/rect", { width, height });
  await window.run("document.documentElement.setAttribute('data-theme', 'light')");
  // Saved on the service as the account shown while writing.
  const teamToken = bearerFingerprint(await tokenOf(team.email));
  const drafts = await service.requests("/api/mail/draft");
  assert.ok(drafts.length > annaDraftsBefore, "no draft was saved");
  assert.equal(drafts.at(-1)!.headers.authorization ?? drafts.at(-1)!.headers.Authorization, teamToken);
  await restore("Quarterly figures", "The numbers for March are in");
  await window.click(".compose-cancel");
});

it("a notification of another account reloads into it; the message written is offered back in its own account", async () => {
  assert.equal(await activeEmail(), team.email);
  await pollUntilSeen(window, anna.email);
  await write("Offsite plan", "Rooms are booked for Friday");
  const [delivered] = await service.deliver({ to: anna.email, from: "grace@example.test", subject: "Venue change" });
  await window.run("window.dispatchEvent(new Event('focus'))");
  const calls = await daemon.waitForCalls(1, 30_000);
  assert.equal(calls.at(-1)!.body, "Venue change");
  daemon.click(calls.length);
  await window.waitFor(`return location.pathname === ${JSON.stringify(`/email/${delivered!.uuid}`)} &&
    document.querySelector('.reading-subject')?.textContent === 'Venue change'`);
  assert.equal(await activeEmail(), anna.email);
  // Another mailbox's message is not offered here.
  assert.equal(await window.run("return document.querySelector('.compose-restore') === null"), true);
  const teamDraft = (await service.requests("/api/mail/draft")).at(-1)!;
  assert.equal(
    teamDraft.headers.authorization ?? teamDraft.headers.Authorization,
    bearerFingerprint(await tokenOf(team.email)),
  );

  await window.click(".rail-account:not(.is-active)");
  await window.waitFor(`return document.querySelector('.compose-restore') !== null`);
  assert.equal(await activeEmail(), team.email);
  await window.screenshot("hand-over-toast-kept");
  await restore("Offsite plan", "Rooms are booked for Friday");
});
