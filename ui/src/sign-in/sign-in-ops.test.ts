import { afterEach, describe, expect, it, vi } from "vitest";
import { setLocale } from "../i18n";
import { createSignInOps, loginNote, type SignInApi } from "./sign-in-ops";

interface Call {
  args: unknown[];
  signal: AbortSignal;
  answer(value: unknown): Promise<void>;
  fail(failure: unknown): Promise<void>;
}

// Each request waits until the test answers it; an aborted one fails as the service's cancellation does.
function fakeSignInApi() {
  const calls: Record<keyof SignInApi, Call[]> = { signIn: [], verifyTwoFactor: [] };
  const waiting =
    (name: keyof SignInApi) =>
    (...args: unknown[]) =>
      new Promise<never>((resolve, reject) => {
        const signal = args[args.length - 1] as AbortSignal;
        signal.addEventListener("abort", () =>
          reject(Object.assign(new Error("Request cancelled"), { name: "AbortError" })),
        );
        const settled = () => new Promise<void>((done) => setTimeout(done, 0));
        calls[name].push({
          args: args.slice(0, -1),
          signal,
          answer: (value) => (resolve(value as never), settled()),
          fail: (failure) => (reject(failure), settled()),
        });
      });
  const api: SignInApi = { signIn: waiting("signIn"), verifyTwoFactor: waiting("verifyTwoFactor") };
  return { api, calls };
}

function start(sessionExpired = false) {
  const { api, calls } = fakeSignInApi();
  const ops = createSignInOps(api, { sessionExpired });
  const onAuthenticated = vi.fn();
  ops.type({ email: "a@example.test", password: "secret" });
  return { ops, calls, onAuthenticated, state: () => ops.store.get() };
}

afterEach(() => setLocale("en"));

describe("the first stage", () => {
  it("asks with what was typed and is busy until the answer; a session is reported once", async () => {
    const { ops, calls, onAuthenticated, state } = start();
    const done = ops.submitLogin(onAuthenticated);
    expect(calls.signIn.map((call) => call.args)).toEqual([["a@example.test", "secret"]]);
    expect(state().busy).toBe(true);
    await calls.signIn[0]!.answer({ token: "t", account: { accountId: "a" } });
    await done;
    expect(onAuthenticated).toHaveBeenCalledTimes(1);
    expect(state()).toMatchObject({ busy: false, challengeToken: null, error: "" });
  });

  it.each([
    ["the service's token", { twoFactorRequired: true, challengeToken: "ch" }, "ch"],
    ["an empty token when the service gave none", { twoFactorRequired: true }, ""],
  ])("a challenge moves to the code with %s, reporting nothing", async (_case, answer, token) => {
    const { ops, calls, onAuthenticated, state } = start();
    ops.type({ code: "left from before" });
    const done = ops.submitLogin(onAuthenticated);
    await calls.signIn[0]!.answer(answer);
    await done;
    expect(state()).toMatchObject({ challengeToken: token, code: "", busy: false });
    expect(onAuthenticated).not.toHaveBeenCalled();
  });

  it("a refusal shows its text, or the fallback when it has none, and keeps the fields", async () => {
    const { ops, calls, onAuthenticated, state } = start();
    let done = ops.submitLogin(onAuthenticated);
    await calls.signIn[0]!.fail(new Error("Invalid email or password."));
    await done;
    expect(state()).toMatchObject({
      error: "Invalid email or password.",
      busy: false,
      email: "a@example.test",
      password: "secret",
    });
    done = ops.submitLogin(onAuthenticated);
    expect(state().error).toBe("");
    await calls.signIn[1]!.fail({});
    await done;
    expect(state().error).toBe("Sign-in failed");
    expect(onAuthenticated).not.toHaveBeenCalled();
  });

  it("a cancelled attempt shows nothing and reports nothing", async () => {
    const { ops, calls, onAuthenticated, state } = start();
    const done = ops.submitLogin(onAuthenticated);
    ops.cancel();
    await done;
    expect(calls.signIn[0]!.signal.aborted).toBe(true);
    expect(state()).toMatchObject({ error: "", busy: false, challengeToken: null });
    expect(onAuthenticated).not.toHaveBeenCalled();
  });
});

describe("the code stage", () => {
  async function challenged() {
    const started = start();
    const done = started.ops.submitLogin(started.onAuthenticated);
    await started.calls.signIn[0]!.answer({ twoFactorRequired: true, challengeToken: "ch" });
    await done;
    return started;
  }

  it("sends the challenge with the typed code; a failure shows the fallback, a success reports the session", async () => {
    const { ops, calls, onAuthenticated, state } = await challenged();
    ops.type({ code: "123456" });
    let done = ops.submitCode(onAuthenticated);
    expect(calls.verifyTwoFactor.map((call) => call.args)).toEqual([["ch", "123456"]]);
    expect(state().busy).toBe(true);
    await calls.verifyTwoFactor[0]!.fail({});
    await done;
    expect(state()).toMatchObject({ error: "Verification failed", busy: false });
    done = ops.submitCode(onAuthenticated);
    expect(state().error).toBe("");
    await calls.verifyTwoFactor[1]!.answer({ token: "t", account: { accountId: "a" } });
    await done;
    expect(onAuthenticated).toHaveBeenCalledTimes(1);
  });

  it("Back returns to the first stage with what was typed there, dropping the code and the error", async () => {
    const { ops, calls, onAuthenticated, state } = await challenged();
    ops.type({ code: "1" });
    const done = ops.submitCode(onAuthenticated);
    await calls.verifyTwoFactor[0]!.fail(new Error("The verification code is invalid."));
    await done;
    ops.leaveTwoFactor();
    expect(state()).toMatchObject({
      challengeToken: null,
      code: "",
      error: "",
      email: "a@example.test",
      password: "secret",
    });
  });

  it("asks nothing without a challenge", async () => {
    const { ops, calls, onAuthenticated, state } = start();
    await ops.submitCode(onAuthenticated);
    expect(calls.verifyTwoFactor).toEqual([]);
    expect(state().busy).toBe(false);
  });
});

describe("the note above the first stage", () => {
  it("says a refused session brought the user here, in the language shown, until the next attempt", async () => {
    const { ops, calls, onAuthenticated, state } = start(true);
    expect(loginNote(state())).toBe("Session expired. Please log in again.");
    setLocale("ru");
    expect(loginNote(state())).toBe("Сеанс истёк. Войдите снова.");
    setLocale("en");
    const done = ops.submitLogin(onAuthenticated);
    expect(loginNote(state())).toBe("");
    await calls.signIn[0]!.fail(new Error("Invalid email or password."));
    await done;
    expect(loginNote(state())).toBe("Invalid email or password.");
  });
});
