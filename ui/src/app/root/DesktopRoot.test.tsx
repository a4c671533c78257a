import { act, fireEvent, render, screen } from "@testing-library/react";
import { StrictMode } from "react";
import { afterEach, beforeEach, describe, expect, it, vi, type Mock } from "vitest";
import { installFakeShell, removeShell, type FakeShell } from "../../host/shell.fake";
import { loadPage } from "../../page/navigation";
import type { SignInApi, SignInScreenProps } from "../../sign-in";
import { DesktopRoot } from "./DesktopRoot";
import type { MailViewParts, RootDesktopIntegration } from "./mail-view-parts";

vi.mock("../../page/navigation", async (original) => ({
  ...(await original<typeof import("../../page/navigation")>()),
  loadPage: vi.fn(),
}));

// The stored sessions as the root reads them, set by each test.
const session = vi.hoisted(() => ({
  accounts: [] as string[],
  token: null as string | null,
  expiredNote: false,
  signOutAll: (): Promise<unknown> => Promise.resolve(),
}));

vi.mock("../../service", () => ({
  getAccountToken: () => session.token,
  listAccounts: () => session.accounts,
  signOutAll: () => session.signOutAll(),
  sessionsExpiredNoted: () => session.expiredNote,
  forgetSessionsExpiredNote: () => {
    session.expiredNote = false;
  },
}));

vi.mock("../../sign-in", () => ({ SignInScreen }));

function SignInScreen({ addingAccount, onCancelAdd, onAuthenticated, sessionExpired }: SignInScreenProps) {
  return (
    <div
      data-testid="sign-in"
      data-adding={String(addingAccount)}
      data-session-expired={String(Boolean(sessionExpired))}
    >
      <button onClick={onAuthenticated}>sign in</button>
      {onCancelAdd ? <button onClick={onCancelAdd}>cancel add</button> : null}
    </div>
  );
}

const Mailbox = () => (
  <div data-testid="mailbox">
    <a href="/login?add=1">add account</a>
    <a href="/logout">log out</a>
    <div contentEditable suppressContentEditableWarning>
      <a href="/logout">quoted logout</a>
    </div>
  </div>
);

let fake: FakeShell;
type Mocked<T> = { [K in keyof T]: T[K] extends (...args: infer A) => infer R ? Mock<(...args: A) => R> : T[K] };
let desktop: Mocked<RootDesktopIntegration>;
let signOutAll: Mock<() => Promise<unknown>>;
let useUpdatePrompt: Mock<(active: boolean) => void>;

const parts = (): MailViewParts => ({ desktop, Mailbox, useUpdatePrompt });
// The screen is a stand-in here: it makes no request.
const signInApi: SignInApi = { signIn: vi.fn(), verifyTwoFactor: vi.fn() };

const renderRoot = () =>
  render(
    <StrictMode>
      <DesktopRoot signInApi={signInApi} parts={parts()} />
    </StrictMode>,
  );

const settle = () =>
  act(async () => {
    await new Promise((resolve) => setTimeout(resolve, 0));
  });

beforeEach(() => {
  fake = installFakeShell();
  signOutAll = vi.fn(async (): Promise<unknown> => undefined);
  session.signOutAll = signOutAll;
  session.expiredNote = false;
  session.accounts = [];
  session.token = null;
  desktop = {
    refreshBadgesFromCaches: vi.fn(),
    startDesktopBridge: vi.fn(),
    stopDesktopBridge: vi.fn(),
    configureWatcher: vi.fn(),
    listenNotificationClicks: vi.fn(async () => () => undefined),
    resumePendingOpen: vi.fn(),
    clearAllUnread: vi.fn(),
  };
  useUpdatePrompt = vi.fn();
  window.history.replaceState(null, "", "/");
});

afterEach(() => {
  removeShell();
  vi.mocked(loadPage).mockClear();
});

const signedInAs = (...ids: string[]) => {
  session.accounts = ids;
  session.token = ids.length > 0 ? "token" : null;
};

describe("DesktopRoot transitions", () => {
  it("signing in from / replaces the path with /inbox and starts the mail view", async () => {
    renderRoot();
    expect(screen.getByTestId("sign-in")).toHaveAttribute("data-adding", "false");
    expect(document.querySelector(".desktop-root--login")).not.toBeNull();
    fireEvent.click(screen.getByText("sign in"));
    await settle();
    expect(window.location.pathname).toBe("/inbox");
    expect(loadPage).not.toHaveBeenCalled();
    expect(screen.getByTestId("mailbox")).toBeInTheDocument();
    expect(document.body).toHaveClass("has-app-sidebar");
    expect(desktop.startDesktopBridge).toHaveBeenCalled();
    expect(useUpdatePrompt).toHaveBeenLastCalledWith(true);
  });

  it("signing in from a stale path keeps it", () => {
    window.history.replaceState(null, "", "/settings");
    renderRoot();
    fireEvent.click(screen.getByText("sign in"));
    expect(window.location.pathname).toBe("/settings");
  });

  it("adding an account shows sign-in over the session, cancel returns, success reloads at /inbox", async () => {
    signedInAs("a");
    renderRoot();
    fireEvent.click(screen.getByText("add account"));
    expect(screen.getByTestId("sign-in")).toHaveAttribute("data-adding", "true");
    expect(document.body).not.toHaveClass("has-app-sidebar");
    expect(desktop.stopDesktopBridge).toHaveBeenCalled();
    fireEvent.click(screen.getByText("cancel add"));
    expect(screen.getByTestId("mailbox")).toBeInTheDocument();
    fireEvent.click(screen.getByText("add account"));
    fireEvent.click(screen.getByText("sign in"));
    expect(loadPage).toHaveBeenCalledWith("/inbox");
  });

  it.each([
    ["an account with a token is left: the mail view stays", ["b"], "mailbox"],
    ["no account is left: sign-in", [], "sign-in"],
  ])("auth-lost when %s", async (_name, remaining, shown) => {
    signedInAs("a");
    renderRoot();
    signedInAs(...remaining);
    act(() => {
      window.dispatchEvent(new Event("orvanta:auth-lost"));
    });
    expect(screen.getByTestId(shown)).toBeInTheDocument();
  });

  it.each([
    ["noted by the page before: sign-in says so, once", true, "true"],
    ["not noted: plain sign-in", false, "false"],
  ])("a page that starts with every session gone, %s", (_name, noted, shown) => {
    session.expiredNote = noted;
    const view = renderRoot();
    expect(screen.getByTestId("sign-in")).toHaveAttribute("data-session-expired", shown);
    expect(session.expiredNote).toBe(false);
    view.unmount();
    renderRoot();
    expect(screen.getByTestId("sign-in")).toHaveAttribute("data-session-expired", "false");
  });

  it("sign-in after a lost session says the session expired; once signed in again, adding an account does not", () => {
    signedInAs("a");
    renderRoot();
    signedInAs();
    session.expiredNote = true;
    act(() => {
      window.dispatchEvent(new Event("orvanta:auth-lost"));
    });
    expect(screen.getByTestId("sign-in")).toHaveAttribute("data-session-expired", "true");
    // A page already loading (an earlier account's lost session reloaded it) still finds the note.
    expect(session.expiredNote).toBe(true);
    signedInAs("a");
    fireEvent.click(screen.getByText("sign in"));
    expect(session.expiredNote).toBe(false);
    fireEvent.click(screen.getByText("add account"));
    expect(screen.getByTestId("sign-in")).toHaveAttribute("data-adding", "true");
    expect(screen.getByTestId("sign-in")).toHaveAttribute("data-session-expired", "false");
  });

  it.each([
    ["the window event", () => window.dispatchEvent(new Event("orvanta:logout"))],
    ["a /logout link", () => fireEvent.click(screen.getByText("log out"))],
  ])("logout through %s ends signed out even when the service fails", async (_name, trigger) => {
    signedInAs("a", "b");
    signOutAll.mockRejectedValue(new Error("offline"));
    renderRoot();
    act(trigger);
    await settle();
    expect(signOutAll).toHaveBeenCalledTimes(1);
    expect(desktop.clearAllUnread).toHaveBeenCalledTimes(1);
    expect(screen.getByTestId("sign-in")).toHaveAttribute("data-adding", "false");
  });

  it("a /logout link inside editable content does nothing", async () => {
    signedInAs("a");
    renderRoot();
    fireEvent.click(screen.getByText("quoted logout"));
    await settle();
    expect(signOutAll).not.toHaveBeenCalled();
    expect(screen.getByTestId("mailbox")).toBeInTheDocument();
  });

  it.each(["add account", "log out"])("the %s link does nothing once the view cancelled its click", async (text) => {
    signedInAs("a");
    renderRoot();
    const link = screen.getByText(text);
    link.addEventListener("click", (event) => event.preventDefault());
    fireEvent.click(link);
    await settle();
    expect(screen.getByTestId("mailbox")).toBeInTheDocument();
    expect(signOutAll).not.toHaveBeenCalled();
  });

  it("session links do nothing while signed out", async () => {
    renderRoot();
    const link = document.createElement("a");
    link.href = "/logout";
    document.body.append(link);
    fireEvent.click(link);
    await settle();
    expect(signOutAll).not.toHaveBeenCalled();
    link.remove();
  });

  it("a notification-click registration that arrives after the mail view left is removed at once", async () => {
    signedInAs("a");
    let arrive: (unlisten: () => void) => void = () => undefined;
    desktop.listenNotificationClicks.mockImplementation(() => new Promise<() => void>((resolve) => (arrive = resolve)));
    renderRoot();
    fireEvent.click(screen.getByText("add account"));
    const unlisten = vi.fn();
    arrive(unlisten);
    await settle();
    expect(unlisten).toHaveBeenCalledTimes(1);
  });

  it("notifications-pref reconfigures the watcher only while the mail view is shown", () => {
    signedInAs("a");
    renderRoot();
    window.dispatchEvent(new Event("orvanta:notifications-pref"));
    expect(desktop.configureWatcher).toHaveBeenCalledTimes(1);
    fireEvent.click(screen.getByText("add account"));
    window.dispatchEvent(new Event("orvanta:notifications-pref"));
    expect(desktop.configureWatcher).toHaveBeenCalledTimes(1);
  });
});

describe("DesktopRoot About", () => {
  it("opens once from the menu host event although strict mode registered twice", async () => {
    renderRoot();
    await settle();
    expect(fake.listenerCount("orvanta://menu-about")).toBe(1);
    act(() => fake.emit("orvanta://menu-about", null));
    expect(screen.getAllByRole("dialog")).toHaveLength(1);
  });

  it("opens from the window event on the sign-in screen and closes with Escape", () => {
    renderRoot();
    act(() => {
      window.dispatchEvent(new Event("orvanta:open-about"));
    });
    expect(screen.getByRole("dialog", { name: "Orvanta Mail" })).toBeInTheDocument();
    fireEvent.keyDown(window, { key: "Escape" });
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("opens Website through the shell's link opener", async () => {
    renderRoot();
    act(() => {
      window.dispatchEvent(new Event("orvanta:open-about"));
    });
    fireEvent.click(screen.getByText("Website"));
    await settle();
    expect(fake.argsOf("opener.open_url")).toEqual([{ url: "http://127.0.0.1:8731/" }]);
  });

  it("unregisters the menu listener on unmount", async () => {
    const { unmount } = renderRoot();
    await settle();
    unmount();
    expect(fake.listenerCount("orvanta://menu-about")).toBe(0);
  });
});
