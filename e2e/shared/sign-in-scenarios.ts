// Sign-in against the local mail service, the same in every window that shows the interface:
// each scenario starts on the sign-in screen with empty storage and a freshly reset service.
import assert from "node:assert/strict";
import type { AppWindow, Json } from "./app-window.ts";
import { bearerFingerprint, type MailService } from "./mail-service.ts";
import { totp } from "./totp.ts";

export interface ScenarioContext {
  window: AppWindow;
  service: MailService;
  /** Keeps a picture of the window under this name. */
  screenshot(name: string): Promise<void>;
}

export interface Scenario {
  name: string;
  run(context: ScenarioContext): Promise<void>;
}

export const anna = { email: "anna@orvanta-demo.test", password: "anna-demo-pass" };
export const team = { email: "team@orvanta-demo.test", password: "team-demo-pass" };
export const rustam = {
  email: "rustam@orvanta-demo.test",
  password: "rustam-demo-pass",
  totpSecret: "KRUGKIDROVUWG2ZAMJZG653OEBTG66BA",
};

const sessionExpired = "Session expired. Please log in again.";

interface StoredSession {
  accounts: { accountId: string; email: string }[];
  tokens: Record<string, string>;
  activeAccountId: string | null;
  deviceId: string | null;
  path: string;
}

const storedSession = (window: AppWindow): Promise<StoredSession> =>
  window.run<StoredSession>(`
    const read = (key) => JSON.parse(localStorage.getItem(key) ?? "null");
    return {
      accounts: read("orvanta.desktop.accounts.v2") ?? [],
      tokens: read("orvanta.desktop.tokens.v2") ?? {},
      activeAccountId: localStorage.getItem("orvanta.desktop.activeAccountId"),
      deviceId: localStorage.getItem("orvanta.desktop.deviceId"),
      path: location.pathname,
    };`);

const emailsOf = (session: StoredSession) => session.accounts.map((account) => account.email);

/** What the service saw, as method, path and status. */
/** The sign-in requests the service saw; the mail view's own reads after it are left out. */
async function serviceSaw(service: MailService): Promise<[string, string, number | null][]> {
  return (await service.requests("/api/mobile/auth/")).map((request) => [request.method, request.path, request.status]);
}

const text = (window: AppWindow, selector: string) =>
  window.run<string | null>("return document.querySelector(arguments[0])?.textContent ?? null", selector);

export async function waitForSignInScreen(window: AppWindow): Promise<void> {
  await window.waitFor("return document.querySelector('.desktop-root--login #desktop-email') !== null");
}

async function waitForMailLayout(window: AppWindow): Promise<void> {
  await window.waitFor(
    "return document.querySelector('.desktop-root--mail') !== null && document.querySelector('.desktop-login') === null",
  );
}

/**
 * The mail view has loaded and its own reads are answered: its list reports the empty search 400 ms
 * after it mounts and loads once more, so a token revoked before then would meet that read first.
 */
async function mailViewSettled(window: AppWindow): Promise<void> {
  await window.waitFor("return document.querySelector('.email-row') !== null");
  await new Promise((resolve) => setTimeout(resolve, 1000));
}

export async function submitFirstStage(window: AppWindow, email: string, password: string): Promise<void> {
  await window.type("#desktop-email", email);
  await window.type("#desktop-password", password);
  await window.click(".c-auth-stage__panel--login button[type=submit]");
}

export async function signIn(window: AppWindow, account: { email: string; password: string }): Promise<void> {
  await submitFirstStage(window, account.email, account.password);
  await waitForMailLayout(window);
}

/** From the mail layout: the add-account link, which shows the sign-in screen in its add-account mode. */
export async function openAddAccount(window: AppWindow): Promise<void> {
  await window.run(`
    window.__pageBeforeAdding = true;
    const link = document.createElement("a");
    link.href = "/login?add=1";
    link.id = "add-account";
    link.textContent = "Add account";
    document.body.append(link);`);
  await window.click("#add-account");
  await waitForSignInScreen(window);
  assert.equal(await text(window, ".c-split__title"), "Add account");
  assert.equal(await text(window, ".c-auth-stage__back"), "Back");
  assert.equal(await window.run("return document.body.classList.contains('has-app-sidebar')"), false);
}

/** The add-account link, then the second sign-in, which loads a new page. */
export async function addAccount(window: AppWindow, account: { email: string; password: string }): Promise<void> {
  await openAddAccount(window);
  await submitFirstStage(window, account.email, account.password);
  await window.waitFor(
    "return window.__pageBeforeAdding === undefined && document.querySelector('.desktop-root--mail') !== null",
  );
}

async function readFoldersThroughInterface(window: AppWindow): Promise<{ ok: boolean; error?: string }> {
  await window.installProbe();
  return window.run("return window.__orvantaServiceProbe.getFolders()");
}

export const signInScenarios: Scenario[] = [
  {
    name: "signs in without two-factor and stores the session",
    async run({ window, service, screenshot }) {
      await screenshot("sign-in-light");
      await signIn(window, anna);
      const stored = await storedSession(window);
      assert.equal(stored.path, "/inbox");
      assert.deepEqual(emailsOf(stored), [anna.email]);
      const [account] = stored.accounts;
      assert.equal(stored.activeAccountId, account.accountId);
      assert.match(stored.tokens[account.accountId] ?? "", /\S{16,}/);
      assert.match(stored.deviceId ?? "", /^orvanta-desktop-[0-9a-z]+-[0-9a-z]{1,10}$/);
      assert.equal(await window.run("return document.body.classList.contains('has-app-sidebar')"), true);
      const [login, ...others] = await service.requests();
      assert.deepEqual([login.method, login.path, login.status], ["POST", "/api/mobile/auth/login", 200]);
      assert.equal(login.headers.authorization, undefined, "sign-in carries no token");
      assert.match(login.headers["content-type"] ?? "", /^application\/json/);
      // After it only the mail view's reads, each with the new session's token.
      for (const read of others) {
        assert.deepEqual([read.method, read.path.startsWith("/api/mail/")], ["GET", true], read.path);
        assert.match(read.headers.authorization ?? "", /^Bearer /);
      }
    },
  },
  {
    name: "signs in with an authenticator code",
    async run({ window, service, screenshot }) {
      await submitFirstStage(window, rustam.email, rustam.password);
      await window.waitFor(
        "return document.querySelector('.c-auth-stage[data-two-factor-pending=true] #desktop-2fa') !== null",
      );
      await window.waitFor("return document.activeElement?.id === 'desktop-2fa'");
      const verify = ".c-auth-stage__panel--two-factor button[type=submit]";
      assert.equal(await window.run("return document.querySelector(arguments[0]).disabled", verify), true);
      assert.deepEqual((await storedSession(window)).accounts, [], "nothing is stored before the code");
      await screenshot("sign-in-two-factor");
      await window.type("#desktop-2fa", totp(rustam.totpSecret));
      await window.click(verify);
      await waitForMailLayout(window);
      assert.deepEqual(emailsOf(await storedSession(window)), [rustam.email]);
      assert.deepEqual(await serviceSaw(service), [
        ["POST", "/api/mobile/auth/login", 200],
        ["POST", "/api/mobile/auth/2fa", 200],
      ]);
    },
  },
  {
    name: "a reload and a restart keep the session",
    async run({ window, service }) {
      await signIn(window, anna);
      const before = await storedSession(window);
      await window.reload();
      await waitForMailLayout(window);
      await window.restart();
      await waitForMailLayout(window);
      const after = await storedSession(window);
      assert.deepEqual(after.tokens, before.tokens);
      assert.deepEqual(after.accounts, before.accounts);
      assert.deepEqual(await serviceSaw(service), [["POST", "/api/mobile/auth/login", 200]], "no second sign-in");
    },
  },
  {
    name: "adds a second account, which becomes the active one",
    async run({ window, service }) {
      await signIn(window, anna);
      await addAccount(window, team);
      const stored = await storedSession(window);
      assert.equal(stored.path, "/inbox");
      assert.deepEqual(emailsOf(stored), [anna.email, team.email]);
      const [first, second] = stored.accounts;
      assert.equal(stored.activeAccountId, second.accountId);
      const tokens = [stored.tokens[first.accountId], stored.tokens[second.accountId]];
      assert.ok(tokens.every(Boolean) && tokens[0] !== tokens[1], "each account has its own token");
      assert.deepEqual(await serviceSaw(service), [
        ["POST", "/api/mobile/auth/login", 200],
        ["POST", "/api/mobile/auth/login", 200],
      ]);
    },
  },
  {
    name: "Back while an added account's sign-in is on its way discards it",
    async run({ window, service }) {
      await signIn(window, anna);
      await service.fault({ path: "/api/mobile/auth/login", method: "POST", delayMs: 1500, times: 1 });
      await openAddAccount(window);
      await submitFirstStage(window, team.email, team.password);
      await window.click(".c-auth-stage__back");
      await waitForMailLayout(window);
      // Long enough for the delayed answer to have arrived, had the sign-in gone on.
      await new Promise((resolve) => setTimeout(resolve, 2500));
      assert.equal(await window.run("return window.__pageBeforeAdding === true"), true, "no reload");
      assert.deepEqual(emailsOf(await storedSession(window)), [anna.email]);
    },
  },
  {
    name: "a revoked token returns to sign-in at the next request",
    async run({ window, service }) {
      await signIn(window, anna);
      await mailViewSettled(window);
      const { tokens, activeAccountId } = await storedSession(window);
      assert.equal(await service.revoke(anna.email), 1);
      assert.deepEqual(await readFoldersThroughInterface(window), { ok: false, error: sessionExpired });
      await waitForSignInScreen(window);
      assert.equal(await text(window, ".c-split__title"), "Sign in");
      const stored = await storedSession(window);
      assert.deepEqual([stored.accounts, stored.tokens, stored.activeAccountId], [[], {}, null]);
      const read = (await service.requests("/api/mail/")).at(-1);
      assert.deepEqual([read?.method, read?.path, read?.status], ["GET", "/api/mail/folders", 401]);
      assert.equal(read?.headers.authorization, bearerFingerprint(tokens[activeAccountId!]));
    },
  },
  {
    name: "a stored session the service refuses when the program starts says so on sign-in",
    async run({ window, service, screenshot }) {
      await signIn(window, anna);
      await mailViewSettled(window);
      assert.equal(await service.revoke(anna.email), 1);
      await window.reload();
      await waitForSignInScreen(window);
      await window.waitFor("return document.querySelector('.login-error[role=alert]') !== null");
      assert.equal(await text(window, ".login-error"), sessionExpired);
      await screenshot("sign-in-session-expired");
    },
  },
  {
    name: "a revoked token of one of two accounts continues with the other",
    async run({ window, service }) {
      await signIn(window, anna);
      await addAccount(window, team);
      await mailViewSettled(window);
      assert.equal(await service.revoke(team.email), 1);
      await window.run("window.__pageBeforeLoss = true");
      assert.deepEqual(await readFoldersThroughInterface(window), { ok: false, error: sessionExpired });
      await window.waitFor(
        "return window.__pageBeforeLoss === undefined && document.querySelector('.desktop-root--mail') !== null",
      );
      const stored = await storedSession(window);
      assert.equal(stored.path, "/inbox");
      assert.deepEqual(emailsOf(stored), [anna.email]);
      assert.equal(stored.activeAccountId, stored.accounts[0].accountId);
      assert.deepEqual(Object.keys(stored.tokens), [stored.accounts[0].accountId]);
    },
  },
  {
    name: "a redirect answer to sign-in is shown, never followed",
    async run({ window, service }) {
      // Followed, the redirect would send the password once more, to the address it names: here the
      // login itself, which would then sign in.
      await service.fault({
        path: "/api/mobile/auth/login",
        method: "POST",
        status: 307,
        headers: { location: "/api/mobile/auth/login" },
        times: 1,
      });
      await submitFirstStage(window, anna.email, anna.password);
      await window.waitFor("return document.querySelector('.login-error[role=alert]') !== null");
      assert.equal(await text(window, ".login-error"), "Empty response (307)");
      assert.deepEqual((await storedSession(window)).accounts, []);
      assert.deepEqual(await serviceSaw(service), [["POST", "/api/mobile/auth/login", 307]]);
    },
  },
  {
    name: "a wrong password shows the service's text and keeps the fields",
    async run({ window, service, screenshot }) {
      await submitFirstStage(window, anna.email, "not-the-password");
      await window.waitFor("return document.querySelector('.login-error[role=alert]') !== null");
      assert.equal(await text(window, ".login-error"), "Invalid email or password.");
      const fields = await window.run<Json>(
        "return [document.getElementById('desktop-email').value, document.getElementById('desktop-password').value]",
      );
      assert.deepEqual(fields, [anna.email, "not-the-password"]);
      assert.deepEqual((await storedSession(window)).accounts, []);
      assert.deepEqual(await serviceSaw(service), [["POST", "/api/mobile/auth/login", 401]]);
      await screenshot("sign-in-error");
    },
  },
];
