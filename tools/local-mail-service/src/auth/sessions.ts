import { newOpaqueToken, tokenDigest } from "./secrets.ts";

// Bearer tokens and two-factor challenges. Tokens are held only as their digests, so the sessions
// can be kept in a file (see store/state-file.ts) without the tokens themselves; challenges live
// for minutes and stay in memory.

export const CHALLENGE_LIFETIME_MS = 5 * 60_000;
export const CHALLENGE_MAX_ATTEMPTS = 5;

interface Challenge {
  accountId: string;
  expiresAt: number;
  attempts: number;
}

/** The sessions as they are kept between runs: token digest and account, one pair each. */
export type KeptSessions = Array<[digest: string, accountId: string]>;

export class Sessions {
  /** Token digest -> account. */
  private readonly tokens = new Map<string, string>();
  private readonly challenges = new Map<string, Challenge>();

  issueToken(accountId: string): string {
    const token = newOpaqueToken();
    this.tokens.set(tokenDigest(token), accountId);
    return token;
  }

  /** The account a token belongs to, or undefined for an unknown or revoked token. */
  accountOf(token: string): string | undefined {
    return this.tokens.get(tokenDigest(token));
  }

  revokeToken(token: string): boolean {
    return this.tokens.delete(tokenDigest(token));
  }

  /** Revokes every token of an account; returns how many there were. */
  revokeAccount(accountId: string): number {
    let count = 0;
    for (const [digest, owner] of this.tokens) {
      if (owner === accountId) {
        this.tokens.delete(digest);
        count += 1;
      }
    }
    return count;
  }

  openChallenge(accountId: string, now: number = Date.now()): string {
    const token = newOpaqueToken(24);
    this.challenges.set(token, { accountId, expiresAt: now + CHALLENGE_LIFETIME_MS, attempts: 0 });
    return token;
  }

  /**
   * The account of a live challenge, counting one attempt; an expired or exhausted challenge is
   * dropped and gives undefined.
   */
  attemptChallenge(token: string, now: number = Date.now()): string | undefined {
    const challenge = this.challenges.get(token);
    if (!challenge) return undefined;
    challenge.attempts += 1;
    if (challenge.expiresAt <= now || challenge.attempts > CHALLENGE_MAX_ATTEMPTS) {
      this.challenges.delete(token);
      return undefined;
    }
    return challenge.accountId;
  }

  closeChallenge(token: string): void {
    this.challenges.delete(token);
  }

  kept(): KeptSessions {
    return [...this.tokens];
  }

  /** Takes over kept sessions in place of the current ones; challenges are not kept. */
  restore(kept: KeptSessions): void {
    this.clear();
    for (const [digest, accountId] of kept) this.tokens.set(digest, accountId);
  }

  clear(): void {
    this.tokens.clear();
    this.challenges.clear();
  }
}
