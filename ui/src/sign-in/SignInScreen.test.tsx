import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { serviceOrigin } from "../page/build-settings";
import { removeShell } from "../host/shell.fake";
import { getLocale, setLocale } from "../i18n";
import { SignInScreen } from "./SignInScreen";
import { api, listAccounts } from "../service";
import { json, serveService, settle, signInAccounts, testAccount, type ServiceFake } from "../service/service.fake";

let service: ServiceFake;
const onAuthenticated = vi.fn();

beforeEach(() => {
  localStorage.clear();
  onAuthenticated.mockClear();
});

afterEach(() => {
  removeShell();
  setLocale("en");
});

function fillLogin(email = "a@example.test", password = "secret") {
  fireEvent.change(document.getElementById("desktop-email")!, { target: { value: email } });
  fireEvent.change(document.getElementById("desktop-password")!, { target: { value: password } });
}

const submitButton = () => document.querySelector<HTMLButtonElement>(".c-auth-stage button[type=submit]")!;
const stage = () => document.querySelector(".c-auth-stage")!;

async function submitLogin() {
  fireEvent.submit(document.getElementById("desktop-email")!.closest("form")!);
  await act(settle);
}

describe("SignInScreen", () => {
  it("signs in and reports the stored session", async () => {
    service = serveService(() => json({ token: "t", account: testAccount("a") }));
    render(<SignInScreen api={api} addingAccount={false} onAuthenticated={onAuthenticated} />);
    expect(screen.getByRole("heading", { name: "Sign in" })).toBeInTheDocument();
    expect(document.querySelector("main.c-split.desktop-login")).not.toBeNull();
    fillLogin();
    await submitLogin();
    expect(onAuthenticated).toHaveBeenCalledTimes(1);
    expect(service.requests).toHaveLength(1);
  });

  it("reads “Signing in…” while busy in both modes; a failure shows its text and keeps the fields", async () => {
    service = serveService(() => undefined);
    for (const addingAccount of [false, true]) {
      const { unmount } = render(
        <SignInScreen api={api} addingAccount={addingAccount} onAuthenticated={onAuthenticated} />,
      );
      fillLogin();
      fireEvent.submit(document.getElementById("desktop-email")!.closest("form")!);
      await act(settle);
      expect(submitButton()).toHaveTextContent("Signing in…");
      expect(submitButton()).toBeDisabled();
      await act(async () => {
        service.waiting.shift()!.answer(json({ error: "Invalid email or password." }, 401));
        await settle();
      });
      expect(screen.getByRole("alert")).toHaveTextContent("Invalid email or password.");
      expect(submitButton()).toHaveTextContent(addingAccount ? "Add account" : "Sign in");
      expect(document.getElementById("desktop-password")).toHaveValue("secret");
      unmount();
    }
    expect(onAuthenticated).not.toHaveBeenCalled();
  });

  it("moves to the two-factor stage and back, keeping what was typed", async () => {
    service = serveService((request) =>
      request.url.endsWith("/login")
        ? json({ twoFactorRequired: true, challengeToken: "ch" })
        : json({ error: "The verification code is invalid." }, 400),
    );
    render(<SignInScreen api={api} addingAccount={false} onAuthenticated={onAuthenticated} />);
    fillLogin();
    await submitLogin();
    expect(stage()).toHaveClass("is-two-factor");
    expect(stage()).toHaveAttribute("data-two-factor-pending", "true");
    expect(document.querySelectorAll(".c-auth-stage__panel")).toHaveLength(1);
    const code = document.getElementById("desktop-2fa")!;
    expect(code).toHaveValue("");
    expect(code).toHaveFocus();
    expect(screen.queryByRole("alert")).toBeNull();
    expect(submitButton()).toBeDisabled();
    fireEvent.change(code, { target: { value: "  " } });
    expect(submitButton()).toBeDisabled();
    fireEvent.change(code, { target: { value: "12345" } });
    expect(submitButton()).toBeEnabled();
    fireEvent.submit(code.closest("form")!);
    await act(settle);
    expect(screen.getByRole("alert")).toHaveTextContent("The verification code is invalid.");
    fireEvent.click(screen.getByRole("button", { name: "Back" }));
    expect(stage()).toHaveAttribute("data-two-factor-pending", "false");
    expect(screen.queryByRole("alert")).toBeNull();
    expect(document.getElementById("desktop-email")).toHaveValue("a@example.test");
    expect(document.getElementById("desktop-password")).toHaveValue("secret");
  });

  it("reports the session once the code is accepted", async () => {
    service = serveService((request) =>
      request.url.endsWith("/login")
        ? json({ twoFactorRequired: true, challengeToken: "ch" })
        : json({ token: "t", account: testAccount("a") }),
    );
    render(<SignInScreen api={api} addingAccount={false} onAuthenticated={onAuthenticated} />);
    fillLogin();
    await submitLogin();
    const code = document.getElementById("desktop-2fa")!;
    fireEvent.change(code, { target: { value: "123456" } });
    fireEvent.submit(code.closest("form")!);
    await act(settle);
    expect(onAuthenticated).toHaveBeenCalledTimes(1);
    expect(listAccounts().map((account) => account.accountId)).toEqual(["a"]);
  });

  it("offers Back in add-account mode only with a way back", () => {
    const onCancelAdd = vi.fn();
    const { rerender } = render(<SignInScreen api={api} addingAccount onAuthenticated={onAuthenticated} />);
    expect(screen.getByRole("heading", { name: "Add account" })).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Back" })).toBeNull();
    rerender(<SignInScreen api={api} addingAccount onAuthenticated={onAuthenticated} onCancelAdd={onCancelAdd} />);
    fireEvent.click(screen.getByRole("button", { name: "Back" }));
    expect(onCancelAdd).toHaveBeenCalledTimes(1);
    rerender(
      <SignInScreen api={api} addingAccount={false} onAuthenticated={onAuthenticated} onCancelAdd={onCancelAdd} />,
    );
    expect(screen.queryByRole("button", { name: "Back" })).toBeNull();
  });

  it("Back while an added account's sign-in is pending cancels it: nothing is stored, nothing reported", async () => {
    signInAccounts("a");
    service = serveService(() => undefined);
    const view = render(
      <SignInScreen api={api} addingAccount onCancelAdd={() => view.unmount()} onAuthenticated={onAuthenticated} />,
    );
    fillLogin("b@example.test");
    await submitLogin();
    fireEvent.click(screen.getByRole("button", { name: "Back" }));
    await act(async () => {
      service.waiting.shift()?.answer(json({ token: "token-b", account: testAccount("b") }));
      await settle();
    });
    expect(listAccounts().map((account) => account.accountId)).toEqual(["a"]);
    expect(onAuthenticated).not.toHaveBeenCalled();
    expect(service.fake.argsOf("http.fetch_cancel")).toHaveLength(1);
  });

  it("switches the language at once; a shown error keeps the language it was made in", async () => {
    serveService(() => json({}, 401));
    render(<SignInScreen api={api} addingAccount={false} onAuthenticated={onAuthenticated} />);
    fillLogin();
    await submitLogin();
    expect(screen.getByRole("alert")).toHaveTextContent("Sign-in failed (401)");
    const russian = screen.getByRole("button", { name: "RU" });
    expect(russian).toHaveAttribute("lang", "ru");
    expect(russian).toHaveAttribute("aria-current", "false");
    fireEvent.click(russian);
    expect(getLocale()).toBe("ru");
    expect(screen.getByRole("heading", { level: 1 })).toHaveTextContent("Войти");
    expect(screen.getByRole("navigation", { name: "Язык" })).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "RU" })).toHaveClass("is-active");
    expect(screen.getByRole("alert")).toHaveTextContent("Sign-in failed (401)");
  });

  it("after a refused session says so, in the chosen language, until the user signs in again", async () => {
    serveService(() => json({ twoFactorRequired: true, challengeToken: "ch" }));
    render(<SignInScreen api={api} addingAccount={false} onAuthenticated={onAuthenticated} sessionExpired />);
    expect(screen.getByRole("alert")).toHaveTextContent("Session expired. Please log in again.");
    fireEvent.click(screen.getByRole("button", { name: "RU" }));
    expect(screen.getByRole("alert")).toHaveTextContent("Сеанс истёк. Войдите снова.");
    fillLogin();
    await submitLogin();
    fireEvent.click(screen.getByRole("button", { name: "Назад" }));
    expect(document.getElementById("desktop-email")).toBeInTheDocument();
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("opens the forgot-password page in the system browser", async () => {
    service = serveService();
    render(<SignInScreen api={api} addingAccount={false} onAuthenticated={onAuthenticated} />);
    fireEvent.click(screen.getByRole("button", { name: "Forgot password?" }));
    await settle();
    expect(service.fake.argsOf("opener.open_url")).toEqual([{ url: `${serviceOrigin}/mail/forgot-password` }]);
  });
});
