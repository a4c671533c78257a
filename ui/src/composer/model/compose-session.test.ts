import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { attachmentLimitBytes, autosaveIntervalMs, createComposeSession, type ComposeSessionDeps } from "./compose-session";
import { scriptedApi, type ScriptedApi } from "./composer-api.fake";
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
    readEditor: () => ({ html: "<p>body</p>", text: "body" }),
    onDone,
    ...overrides,
  });
  session.open();
  const state = () => session.store.getSnapshot();
  const saved = () => scripted.calls.filter((call) => call.method === "saveDraft").map((call) => call.args[0] as DraftRecord);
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
    expect(saved()).toEqual([{ id: null, to: "a@x.az", cc: "", bcc: "", subject: "", htmlBody: "<p>body</p>", body: "body", syncImap: true }]);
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
  it.each([["an empty To", ""], ["a To of blanks", "   "]])("refuses %s and sends nothing; typing in To clears the text", async (_case, to) => {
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
    expect(scripted.open("deleteDraft")[0]!.args).toEqual([5]);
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
    expect(scripted.calls.filter((call) => call.method === "deleteDraft").map((call) => call.args)).toEqual([[12]]);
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
    ["a refused answer", (call: { resolve(v: unknown): void }) => call.resolve({ ok: false }), "Failed to send message."],
    ["the service's own text", (call: { reject(f: unknown): void }) => call.reject(new Error("Mailbox is over quota")), "Mailbox is over quota"],
    ["a failure without text", (call: { reject(f: unknown): void }) => call.reject({}), "Failed to send message."],
  ])("keeps everything after %s and shows the failure", async (_case, settle, text) => {
    const { session, state, scripted, onDone, saved } = setup({ prefill: { to: ["a@x.az"], subject: "S" } });
    const file = new File(["x"], "a.txt");
    session.addFiles([file]);
    const send = session.sendComposed();
    await flush();
    settle(scripted.open("sendMessage")[0]! as never);
    await send;
    expect(state()).toMatchObject({ error: text, sending: false, fields: { to: "a@x.az", subject: "S" }, files: [file] });
    expect(onDone).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(autosaveIntervalMs);
    expect(saved()).toHaveLength(1);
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
  });
});
