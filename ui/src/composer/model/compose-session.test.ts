import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  attachmentLimitBytes,
  autosaveIntervalMs,
  createComposeSession,
  sendStallBoundMs,
  type ComposeSessionDeps,
} from "./compose-session";
import { scriptedApi, type ScriptedApi } from "./composer-api.fake";
import { draftFileMarks } from "./drafts-without-files";
import type { DraftRecord } from "./outgoing";

const flush = () => vi.advanceTimersByTimeAsync(0);

function setup(overrides: Partial<ComposeSessionDeps> = {}, scripted: ScriptedApi = scriptedApi()) {
  const onDone = vi.fn();
  const log = { error: vi.fn() };
  const session = createComposeSession({
    api: scripted.api,
    log,
    mode: "new",
    prefill: {},
    folder: "INBOX",
    account: "a",
    readEditor: () => ({ html: "<p>body</p>", text: "body" }),
    onDone,
    ...overrides,
  });
  session.open();
  const state = () => session.store.getSnapshot();
  const saved = () =>
    scripted.calls.filter((call) => call.method === "saveDraft").map((call) => call.args[0] as DraftRecord);
  return { session, state, onDone, log, scripted, saved };
}

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

describe("saving drafts", () => {
  it("saves by hand with the fields and editor content, and keeps the id it is given", async () => {
    const { session, state, scripted, saved } = setup();
    session.setField("to", "a@x.az");
    const save = session.saveDraftNow(false);
    expect(state().saving).toBe(true);
    await flush();
    expect(saved()).toEqual([
      { id: null, to: "a@x.az", cc: "", bcc: "", subject: "", htmlBody: "<p>body</p>", body: "body", syncImap: true },
    ]);
    scripted.open("saveDraft")[0]!.resolve({ id: 41 });
    await save;
    expect(state()).toMatchObject({ saving: false, draftId: 41 });
    void session.saveDraftNow(true);
    await flush();
    expect(saved()[1]).toMatchObject({ id: 41, syncImap: false });
  });

  it("lets a second save wait for the first, so both update one draft", async () => {
    const { session, scripted, saved } = setup();
    void session.saveDraftNow(false);
    await flush();
    void session.saveDraftNow(true);
    await flush();
    expect(saved()).toHaveLength(1);
    scripted.open("saveDraft")[0]!.resolve({ id: 7 });
    await flush();
    expect(saved().map((draft) => draft.id)).toEqual([null, 7]);
  });

  it("keeps the first id when a later answer names another", async () => {
    const { session, state, scripted } = setup();
    void session.saveDraftNow(true);
    await flush();
    scripted.open("saveDraft")[0]!.resolve({ id: 7 });
    await flush();
    void session.saveDraftNow(true);
    await flush();
    scripted.open("saveDraft")[0]!.resolve({ id: 8 });
    await flush();
    expect(state().draftId).toBe(7);
  });

  it.each([
    ["by hand is logged", false, ["Save draft failed"]],
    ["automatic is dropped silently", true, []],
  ])("a failed save %s and the next save still runs", async (_case, automatic, logged) => {
    const { session, scripted, log, saved } = setup();
    const save = session.saveDraftNow(automatic);
    await flush();
    scripted.open("saveDraft")[0]!.reject(new Error("down"));
    await save;
    expect(log.error.mock.calls.map((call) => call[0])).toEqual(logged);
    void session.saveDraftNow(true);
    await flush();
    expect(saved()).toHaveLength(2);
  });

  it("saves automatically every 30 seconds, counted again from each change of a field", async () => {
    const { session, saved, scripted } = setup();
    await vi.advanceTimersByTimeAsync(autosaveIntervalMs - 1);
    expect(saved()).toHaveLength(0);
    session.setField("subject", "S");
    await vi.advanceTimersByTimeAsync(autosaveIntervalMs - 1);
    expect(saved()).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(1);
    expect(saved()).toEqual([expect.objectContaining({ subject: "S", syncImap: false })]);
    scripted.open("saveDraft")[0]!.resolve({});
    await vi.advanceTimersByTimeAsync(autosaveIntervalMs);
    expect(saved()).toHaveLength(2);
  });

  it("stops the automatic save when closed", async () => {
    const { session, saved } = setup();
    session.close();
    await vi.advanceTimersByTimeAsync(autosaveIntervalMs * 3);
    expect(saved()).toHaveLength(0);
  });
});

describe("sending", () => {
  it.each([
    ["an empty To", ""],
    ["a To of blanks", "   "],
  ])("refuses %s and sends nothing; typing in To clears the text", async (_case, to) => {
    const { session, state, scripted } = setup();
    session.setField("to", to);
    session.setField("cc", "c@x.az");
    await session.sendComposed();
    expect(state().error).toBe("Please specify at least one recipient.");
    expect(scripted.open("sendMessage")).toHaveLength(0);
    session.setField("to", "a");
    expect(state().error).toBe("");
  });

  it("sends once while a send runs, then reports a draft it deleted", async () => {
    const { session, state, scripted, onDone } = setup({ mode: "draft", prefill: { id: 5, toRecipients: "a@x.az" } });
    const send = session.sendComposed();
    void session.sendComposed();
    expect(state().sending).toBe(true);
    await flush();
    expect(scripted.open("sendMessage")).toHaveLength(1);
    scripted.open("sendMessage")[0]!.resolve({ ok: true });
    await flush();
    expect(scripted.open("sendMessage")).toHaveLength(0);
    expect(scripted.open("deleteDraft")[0]!.args).toEqual([5, "a"]);
    expect(onDone).not.toHaveBeenCalled();
    scripted.open("deleteDraft")[0]!.resolve(null);
    await send;
    expect(onDone).toHaveBeenCalledWith({ removedDraftId: 5 });
    expect(state().sending).toBe(false);
  });

  it("reports nothing removed when no draft was saved", async () => {
    const { session, scripted, onDone } = setup({ prefill: { to: ["a@x.az"] } });
    const send = session.sendComposed();
    await flush();
    scripted.open("sendMessage")[0]!.resolve({ ok: true });
    await send;
    expect(onDone).toHaveBeenCalledWith();
    expect(scripted.open("deleteDraft")).toHaveLength(0);
  });

  it("waits for a save in flight and deletes the draft it created", async () => {
    const { session, scripted, onDone } = setup({ prefill: { to: ["a@x.az"] } });
    void session.saveDraftNow(true);
    await flush();
    const send = session.sendComposed();
    await flush();
    scripted.open("sendMessage")[0]!.resolve({ ok: true });
    await flush();
    expect(scripted.open("deleteDraft")).toHaveLength(0);
    scripted.open("saveDraft")[0]!.resolve({ id: 12 });
    await flush();
    scripted.open("deleteDraft")[0]!.resolve(null);
    await send;
    expect(scripted.calls.filter((call) => call.method === "deleteDraft").map((call) => call.args)).toEqual([
      [12, "a"],
    ]);
    expect(onDone).toHaveBeenCalledWith({ removedDraftId: 12 });
  });

  it("runs no automatic save once the message is sent, neither queued nor timed", async () => {
    const { session, scripted, saved } = setup({ prefill: { to: ["a@x.az"] } });
    void session.saveDraftNow(true);
    await flush();
    void session.saveDraftNow(true);
    const send = session.sendComposed();
    await flush();
    scripted.open("sendMessage")[0]!.resolve({ ok: true });
    await flush();
    scripted.open("saveDraft")[0]!.resolve({ id: 3 });
    await flush();
    scripted.open("deleteDraft")[0]!.resolve(null);
    await send;
    await vi.advanceTimersByTimeAsync(autosaveIntervalMs * 2);
    expect(saved()).toHaveLength(1);
  });

  it("still deletes and closes when deleting the draft fails, and logs it", async () => {
    const { session, scripted, onDone, log } = setup({ mode: "draft", prefill: { id: 5, toRecipients: "a@x.az" } });
    const send = session.sendComposed();
    await flush();
    scripted.open("sendMessage")[0]!.resolve({ ok: true });
    await flush();
    scripted.open("deleteDraft")[0]!.reject(new Error("gone"));
    await send;
    expect(log.error).toHaveBeenCalledWith("Failed to delete draft after send", expect.any(Error));
    expect(onDone).toHaveBeenCalledWith({ removedDraftId: 5 });
  });

  it.each([
    [
      "a refused answer",
      (call: { resolve(v: unknown): void }) => call.resolve({ ok: false }),
      "Failed to send message.",
    ],
    [
      "the service's own text",
      (call: { reject(f: unknown): void }) => call.reject(new Error("Mailbox is over quota")),
      "Mailbox is over quota",
    ],
    ["a failure without text", (call: { reject(f: unknown): void }) => call.reject({}), "Failed to send message."],
  ])("keeps everything after %s and shows the failure", async (_case, settle, text) => {
    const { session, state, scripted, onDone, saved } = setup({ prefill: { to: ["a@x.az"], subject: "S" } });
    const file = new File(["x"], "a.txt");
    session.addFiles([file]);
    const send = session.sendComposed();
    await flush();
    settle(scripted.open("sendMessage")[0]! as never);
    await send;
    expect(state()).toMatchObject({
      error: text,
      sending: false,
      fields: { to: "a@x.az", subject: "S" },
      files: [file],
    });
    expect(onDone).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(autosaveIntervalMs);
    expect(saved()).toHaveLength(1);
  });
});

describe("a send the service does not answer in time", () => {
  async function stalled(found: boolean | Error) {
    const onLateOutcome = vi.fn();
    // The automatic save goes on every 30 seconds while the send waits; its drafts answer at once.
    const answering = scriptedApi({ saveDraft: async () => ({ id: 1 }), deleteDraft: async () => null });
    const context = setup({ prefill: { to: ["a@x.az"], subject: "S" }, onLateOutcome, now: () => 1_000 }, answering);
    const send = context.session.sendComposed();
    await flush();
    await vi.advanceTimersByTimeAsync(sendStallBoundMs - 1);
    expect(context.state().sending).toBe(true);
    expect(context.scripted.open("wasSent")).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(1);
    const check = context.scripted.open("wasSent")[0]!;
    expect(check.args).toEqual([{ subject: "S", to: "a@x.az", since: 1_000 }, "a"]);
    expect(context.state().error).toBe("The service has not confirmed the send yet. Checking Sent…");
    if (found instanceof Error) check.reject(found);
    else check.resolve(found);
    await send;
    return { ...context, onLateOutcome };
  }

  it.each([
    ["Sent does not show it", false],
    ["Sent cannot be read", new Error("down")],
  ])("says it may still be sent when %s, and offers Send again without sending by itself", async (_case, found) => {
    const { state, scripted, onDone } = await stalled(found);
    expect(state()).toMatchObject({
      sending: false,
      error:
        "The service has not confirmed the send. The message may still be sent: look in Sent before you send it again.",
      fields: { subject: "S" },
    });
    expect(scripted.calls.filter((call) => call.method === "sendMessage")).toHaveLength(1);
    expect(onDone).not.toHaveBeenCalled();
  });

  it("counts the message sent when Sent shows it, and says so as it closes", async () => {
    const { onDone, onLateOutcome, scripted } = await stalled(true);
    expect(onDone).toHaveBeenCalledWith({ removedDraftId: 1 });
    expect(onLateOutcome).toHaveBeenCalledWith({ sent: true, error: "", removedDraftId: 1, stillOpen: true });
    scripted.open("sendMessage")[0]!.resolve({ ok: true });
    await flush();
    expect(onDone).toHaveBeenCalledTimes(1);
  });

  it("takes the late answer when it comes: a success closes and tells, a refusal is shown", async () => {
    const sentLate = await stalled(false);
    sentLate.scripted.open("sendMessage")[0]!.resolve({ ok: true });
    await flush();
    expect(sentLate.onDone).toHaveBeenCalledWith({ removedDraftId: 1 });
    expect(sentLate.onLateOutcome).toHaveBeenCalledWith({ sent: true, error: "", removedDraftId: 1, stillOpen: true });

    const refusedLate = await stalled(false);
    refusedLate.scripted.open("sendMessage")[0]!.reject(new Error("Mailbox is over quota"));
    await flush();
    expect(refusedLate.state().error).toBe("Mailbox is over quota");
    expect(refusedLate.onDone).not.toHaveBeenCalled();
  });
});

describe("keeping what was written when the composer goes without Send or Cancel", () => {
  it.each([
    ["nothing written: nothing kept", false, "leaving", 0, null],
    ["written, leaving: put aside and saved by hand", true, "leaving", 1, "leaving"],
    ["written, session ended: put aside only", true, "session-ended", 0, "session-ended"],
  ] as const)("%s", async (_case, write, reason, saves, keptAs) => {
    const putAside = vi.fn();
    const { session, saved } = setup({ putAside });
    if (write) session.setField("subject", "S");
    const work = session.keep(reason);
    expect(work !== null).toBe(saves > 0);
    await flush();
    expect(saved()).toHaveLength(saves);
    if (saves) expect(saved()[0]).toMatchObject({ subject: "S", syncImap: true });
    expect(putAside.mock.calls.map((call) => call[1])).toEqual(keptAs ? [keptAs] : []);
  });

  it("needs no new save when a draft holds every change, and puts the draft's id with what it kept", async () => {
    const putAside = vi.fn();
    const { session, scripted } = setup({ putAside });
    session.setField("subject", "S");
    void session.saveDraftNow(true);
    await flush();
    scripted.open("saveDraft")[0]!.resolve({ id: 9 });
    await flush();
    expect(session.keep("leaving")).toBeNull();
    expect(putAside).toHaveBeenLastCalledWith(expect.objectContaining({ draftId: 9 }), "leaving");

    session.noteEdit();
    void session.keep("leaving");
    await flush();
    expect(scripted.open("saveDraft")[0]!.args).toEqual([expect.objectContaining({ id: 9 }), "a"]);
  });

  it("reports no late failure for a send whose message was kept: the offer of the message tells it", async () => {
    const onLateOutcome = vi.fn();
    const { session, scripted } = setup({ prefill: { to: ["a@x.az"] }, onLateOutcome });
    const send = session.sendComposed();
    await flush();
    void session.keep("session-ended");
    session.close();
    scripted.open("sendMessage")[0]!.reject(new Error("Session expired. Please log in again."));
    await send;
    expect(onLateOutcome).not.toHaveBeenCalled();
  });

  it("waits for a send under way instead of saving, and keeps nothing after Cancel", async () => {
    const { session, scripted, saved } = setup({ prefill: { to: ["a@x.az"] } });
    const send = session.sendComposed();
    await flush();
    const work = session.keep("leaving");
    expect(work).not.toBeNull();
    scripted.open("sendMessage")[0]!.resolve({ ok: true });
    await send;
    await work;
    expect(saved()).toHaveLength(0);

    const cancelled = setup();
    cancelled.session.setField("subject", "S");
    cancelled.session.discard();
    expect(cancelled.session.keep("leaving")).toBeNull();
  });
});

describe("a send whose composer was closed before the answer", () => {
  it.each([
    [
      "sent",
      (call: { resolve(v: unknown): void }) => call.resolve({ ok: true }),
      { sent: true, error: "", removedDraftId: 5, stillOpen: false },
    ],
    [
      "refused",
      (call: { reject(f: unknown): void }) => call.reject(new Error("Mailbox is over quota")),
      { sent: false, error: "Mailbox is over quota", stillOpen: false },
    ],
  ])("reports itself as %s and never closes the composer open by then", async (_case, settle, outcome) => {
    const onLateOutcome = vi.fn();
    const { session, scripted, onDone } = setup({
      mode: "draft",
      prefill: { id: 5, toRecipients: "a@x.az" },
      onLateOutcome,
    });
    const send = session.sendComposed();
    await flush();
    session.close();
    settle(scripted.open("sendMessage")[0]! as never);
    await flush();
    scripted.open("deleteDraft")[0]?.resolve(null);
    await send;
    expect(onDone).not.toHaveBeenCalled();
    expect(onLateOutcome.mock.calls).toEqual([[outcome]]);
  });
});

describe("files", () => {
  const sized = (name: string, size: number) => new File([new Uint8Array(size)], name);

  it("lists the same file twice and removes one entry at a time", () => {
    const { session, state } = setup();
    const file = sized("a.txt", 3);
    session.addFiles([file]);
    session.addFiles([file, sized("b.txt", 1)]);
    session.removeFile(0);
    expect(state().files.map((entry) => entry.name)).toEqual(["a.txt", "b.txt"]);
  });

  it("refuses files that would pass the service's size limit before anything is sent", () => {
    const { session, state } = setup();
    session.addFiles([sized("a.bin", attachmentLimitBytes - 10)]);
    session.addFiles([sized("b.bin", 11)]);
    expect(state().files.map((entry) => entry.name)).toEqual(["a.bin"]);
    expect(state().error).toBe("Attachments are too large (limit 25 MB).");
    session.addFiles([sized("c.bin", 10)]);
    expect(state().files.map((entry) => entry.name)).toEqual(["a.bin", "c.bin"]);
    expect(state().error).toBe("");
  });
});

describe("a draft saved while files are attached", () => {
  const file = new File(["x"], "plan.pdf");
  beforeEach(() => localStorage.clear());

  it("says the files are not in it, and so does the draft opened again, until it is sent", async () => {
    const first = setup({ draftFiles: draftFileMarks("a") });
    void first.session.saveDraftNow(true);
    await flush();
    first.scripted.open("saveDraft")[0]!.resolve({ id: 41 });
    await flush();
    // A save without files says nothing and remembers nothing.
    expect(first.state().filesLeftOut).toBe(false);
    expect(draftFileMarks("a").has(41)).toBe(false);
    first.session.addFiles([file]);
    void first.session.saveDraftNow(false);
    await flush();
    first.scripted.open("saveDraft")[0]!.resolve({ id: 41 });
    await flush();
    expect(first.state().filesLeftOut).toBe(true);

    // Another account's draft of the same id is another draft.
    expect(
      setup({ mode: "draft", prefill: { id: 41 }, account: "b", draftFiles: draftFileMarks("b") }).state().filesLeftOut,
    ).toBe(false);
    const reopened = setup({ mode: "draft", prefill: { id: 41 }, draftFiles: draftFileMarks("a") });
    expect(reopened.state().filesLeftOut).toBe(true);
    // Saved again without the files, the draft still lacks them.
    void reopened.session.saveDraftNow(true);
    await flush();
    reopened.scripted.open("saveDraft")[0]!.resolve({ id: 41 });
    await flush();
    expect(draftFileMarks("a").has(41)).toBe(true);

    reopened.session.setField("to", "b@x.az");
    void reopened.session.sendComposed();
    await flush();
    reopened.scripted.open("sendMessage")[0]!.resolve({ ok: true });
    await flush();
    reopened.scripted.open("deleteDraft")[0]!.resolve(undefined);
    await flush();
    expect(draftFileMarks("a").has(41)).toBe(false);
    expect(setup({ mode: "draft", prefill: { id: 41 }, draftFiles: draftFileMarks("a") }).state().filesLeftOut).toBe(
      false,
    );
  });

  it("marks the draft a first save creates, once its id is known", async () => {
    const { session, state, scripted } = setup({ draftFiles: draftFileMarks("a") });
    session.addFiles([file]);
    void session.saveDraftNow(true);
    await flush();
    expect(state().filesLeftOut).toBe(false);
    scripted.open("saveDraft")[0]!.resolve({ id: "d-7" });
    await flush();
    expect([state().filesLeftOut, draftFileMarks("a").has("d-7")]).toEqual([true, true]);
  });
});
