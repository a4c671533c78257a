// The sign-in screen's state and what changes it: e-mail and password first, then the two-factor or
// recovery code when the service answers with a challenge. One attempt is on its way at a time;
// cancelling it (the user backs out of the screen) leaves nothing stored and nothing shown.
import { createStateStore } from "../base";
import { translate } from "../i18n";
import { errorText, isCancelledError, isTwoFactorChallenge, type Api } from "../service";

export type SignInApi = Pick<Api, "signIn" | "verifyTwoFactor">;

export interface SignInState {
  email: string;
  password: string;
  code: string;
  /** The service's challenge while it waits for a code; null on the first stage. */
  challengeToken: string | null;
  /** The last attempt's failure, translated when it failed. */
  error: string;
  /** The note that a refused session brought the user here, translated as it is shown. */
  expiryShown: boolean;
  busy: boolean;
}

/** What the user types: the fields keep it across both stages. */
export type TypedFields = Partial<Pick<SignInState, "email" | "password" | "code">>;

export function createSignInOps(api: SignInApi, { sessionExpired = false }: { sessionExpired?: boolean } = {}) {
  const store = createStateStore<SignInState>({
    email: "",
    password: "",
    code: "",
    challengeToken: null,
    error: "",
    expiryShown: sessionExpired,
    busy: false,
  });
  const { get, set } = store;
  let attempt: AbortController | null = null;

  const startAttempt = (): AbortSignal => {
    attempt = new AbortController();
    return attempt.signal;
  };

  const failed = (failure: unknown, fallback: string) => {
    if (!isCancelledError(failure)) set({ error: errorText(failure, fallback) });
  };

  return {
    store,
    type(fields: TypedFields) {
      set(fields);
    },
    /** The first stage; `onAuthenticated` follows a stored session, not a challenge. */
    async submitLogin(onAuthenticated: () => void) {
      const { email, password } = get();
      set({ error: "", expiryShown: false, busy: true });
      try {
        const answer = await api.signIn(email, password, startAttempt());
        if (isTwoFactorChallenge(answer)) {
          set({ code: "", challengeToken: typeof answer.challengeToken === "string" ? answer.challengeToken : "" });
        } else {
          onAuthenticated();
        }
      } catch (failure) {
        failed(failure, "Sign-in failed");
      } finally {
        set({ busy: false });
      }
    },
    async submitCode(onAuthenticated: () => void) {
      const { challengeToken, code } = get();
      if (challengeToken === null) return;
      set({ error: "", busy: true });
      try {
        await api.verifyTwoFactor(challengeToken, code, startAttempt());
        onAuthenticated();
      } catch (failure) {
        failed(failure, "Verification failed");
      } finally {
        set({ busy: false });
      }
    },
    /** Back to the first stage, with the e-mail and password as they were typed. */
    leaveTwoFactor() {
      set({ challengeToken: null, code: "", error: "" });
    },
    /** The attempt on its way stores nothing and reports nothing. */
    cancel() {
      attempt?.abort();
    },
  };
}

export type SignInOps = ReturnType<typeof createSignInOps>;

/** The text of the failure shown above the first stage's form. */
export const loginNote = ({ error, expiryShown }: SignInState): string =>
  error || (expiryShown ? translate("Session expired. Please log in again.") : "");
