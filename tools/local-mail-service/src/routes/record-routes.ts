import { jsonBody, type JsonObject } from "../http/request-body.ts";
import { jsonReply, ok, ServiceError, type RequestContext, type Router } from "../http/router.ts";
import type { Mailbox } from "../store/mailbox.ts";
import type { ServiceState } from "../store/service-state.ts";
import type { IdKind } from "../store/types.ts";
import { positiveInt, withMailbox } from "./route-arguments.ts";

// List, create, update and delete of one kind of settings record (labels, signatures, ...).

export interface RecordSpec<T extends { id: number }> {
  path: string;
  kind: IdKind;
  notFound: string;
  list(mailbox: Mailbox): T[];
  store(mailbox: Mailbox, records: T[]): void;
  /** Validates a body into a record's fields; `current` is the record being updated. */
  parse(body: JsonObject, mailbox: Mailbox, current?: T): Omit<T, "id">;
  /** Which of PUT and DELETE exist besides GET and POST. */
  update?: boolean;
  remove?: boolean;
  /** Filters the GET list by the request's query. */
  filter?(ctx: RequestContext, records: T[]): T[];
  /** Runs after a create or update, before the answer (keeps related state in step). */
  saved?(mailbox: Mailbox, record: T): void;
  deleted?(mailbox: Mailbox, record: T): void;
  /** A text the service attaches to a change's answer for the user to read. */
  warning?(mailbox: Mailbox, record: T): string | undefined;
}

export function recordRoutes<T extends { id: number }>(router: Router, state: ServiceState, spec: RecordSpec<T>): void {
  const answer = (mailbox: Mailbox, record: T) => {
    const warning = spec.warning?.(mailbox, record);
    return jsonReply(warning ? { ...record, warning } : { ...record });
  };
  const find = (mailbox: Mailbox, ctx: RequestContext): T => {
    const id = positiveInt(ctx.params["id"] as string, "id");
    const record = spec.list(mailbox).find((r) => r.id === id);
    if (!record) throw new ServiceError(404, spec.notFound);
    return record;
  };

  router.get(
    spec.path,
    withMailbox(state, (ctx, mailbox) => {
      const records = spec.list(mailbox);
      return jsonReply((spec.filter ? spec.filter(ctx, records) : records).map((r) => ({ ...r })));
    }),
  );

  router.post(
    spec.path,
    withMailbox(state, async (ctx, mailbox) => {
      const fields = spec.parse(await jsonBody(ctx), mailbox);
      const record = { ...fields, id: mailbox.nextId(spec.kind) } as T;
      spec.store(mailbox, [...spec.list(mailbox), record]);
      spec.saved?.(mailbox, record);
      return answer(mailbox, record);
    }),
  );

  if (spec.update) {
    router.put(
      `${spec.path}/:id`,
      withMailbox(state, async (ctx, mailbox) => {
        const current = find(mailbox, ctx);
        const record = { ...spec.parse(await jsonBody(ctx), mailbox, current), id: current.id } as T;
        spec.store(
          mailbox,
          spec.list(mailbox).map((r) => (r.id === current.id ? record : r)),
        );
        spec.saved?.(mailbox, record);
        return answer(mailbox, record);
      }),
    );
  }

  if (spec.remove !== false) {
    router.delete(
      `${spec.path}/:id`,
      withMailbox(state, (ctx, mailbox) => {
        const record = find(mailbox, ctx);
        spec.store(
          mailbox,
          spec.list(mailbox).filter((r) => r.id !== record.id),
        );
        spec.deleted?.(mailbox, record);
        return ok();
      }),
    );
  }
}

/** A trimmed, non-empty text of at most `max` characters. */
export function requiredText(body: JsonObject, name: string, label: string, max = 255): string {
  const value = typeof body[name] === "string" ? (body[name] as string).trim() : "";
  if (value === "") throw new ServiceError(400, `${label} is required.`);
  if (value.length > max) throw new ServiceError(400, `${label} must be at most ${max} characters.`);
  return value;
}

export function oneOf(body: JsonObject, name: string, allowed: readonly string[], fallback: string): string {
  const value = body[name] === undefined ? fallback : String(body[name]);
  if (!allowed.includes(value)) throw new ServiceError(400, `Unknown ${name}: ${value}`);
  return value;
}

export const EMAIL_PATTERN = /^[^\s@<>]+@[^\s@<>]+\.[^\s@<>]+$/;
