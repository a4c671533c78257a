import { DEMO_DOMAIN } from "../sample/people.ts";
import { boolField, jsonBody, textField, type JsonObject } from "../http/request-body.ts";
import { jsonReply, ServiceError, type Router } from "../http/router.ts";
import type { Mailbox } from "../store/mailbox.ts";
import type { ServiceState } from "../store/service-state.ts";
import type { AutoReply, Contact, Filter, Label, Signature, Template } from "../store/types.ts";
import { EMAIL_PATTERN, oneOf, recordRoutes, requiredText } from "./record-routes.ts";
import { query, withMailbox } from "./route-arguments.ts";

// Labels, contacts, recipient suggestions, signatures, templates, rules, auto-reply, blocked senders.

export const LABEL_LIMIT = 10;
const MATCH_FIELDS = ["from", "to", "subject", "body", "any"];
const MATCH_TYPES = ["contains", "equals", "starts_with", "ends_with"];
const RULE_ACTIONS = ["move", "label", "mark_read", "delete", "star", "forward"];
const TEMPLATE_CATEGORIES = ["general", "sales", "support", "follow-up"];
const DATE_PATTERN = /^\d{4}-\d{2}-\d{2}$/;

const isExternal = (address: string) => !address.toLowerCase().endsWith(`@${DEMO_DOMAIN}`);

export function settingsRoutes(router: Router, state: ServiceState): void {
  recordRoutes<Label>(router, state, {
    path: "/api/mail/labels",
    kind: "label",
    notFound: "Label not found",
    list: (m) => m.labels,
    store: (m, labels) => (m.labels = labels),
    parse: (body, mailbox) => {
      if (mailbox.labels.length >= LABEL_LIMIT)
        throw new ServiceError(400, `You can have at most ${LABEL_LIMIT} labels.`);
      const name = requiredText(body, "name", "Label name", 50);
      if (mailbox.labels.some((l) => l.name.toLowerCase() === name.toLowerCase()))
        throw new ServiceError(400, "A label with this name already exists.");
      const color = textField(body, "color", "#0485F7");
      if (!/^#[0-9a-f]{6}$/i.test(color)) throw new ServiceError(400, "Color must look like #0485F7.");
      return { name, color };
    },
    deleted: (m, label) => (m.messageLabels = m.messageLabels.filter((l) => l.labelId !== label.id)),
  });

  recordRoutes<Contact>(router, state, {
    path: "/api/mail/contacts",
    kind: "contact",
    notFound: "Contact not found",
    list: (m) => m.contacts,
    store: (m, contacts) => (m.contacts = contacts),
    parse: (body, mailbox) => {
      const email = textField(body, "email", "").trim();
      if (!EMAIL_PATTERN.test(email)) throw new ServiceError(400, "Enter a valid email address.");
      if (mailbox.contacts.some((c) => c.email.toLowerCase() === email.toLowerCase()))
        throw new ServiceError(400, "A contact with this email already exists.");
      return { email, name: textField(body, "name", "").trim() };
    },
    filter: (ctx, contacts) => {
      const q = query(ctx, "q").trim().toLowerCase();
      return q ? contacts.filter((c) => `${c.name} ${c.email}`.toLowerCase().includes(q)) : contacts;
    },
  });

  router.get(
    "/api/mail/recipient-suggestions",
    withMailbox(state, (ctx, mailbox) => jsonReply(suggestions(state, mailbox, query(ctx, "q")))),
  );

  recordRoutes<Signature>(router, state, {
    path: "/api/mail/signatures",
    kind: "signature",
    notFound: "Signature not found",
    update: true,
    list: (m) => m.signatures,
    store: (m, signatures) => (m.signatures = signatures),
    parse: (body) => ({
      name: requiredText(body, "name", "Signature name", 100),
      body: textField(body, "body", ""),
      isDefault: boolField(body, "isDefault", false),
    }),
    saved: (m, signature) => {
      if (signature.isDefault)
        m.signatures = m.signatures.map((s) => (s.id === signature.id ? s : { ...s, isDefault: false }));
    },
    deleted: (m, signature) => {
      for (const name of ["defaultInternalSignatureId", "defaultExternalSignatureId"] as const) {
        if (m.preferences[name] === signature.id) m.preferences[name] = null;
      }
    },
  });

  recordRoutes<Template>(router, state, {
    path: "/api/mail/templates",
    kind: "template",
    notFound: "Template not found",
    update: true,
    list: (m) => m.templates,
    store: (m, templates) => (m.templates = templates),
    parse: (body, _mailbox, current) => {
      const subject = textField(body, "subject", "");
      const text = textField(body, "body", "");
      if (subject.length > 255) throw new ServiceError(400, "Subject must be at most 255 characters.");
      if (subject.trim() === "" && text.trim() === "")
        throw new ServiceError(400, "Add a subject, a message, or both.");
      return {
        name: requiredText(body, "name", "Template name"),
        subject,
        body: text,
        category: oneOf(body, "category", TEMPLATE_CATEGORIES, "general"),
        usageCount: current?.usageCount ?? 0,
      };
    },
  });

  router.post(
    "/api/mail/templates/:id/use",
    withMailbox(state, (ctx, mailbox) => {
      const template = mailbox.templates.find((t) => String(t.id) === ctx.params["id"]);
      if (!template) throw new ServiceError(404, "Template not found");
      template.usageCount += 1;
      return jsonReply({ success: true, usageCount: template.usageCount });
    }),
  );

  recordRoutes<Filter>(router, state, {
    path: "/api/mail/filters",
    kind: "filter",
    notFound: "Rule not found",
    update: true,
    list: (m) => m.filters,
    store: (m, filters) => (m.filters = filters),
    parse: (body, mailbox) => parseFilter(body, mailbox),
    warning: (_m, filter) =>
      filter.action === "forward" && isExternal(filter.actionValue)
        ? "Forwarding to an external address starts after the recipient confirms it."
        : undefined,
  });

  router.get(
    "/api/mail/auto-reply",
    withMailbox(state, (_ctx, mailbox) => jsonReply({ ...mailbox.autoReply })),
  );

  router.post(
    "/api/mail/auto-reply",
    withMailbox(state, async (ctx, mailbox) => {
      const settings = parseAutoReply(await jsonBody(ctx));
      mailbox.autoReply = settings;
      const warning =
        settings.enabled && settings.startDate && settings.endDate && settings.endDate < settings.startDate
          ? "The end date is before the start date, so the auto-reply will not be sent."
          : undefined;
      return jsonReply(warning ? { success: true, warning } : { success: true });
    }),
  );

  router.post(
    "/api/mail/action/block-sender",
    withMailbox(state, async (ctx, mailbox) => {
      const body = await jsonBody(ctx);
      const email = textField(body, "email", "").trim().toLowerCase();
      if (!EMAIL_PATTERN.test(email)) throw new ServiceError(400, "Enter a valid email address.");
      if (email === mailbox.account.email) throw new ServiceError(400, "You cannot block your own address.");
      if (mailbox.blocked.some((b) => b.email === email))
        return jsonReply({ success: true, warning: "This sender is already blocked." });
      mailbox.blocked.push({
        id: mailbox.nextId("blocked"),
        email,
        reason: textField(body, "reason", ""),
        createdAt: new Date().toISOString(),
      });
      return jsonReply({ success: true });
    }),
  );

  router.post(
    "/api/mail/action/unblock-sender",
    withMailbox(state, async (ctx, mailbox) => {
      const email = textField(await jsonBody(ctx), "email", "")
        .trim()
        .toLowerCase();
      const before = mailbox.blocked.length;
      mailbox.blocked = mailbox.blocked.filter((b) => b.email !== email);
      return jsonReply(
        before === mailbox.blocked.length
          ? { success: true, warning: "This sender was not blocked." }
          : { success: true },
      );
    }),
  );

  router.get(
    "/api/mail/blocked-senders",
    withMailbox(state, (_ctx, mailbox) =>
      jsonReply(mailbox.blocked.map(({ id, email, createdAt }) => ({ id, email, createdAt }))),
    ),
  );
}

function parseFilter(body: JsonObject, mailbox: Mailbox): Omit<Filter, "id"> {
  const action = oneOf(body, "action", RULE_ACTIONS, "move");
  const actionValue = textField(body, "actionValue", "").trim();
  if (action === "move" && !mailbox.folder(actionValue))
    throw new ServiceError(400, "Choose a folder to move messages to.");
  if (action === "label" && !mailbox.labels.some((l) => `label:${l.id}` === actionValue || l.name === actionValue)) {
    throw new ServiceError(400, "Choose a label to apply.");
  }
  if (action === "forward" && actionValue !== "" && !EMAIL_PATTERN.test(actionValue))
    throw new ServiceError(400, "Enter a valid forwarding address.");
  return {
    name: requiredText(body, "name", "Rule name"),
    matchField: oneOf(body, "matchField", MATCH_FIELDS, "from"),
    matchType: oneOf(body, "matchType", MATCH_TYPES, "contains"),
    matchValue: textField(body, "matchValue", ""),
    action,
    actionValue: ["move", "label", "forward"].includes(action) ? actionValue : "",
    enabled: boolField(body, "enabled", true),
  };
}

function parseAutoReply(body: JsonObject): AutoReply {
  const settings: AutoReply = {
    ...body,
    enabled: boolField(body, "enabled", false),
    subject: textField(body, "subject", ""),
    body: textField(body, "body", ""),
    startDate: textField(body, "startDate", ""),
    endDate: textField(body, "endDate", ""),
    contactsOnly: boolField(body, "contactsOnly", false),
  };
  for (const date of [settings.startDate, settings.endDate]) {
    if (date !== "" && !DATE_PATTERN.test(date)) throw new ServiceError(400, `Invalid date: ${date}`);
  }
  if (settings.enabled && settings.body.trim() === "")
    throw new ServiceError(400, "Enter a message for the auto-reply.");
  return settings;
}

const SUGGESTION_LIMIT = 8;

function suggestions(state: ServiceState, mailbox: Mailbox, text: string) {
  const q = text.trim().toLowerCase();
  const sent = mailbox.messagesOf(mailbox.folderByRole("sent").name);
  const candidates = [
    ...mailbox.contacts.map((c) => ({ name: c.name, email: c.email, source: "contact" })),
    ...sent.flatMap((m) => m.to).map((a) => ({ name: a.name, email: a.address, source: "recent" })),
    ...state.mailboxes
      .filter((m) => m !== mailbox)
      .map((m) => ({ name: m.profile.name, email: m.account.email, source: "directory" })),
  ];
  const seen = new Set<string>();
  return candidates
    .filter((c) => {
      const key = c.email.toLowerCase();
      if (seen.has(key) || !`${c.name} ${c.email}`.toLowerCase().includes(q)) return false;
      seen.add(key);
      return true;
    })
    .slice(0, SUGGESTION_LIMIT);
}
