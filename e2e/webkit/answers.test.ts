// Answers of the wrong shape in the real window: for every read the mail view, reader, composer
// and settings make, the stand-in answers a list for an object (or the reverse), a record without
// a member callers read, a member of the wrong type, or null, and the window stays usable: the
// mail view is drawn and the composer still opens. Leaves screenshots in e2e/artifacts/webkit.
import assert from "node:assert/strict";
import { resolve } from "node:path";
import { after, before, describe, it } from "node:test";
import type { Json } from "../shared/app-window.ts";
import { MailService } from "../shared/mail-service.ts";
import { anna } from "../shared/sign-in-scenarios.ts";
import { ProgramWindow, servicePort, settle } from "./program-window.ts";
import { startSignedIn } from "./signed-in-window.ts";
import { pageEnded } from "./webdriver.ts";

const artifacts = resolve("e2e/artifacts/webkit");

let service: MailService;
let window: ProgramWindow;

type Reach = "mail view" | "reader" | "composer" | `settings/${string}`;

interface Read {
  path: string;
  reach: Reach;
  /** Whether the record is a list (the wrong container is then an object, else a list). */
  list: boolean;
  /** The record without a member callers read; none where every member is optional. */
  missing?: Json;
  wrongType?: Json;
}

const reads: Read[] = [
  {
    path: "/api/mail/folders",
    reach: "mail view",
    list: true,
    missing: [{ unreadCount: 1 }],
    wrongType: [{ name: 5 }],
  },
  {
    path: "/api/mail/messages",
    reach: "mail view",
    list: false,
    missing: { messages: [{ subject: "No uid" }] },
    wrongType: { messages: [{ uid: 1, from: "Ann" }] },
  },
  { path: "/api/mail/labels", reach: "mail view", list: true, missing: [{ id: 1 }], wrongType: [{ id: 1, name: 2 }] },
  {
    path: "/api/mail/user",
    reach: "mail view",
    list: false,
    missing: { name: "Anna" },
    wrongType: { email: anna.email, name: 5 },
  },
  { path: "/api/mail/quota", reach: "mail view", list: false, wrongType: { quota: { usedBytes: "1" } } },
  {
    path: "/api/mail/message/*",
    reach: "reader",
    list: false,
    missing: { subject: "No uid" },
    wrongType: { uid: 1, attachments: {} },
  },
  {
    path: "/api/mail/message-labels",
    reach: "reader",
    list: true,
    missing: [{ id: 1 }],
    wrongType: [{ id: 1, label: { id: 1, name: 3 } }],
  },
  {
    path: "/api/mail/recipient-suggestions",
    reach: "composer",
    list: true,
    missing: [{ name: "Ann" }],
    wrongType: [{ email: 5 }],
  },
  {
    path: "/api/mail/signatures",
    reach: "composer",
    list: true,
    missing: [{ name: "Work" }],
    wrongType: [{ id: 1, isDefault: "yes" }],
  },
  {
    path: "/api/mail/two-factor",
    reach: "settings/security",
    list: false,
    missing: { recoveryCodesRemaining: 1 },
    wrongType: { enabled: "yes" },
  },
  {
    path: "/api/mail/filters",
    reach: "settings/rules",
    list: true,
    missing: [
      {
        id: 1,
        name: "No action",
        matchField: "from",
        matchType: "contains",
        matchValue: "",
        actionValue: "",
        enabled: true,
      },
    ],
    wrongType: [
      {
        id: 1,
        name: "Rule",
        matchField: "from",
        matchType: "contains",
        matchValue: "",
        action: "star",
        actionValue: "",
        enabled: "yes",
      },
    ],
  },
  {
    path: "/api/mail/blocked-senders",
    reach: "settings/blocked",
    list: true,
    missing: [{ id: 1, email: "spam@example.net" }],
    wrongType: [{ id: 1, email: 5, createdAt: "2026-03-01T10:00:00Z" }],
  },
  {
    path: "/api/mail/auto-reply",
    reach: "settings/autoreply",
    list: false,
    wrongType: { enabled: "yes", startDate: 20260501 },
  },
  {
    path: "/api/mail/templates",
    reach: "settings/templates",
    list: true,
    missing: [{ id: 1, subject: "No name" }],
    wrongType: [{ id: 1, name: "Intro", usageCount: "3" }],
  },
  {
    path: "/api/mail/contacts",
    reach: "settings/contacts",
    list: true,
    missing: [{ id: 1, name: "No address" }],
    wrongType: [{ id: 1, email: "ann@example.net", name: 5 }],
  },
];

const cases = reads.flatMap((read) => {
  const shapes: [string, Json][] = [
    [read.list ? "an object for the list" : "a list for the record", read.list ? {} : []],
  ];
  if (read.missing !== undefined) shapes.push(["a missing member", read.missing]);
  if (read.wrongType !== undefined) shapes.push(["a member of the wrong type", read.wrongType]);
  shapes.push(["null", null]);
  return shapes.map(([shape, body]) => ({ ...read, shape, body }));
});

const clearFaults = () => fetch(`http://127.0.0.1:${servicePort}/__control/faults`, { method: "DELETE" });

/** A fresh page at `path`: the old one is marked, so its rows never pass for the new page's. */
async function goTo(path: string): Promise<void> {
  await window.run(`window.__leaving = true; location.assign(${JSON.stringify(path)})`).catch(() => undefined);
  await window.waitFor(
    "return !window.__leaving && document.readyState === 'complete' && document.querySelector('.app-shell') !== null",
  );
}

/** Makes the pane named by `reach` ask for what it reads. */
async function reachPane(reach: Reach): Promise<void> {
  if (reach === "mail view") return goTo("/inbox");
  if (reach === "settings/contacts") {
    // The contacts page has no address the window reads back: it is reached from the settings menu.
    await goTo("/settings/profile");
    const item =
      "[...document.querySelectorAll('.settings-nav__item')].find((item) => item.textContent.trim() === 'Contacts')";
    await window.waitFor(`return ${item} !== undefined`);
    await window.run(`${item}.click()`);
    return;
  }
  if (reach.startsWith("settings/")) return goTo(`/${reach}`);
  if (reach === "reader") {
    await window.click(".email-row");
    return;
  }
  await window.click(".btn-compose");
  await window.waitFor("return document.querySelector('.recipient__input') !== null");
  await window.type(".recipient__input", "an");
}

before(async () => {
  const prepare = async (service: MailService) => {
    await service.deliver({
      to: anna.email,
      from: "answers-check@example.net",
      subject: "Answers check",
      text: "Hello.",
    });
  };
  ({ service, window } = await startSignedIn(artifacts, { prepare }));
});

after(async () => {
  await window?.stop();
  await service?.stop();
});

/** One case: the wrong answer to `path` served to the pane that reads it, then the window used. */
async function answerWrongly({ path, reach, shape, body }: (typeof cases)[number]): Promise<void> {
  await clearFaults();
  await goTo("/inbox");
  await window.waitFor("return document.querySelector('.email-row') !== null");
  const logged = async () => (await service.requests(path.replace("*", ""))).length;
  const before = await logged();
  await service.fault({ path, method: "GET", body });

  await reachPane(reach);
  // The wrong answer has arrived once the service logged the read; then let the page render it.
  for (let tries = 0; tries < 50 && (await logged()) === before; tries += 1) await settle(100);
  assert.ok((await logged()) > before, `the ${reach} did not read ${path}`);
  await settle(800);

  const look = await window.run<{ shell: boolean; windowFailed: boolean }>(
    "return { shell: document.querySelector('.app-shell .btn-compose') !== null, windowFailed: document.querySelector('.pane-failed--window') !== null }",
  );
  assert.deepEqual(look, { shell: true, windowFailed: false }, "the window is blank");
  await window.click(".btn-compose");
  await window.waitFor("return document.querySelector('.compose') !== null");
  if (shape === "an object for the list" && path.endsWith("message-labels"))
    await window.screenshot("answers-message-labels-object");
  await clearFaults();
}

describe("answers of the wrong shape in the real window", () => {
  for (const answer of cases) {
    it(`${answer.path} answered with ${answer.shape} leaves the window usable (${answer.reach})`, async (t) => {
      try {
        await answerWrongly(answer);
      } catch (error) {
        // The web process ending under a case is the engine's (the page cannot end it; the program
        // reloads the page, but the driver's session is gone with it): the run says so with what
        // the program last wrote, and the case runs once more on a fresh start of the program.
        if (!pageEnded(error)) throw error;
        t.diagnostic(`the page's process ended: ${error instanceof Error ? error.message : String(error)}`);
        await window.restart();
        await answerWrongly(answer);
      }
    });
  }
});
