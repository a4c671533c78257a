import { Sessions, type KeptSessions } from "../auth/sessions.ts";
import { ServiceError, type RequestContext } from "../http/router.ts";
import { SignedLinks } from "../http/signed-links.ts";
import { buildMailboxes, type SampleOptions } from "../sample/generate.ts";
import { Mailbox, type KeptMailbox } from "./mailbox.ts";

/** What is kept between runs: the mailboxes and the sessions (the link-signing key is made anew). */
export interface KeptState {
  seed: number;
  mailboxes: KeptMailbox[];
  sessions: KeptSessions;
}

/** Everything the service holds: the mailboxes, the sessions and the link-signing key. */
export class ServiceState {
  mailboxes: Mailbox[];
  readonly sessions = new Sessions();
  readonly links = new SignedLinks();

  /** From the sample data, or from the state an earlier run kept. */
  constructor(
    private options: SampleOptions,
    kept?: KeptState,
  ) {
    if (kept) {
      this.options = { ...options, seed: kept.seed };
      this.mailboxes = kept.mailboxes.map((mailbox) => Mailbox.restore(mailbox));
      this.sessions.restore(kept.sessions);
    } else {
      this.mailboxes = buildMailboxes(options);
    }
  }

  kept(): KeptState {
    return {
      seed: this.options.seed,
      mailboxes: this.mailboxes.map((mailbox) => mailbox.kept()),
      sessions: this.sessions.kept(),
    };
  }

  get seed(): number {
    return this.options.seed;
  }

  /** Rebuilds the sample data (optionally from another seed) and ends every session. */
  reset(seed: number = this.options.seed): void {
    this.options = { ...this.options, seed };
    this.mailboxes = buildMailboxes(this.options);
    this.sessions.clear();
  }

  byEmail(email: string): Mailbox | undefined {
    const wanted = email.trim().toLowerCase();
    return this.mailboxes.find((m) => m.account.email.toLowerCase() === wanted);
  }

  byAccountId(accountId: string): Mailbox | undefined {
    return this.mailboxes.find((m) => m.account.accountId === accountId);
  }

  /** The mailbox of the request's bearer token; 401 for a missing, unknown or revoked token. */
  authenticate(ctx: RequestContext): { mailbox: Mailbox; token: string } {
    const token = bearerToken(ctx);
    const accountId = token ? this.sessions.accountOf(token) : undefined;
    const mailbox = accountId ? this.byAccountId(accountId) : undefined;
    if (!token || !mailbox) throw new ServiceError(401, "Unauthorized");
    return { mailbox, token };
  }
}

export function bearerToken(ctx: RequestContext): string | undefined {
  const header = ctx.headers.authorization ?? "";
  const match = /^Bearer\s+(\S+)\s*$/i.exec(header);
  return match?.[1];
}
