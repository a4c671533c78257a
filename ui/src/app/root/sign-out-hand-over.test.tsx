// Signing out every account with the real service client and desktop integration: the sign-out
// requests wait until the test answers them, so the watcher's reports can arrive in between.
import { act, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, expect, it, vi } from "vitest";
import { loadPage } from "../../page/navigation";
import { openWorkRequest } from "../../page/open-work";
import { sessionEndingEvent } from "../../page/page-events";
import { createDesktopIntegration, windowDesktopDeps } from "../../desktop";
import { installFakeShell, removeShell, type FakeHttpRequest, type FakeShell } from "../../host/shell.fake";
import { api, registerDesktopHooks } from "../../service";
import { DesktopRoot } from "./DesktopRoot";

// A lost session of the active account reloads through the page's navigation.
vi.mock("../../page/navigation", async (original) => ({
  ...(await original<typeof import("../../page/navigation")>()),
  loadPage: vi.fn(),
}));

const Mailbox = () => <div data-testid="mailbox" />;

interface HeldRequest {
  request: FakeHttpRequest;
  answer: () => void;
}

let fake: FakeShell;
let held: HeldRequest[];
let removeHooks: () => void;

const settle = () =>
  act(async () => {
    await new Promise((resolve) => setTimeout(resolve, 0));
  });

beforeEach(() => {
  localStorage.clear();
  localStorage.setItem(
    "orvanta.desktop.accounts.v2",
    JSON.stringify([
      { accountId: "a", email: "a@mail.test" },
      { accountId: "b", email: "b@mail.test" },
    ]),
  );
  localStorage.setItem("orvanta.desktop.tokens.v2", JSON.stringify({ a: "token-a", b: "token-b" }));
  localStorage.setItem("orvanta.desktop.activeAccountId", "a");
  fake = installFakeShell();
  held = [];
  fake.serveHttp((request) => new Promise((resolve) => held.push({ request, answer: () => resolve({ status: 204 }) })));
});

afterEach(() => {
  vi.mocked(loadPage).mockClear();
  removeHooks();
  removeShell();
  localStorage.clear();
});

it("a lost session the watcher reports while the sign-out requests wait reloads nothing and signs out", async () => {
  const loads: string[] = [];
  const deps = windowDesktopDeps();
  const desktop = createDesktopIntegration({
    ...deps,
    location: { ...deps.location, load: (path) => loads.push(path) },
  });
  removeHooks = registerDesktopHooks(desktop.serviceHooks);
  render(<DesktopRoot signInApi={api} parts={{ desktop: desktop.root, Mailbox }} />);
  await settle();
  expect(fake.listenerCount("orvanta://session-lost")).toBe(1);

  act(() => {
    window.dispatchEvent(new Event("orvanta:logout"));
  });
  await settle();
  expect(held.map(({ request }) => request.url)).toEqual([
    "http://127.0.0.1:8731/api/mobile/auth/logout",
    "http://127.0.0.1:8731/api/mobile/auth/logout",
  ]);
  // The watcher was told to poll no account before the first sign-out request went out.
  const names = fake.calls.map((call) => call.name);
  const configs = fake.calls.filter((call) => call.name === "watcher_configure");
  expect((configs.at(-1)?.args as { config: { accounts: unknown[] } }).config.accounts).toEqual([]);
  expect(names.lastIndexOf("watcher_configure")).toBeLessThan(names.indexOf("http.fetch"));

  // The service has ended the active account's session; a poll already on its way reports it.
  act(() => fake.emit("orvanta://session-lost", { accountId: "a" }));
  expect(loads).toEqual([]);
  expect(api.listSignedInAccounts().map((account) => account.accountId)).toEqual(["a", "b"]);

  held.forEach(({ answer }) => answer());
  await settle();
  expect(loads).toEqual([]);
  expect(loadPage).not.toHaveBeenCalled();
  expect(api.listSignedInAccounts()).toEqual([]);
  expect(screen.queryByTestId("mailbox")).toBeNull();
});

it("a message being written is saved before any session ends, and nothing of it stays on the device", async () => {
  const deps = windowDesktopDeps();
  const desktop = createDesktopIntegration(deps);
  removeHooks = registerDesktopHooks(desktop.serviceHooks);
  localStorage.setItem("orvanta.desktop.composer.kept", JSON.stringify({ a: { accountId: "a" } }));
  let saved: (() => void) | undefined;
  const composer = (event: Event) =>
    openWorkRequest(event).waitUntil(new Promise<void>((resolve) => (saved = resolve)));
  window.addEventListener(sessionEndingEvent, composer);
  try {
    render(<DesktopRoot signInApi={api} parts={{ desktop: desktop.root, Mailbox }} />);
    await settle();
    act(() => {
      window.dispatchEvent(new Event("orvanta:logout"));
    });
    await settle();
    expect(held).toEqual([]);
    saved!();
    await settle();
    expect(held).toHaveLength(2);
    held.forEach(({ answer }) => answer());
    await settle();
    expect(localStorage.getItem("orvanta.desktop.composer.kept")).toBeNull();
  } finally {
    window.removeEventListener(sessionEndingEvent, composer);
  }
});
