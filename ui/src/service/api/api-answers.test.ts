// Every read checks its answer against the record it promises: a wrong shape fails the request
// with one text, while a valid answer with members the client does not know passes unchanged.
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { removeShell } from "../../host/shell.fake";
import { dropAllCaches } from "../cache/cache-store";
import { json, serveService, signInAccounts } from "../service.fake";
import { api } from "./api";

const unreadable = "The mail server sent an answer this app cannot read.";

interface Endpoint {
  call: () => Promise<unknown>;
  /** A valid answer; each case below is it made wrong in one way. */
  valid: unknown;
  /** Named wrong answers: the other kind of container, a missing member, a wrong type. */
  wrong: Record<string, unknown>;
}

const message = { uid: 7, subject: "Hello", from: { name: "Ann", address: "ann@example.test" }, isRead: false };
const rule = {
  id: 4,
  name: "Invoices",
  matchField: "subject",
  matchType: "contains",
  matchValue: "",
  action: "move",
  actionValue: "Finance",
  enabled: true,
};
const template = {
  id: 2,
  name: "Intro",
  subject: "Hello",
  body: "Nice to meet you.",
  category: "sales",
  usageCount: 3,
};
const contact = { id: 5, email: "ann@example.test", name: "Ann" };

const groups: Record<string, Record<string, Endpoint>> = {
  mail: {
    getFolders: {
      call: () => api.getFolders(),
      valid: [{ name: "INBOX", unreadCount: 2, children: [{ name: "INBOX/Work" }] }],
      wrong: {
        "object for list": {},
        "missing name": [{ unreadCount: 2 }],
        "wrong type in a child": [{ name: "INBOX", children: [{ name: 5 }] }],
        "null entry": [null],
      },
    },
    getMessages: {
      call: () => api.getMessages("INBOX", 1),
      valid: { messages: [message], total: 1, totalPages: 1, unreadCount: 1 },
      wrong: {
        "list for object": [message],
        "missing uid": { messages: [{ subject: "Hello" }] },
        "object for the message list": { messages: {} },
        "text for a count": { messages: [], total: "1" },
      },
    },
    search: {
      call: () => api.search("hello"),
      valid: { messages: [message], total: 1 },
      wrong: {
        "list for object": [],
        "missing uid": { messages: [{}] },
        "wrong sender": { messages: [{ uid: 1, from: "Ann" }] },
      },
    },
    getMessage: {
      call: () => api.getMessage(7),
      valid: {
        ...message,
        htmlBody: "<p>Hi</p>",
        attachments: [{ partId: "2", filename: "a.pdf", size: 3, isImage: false }],
      },
      wrong: {
        "list for object": [message],
        "missing uid": { subject: "Hello" },
        "attachment without a name": { uid: 7, attachments: [{ partId: "2", size: 3, isImage: false }] },
        "text for the recipients": { uid: 7, to: "bob@example.test" },
      },
    },
    getThread: {
      call: () => api.getThread(7),
      valid: [message],
      wrong: {
        "object for list": { messages: [message] },
        "missing uid": [{ subject: "x" }],
        "number for a flag": [{ uid: 1, isRead: 1 }],
      },
    },
    getMessageLabels: {
      call: () => api.getMessageLabels("INBOX", 7),
      valid: [{ id: 3, label: { id: 1, name: "Work", color: "#ff0000" } }],
      wrong: {
        "object for list": {},
        "missing label": [{ id: 3 }],
        "number for the label's name": [{ id: 3, label: { id: 1, name: 2 } }],
      },
    },
    saveDraft: {
      call: () => api.saveDraft({ id: null }),
      valid: { id: 12 },
      wrong: { "list for object": [12], "flag for the id": { id: true } },
    },
  },
  labels: {
    getLabels: {
      call: () => api.getLabels(),
      valid: [{ id: 1, name: "Work" }],
      wrong: {
        "object for list": { labels: [] },
        "missing name": [{ id: 1 }],
        "list for the id": [{ id: [1], name: "Work" }],
      },
    },
    createLabel: {
      call: () => api.createLabel({ name: "Work" }),
      valid: { id: 1, name: "Work", color: "#ff0000" },
      wrong: {
        "list for object": [{ id: 1, name: "Work" }],
        "missing id": { name: "Work" },
        "number for the color": { id: 1, name: "W", color: 0 },
      },
    },
  },
  account: {
    getUser: {
      call: () => api.getUser(),
      valid: { email: "ann@example.test", name: "Ann", defaultInternalSignatureId: null, impersonator: null },
      wrong: {
        "list for object": [],
        "missing email": { name: "Ann" },
        "number for the name": { email: "a@b.test", name: 1 },
      },
    },
    getPreferences: {
      call: () => api.getPreferences(),
      valid: { theme: "dark", pageSize: 50, defaultExternalSignatureId: 4 },
      wrong: {
        "list for object": [],
        "text for the page size": { pageSize: "50" },
        "text for a flag": { showSnippets: "yes" },
      },
    },
    getQuota: {
      call: () => api.getQuota(),
      valid: { quota: { usedBytes: 10, limitBytes: null } },
      wrong: {
        "list for object": [],
        "list for the quota": { quota: [] },
        "text for a size": { quota: { usedBytes: "10" } },
      },
    },
  },
  settings: {
    getSignatures: {
      call: () => api.getSignatures(),
      valid: [{ id: 1, name: "Work", body: "<p>Ann</p>", isDefault: true }],
      wrong: {
        "object for list": {},
        "missing id": [{ name: "Work" }],
        "text for the default flag": [{ id: 1, isDefault: "true" }],
      },
    },
    getAutoReply: {
      call: () => api.getAutoReply(),
      valid: {
        enabled: true,
        subject: "Away",
        body: "Back soon.",
        startDate: null,
        endDate: "2026-05-01",
        contactsOnly: false,
      },
      wrong: {
        "list for object": [],
        "text for object": "off",
        "text for the enabled flag": { enabled: "yes" },
        "number for a date": { startDate: 20260501 },
        "text for the contacts-only flag": { contactsOnly: "true" },
      },
    },
    getFilters: {
      call: () => api.getFilters(),
      valid: [rule, { ...rule, id: "5", action: "mark_read", actionValue: "" }],
      wrong: {
        "object for list": {},
        "missing id": [{ ...rule, id: undefined }],
        "missing action": [{ ...rule, action: undefined }],
        "number for the match value": [{ ...rule, matchValue: 3 }],
        "text for the enabled flag": [{ ...rule, enabled: "true" }],
      },
    },
    createFilter: {
      call: () => api.createFilter({ name: "Invoices" }),
      valid: { ...rule, warning: "Forwarding starts once confirmed." },
      wrong: {
        "list for object": [rule],
        "missing name": { ...rule, name: undefined },
        "object for the warning": { ...rule, warning: {} },
      },
    },
    updateFilter: {
      call: () => api.updateFilter(4, rule),
      valid: rule,
      wrong: { "list for object": [rule], "missing the enabled flag": { ...rule, enabled: undefined } },
    },
    getTemplates: {
      call: () => api.getTemplates(),
      valid: [template, { id: "3", name: "Bare" }],
      wrong: {
        "object for list": { templates: [] },
        "missing name": [{ id: 1, subject: "Hello" }],
        "missing id": [{ name: "Intro" }],
        "text for the use count": [{ ...template, usageCount: "3" }],
        "number for the body": [{ ...template, body: 1 }],
      },
    },
    createTemplate: {
      call: () => api.createTemplate({ name: "Intro" }),
      valid: template,
      wrong: {
        "list for object": [template],
        "missing id": { ...template, id: undefined },
        "number for the subject": { ...template, subject: 7 },
      },
    },
    updateTemplate: {
      call: () => api.updateTemplate(2, template),
      valid: template,
      wrong: { "list for object": [template], "number for the name": { ...template, name: 2 } },
    },
    getBlockedSenders: {
      call: () => api.getBlockedSenders(),
      valid: [{ id: 1, email: "spam@example.test", createdAt: "2026-03-01T10:00:00Z" }],
      wrong: {
        "object for list": {},
        "missing the time of the block": [{ id: 1, email: "spam@example.test" }],
        "missing email": [{ id: 1, createdAt: "2026-03-01T10:00:00Z" }],
        "number for the time of the block": [{ id: 1, email: "spam@example.test", createdAt: 1 }],
      },
    },
    getContacts: {
      call: () => api.getContacts(),
      valid: [contact, { id: 6, email: "bob@example.test" }],
      wrong: {
        "object without the list": { items: [contact] },
        "missing email": [{ id: 5, name: "Ann" }],
        "number for the name": [{ ...contact, name: 1 }],
        "object for the list it holds": { contacts: {} },
      },
    },
    "getContacts, the list inside an object": {
      call: () => api.getContacts("ann"),
      valid: { contacts: [contact] },
      wrong: { "missing id": { contacts: [{ email: "ann@example.test" }] } },
    },
    getTwoFactorStatus: {
      call: () => api.getTwoFactorStatus(),
      valid: { enabled: true, enabledAt: "2026-01-01T00:00:00Z", recoveryCodesRemaining: 8 },
      wrong: {
        "list for object": [],
        "missing enabled": { recoveryCodesRemaining: 8 },
        "text for the count": { enabled: true, recoveryCodesRemaining: "8" },
      },
    },
    setupTwoFactor: {
      call: () => api.setupTwoFactor(),
      valid: { secret: "S", otpauthUri: "otpauth://totp/x", enrollmentToken: "e" },
      wrong: { "list for object": [], "missing secret": { otpauthUri: "otpauth://totp/x", enrollmentToken: "e" } },
    },
    regenerateRecoveryCodes: {
      call: () => api.regenerateRecoveryCodes("123456"),
      valid: { recoveryCodes: ["a", "b"] },
      wrong: { "list for object": ["a"], "numbers for codes": { recoveryCodes: [1, 2] } },
    },
  },
  composer: {
    getRecipientSuggestions: {
      call: () => api.getRecipientSuggestions("an"),
      valid: [{ name: "Ann", email: "ann@example.test", source: "contact" }],
      wrong: {
        "object for list": { suggestions: [] },
        "missing email": [{ name: "Ann" }],
        "number for the email": [{ email: 5 }],
      },
    },
  },
};

let answer: unknown;

beforeEach(() => {
  dropAllCaches();
  localStorage.clear();
  signInAccounts("a");
  serveService(() => json(answer));
});

afterEach(() => removeShell());

describe.each(Object.entries(groups))("%s answers", (_group, endpoints) => {
  const rows = Object.entries(endpoints);

  it.each(rows)("%s hands on a valid answer as received, extra members and all", async (_name, { call, valid }) => {
    const withExtra = Array.isArray(valid) ? valid : { ...(valid as object), addedLater: { any: "thing" } };
    answer = withExtra;
    await expect(call()).resolves.toEqual(withExtra);
  });

  it.each(rows)("%s answered null gives null", async (_name, { call }) => {
    answer = null;
    await expect(call()).resolves.toBeNull();
  });

  it.each(
    rows.flatMap(([name, { call, wrong }]) =>
      Object.entries(wrong).map(([kind, body]) => [name, kind, call, body] as const),
    ),
  )("%s fails on %s", async (_name, _kind, call, body) => {
    answer = body;
    await expect(call()).rejects.toThrow(unreadable);
  });
});
