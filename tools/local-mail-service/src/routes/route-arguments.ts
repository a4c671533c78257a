// What the routes read from a request: the signed-in mailbox, query values, positive numbers and
// folder names, each checked, answering 400, 401 or 404 when it does not hold.
import { ServiceError, type Handler, type Reply, type RequestContext } from "../http/router.ts";
import { FAVORITES_FOLDER, LABEL_FOLDER_PREFIX, type Mailbox } from "../store/mailbox.ts";
import type { ServiceState } from "../store/service-state.ts";

/** A handler for the signed-in account's mailbox; answers 401 without a valid bearer token. */
export function withMailbox(
  state: ServiceState,
  handler: (ctx: RequestContext, mailbox: Mailbox) => Reply | Promise<Reply>,
): Handler {
  return (ctx) => handler(ctx, state.authenticate(ctx).mailbox);
}

export function query(ctx: RequestContext, name: string, fallback = ""): string {
  return ctx.url.searchParams.get(name) ?? fallback;
}

export function positiveInt(text: string, name: string, fallback?: number): number {
  if (text === "" && fallback !== undefined) return fallback;
  const n = Number(text);
  if (!Number.isInteger(n) || n < 1) throw new ServiceError(400, `Invalid ${name}: ${text}`);
  return n;
}

/** A real folder of the mailbox (not a pseudo-folder); 404 when it does not exist. */
export function realFolder(mailbox: Mailbox, name: string): string {
  if (!mailbox.folder(name)) throw new ServiceError(404, `Folder not found: ${name}`);
  return name;
}

/** A real folder or one of the pseudo-folders of starred mail and of labels. */
export function listableFolder(mailbox: Mailbox, name: string): string {
  if (name === FAVORITES_FOLDER) return name;
  if (name.startsWith(LABEL_FOLDER_PREFIX)) {
    const id = Number(name.slice(LABEL_FOLDER_PREFIX.length));
    if (!mailbox.labels.some((l) => l.id === id)) throw new ServiceError(404, `Label not found: ${name}`);
    return name;
  }
  return realFolder(mailbox, name);
}
