import { describe, expect, it, vi } from "vitest";
import { translate } from "../../i18n";
import { fakeApi, microtasks } from "../mailbox.fake";
import { chosenMessages, largeMessageKey, totalSize, type LargeMessage } from "../presentation";
import { createStorageCleanup } from "./storage-cleanup";

const MB = 1024 * 1024;
const large = (uid: number, folder: string, size: number): LargeMessage => ({
  uid,
  folder,
  size,
  subject: `Big ${uid}`,
});

/** A clean-up whose list holds `items`, every one ticked; deletions wait for the test. */
async function withTicked(items: LargeMessage[]) {
  const getLargeMessages = vi.fn(async () => ({ messages: items }));
  const fake = fakeApi({ getLargeMessages });
  const log = { error: vi.fn(), warn: vi.fn() };
  const cleanup = createStorageCleanup({ api: fake.api, log, translate });
  cleanup.load();
  await microtasks();
  for (const message of items) cleanup.toggle(largeMessageKey(message));
  const onDeleted = vi.fn();
  const deletions = () => fake.callsOf("deleteMessages").map(({ args }) => args);
  return { cleanup, fake, log, getLargeMessages, onDeleted, deletions, state: () => cleanup.store.get() };
}

describe("the list", () => {
  it("asks for the twenty largest; a newer load or a closed dialog drops a late answer", async () => {
    const answers: ((messages: LargeMessage[]) => void)[] = [];
    const getLargeMessages = vi.fn(
      () => new Promise<{ messages: LargeMessage[] }>((resolve) => answers.push((messages) => resolve({ messages }))),
    );
    const cleanup = createStorageCleanup({
      api: fakeApi({ getLargeMessages }).api,
      log: { error: vi.fn(), warn: vi.fn() },
      translate,
    });
    cleanup.load();
    cleanup.load();
    expect(getLargeMessages.mock.calls).toEqual([[20], [20]]);
    answers[1]!([large(2, "INBOX", MB)]);
    answers[0]!([large(1, "INBOX", MB)]);
    await microtasks();
    expect(cleanup.store.get().items).toEqual([large(2, "INBOX", MB)]);
    cleanup.load();
    expect(cleanup.store.get().items).toBeNull();
    cleanup.stopLoading();
    answers[2]!([large(3, "INBOX", MB)]);
    await microtasks();
    expect(cleanup.store.get().items).toBeNull();
  });

  it("a failure that arrives after the dialog closed says nothing", async () => {
    const getLargeMessages = vi.fn(() => Promise.reject(new Error("down")));
    const cleanup = createStorageCleanup({
      api: fakeApi({ getLargeMessages }).api,
      log: { error: vi.fn(), warn: vi.fn() },
      translate,
    });
    cleanup.load();
    cleanup.stopLoading();
    await microtasks();
    expect(cleanup.store.get()).toMatchObject({ items: null, error: "" });
  });

  it.each([
    ["an answer without a list", async () => ({}), ""],
    ["a failure", async () => Promise.reject(new Error("down")), "Could not read the mailbox right now."],
  ])("after %s is empty, with its text", async (_case, getLargeMessages, error) => {
    const cleanup = createStorageCleanup({
      api: fakeApi({ getLargeMessages }).api,
      log: { error: vi.fn(), warn: vi.fn() },
      translate,
    });
    cleanup.load();
    await microtasks();
    expect(cleanup.store.get()).toMatchObject({ items: [], error });
  });

  it("ticks and unticks by folder and uid", async () => {
    const { cleanup, state } = await withTicked([large(1, "INBOX", MB), large(1, "Sent", MB)]);
    cleanup.toggle(largeMessageKey(large(1, "INBOX", MB)));
    expect([...state().selection]).toEqual([largeMessageKey(large(1, "Sent", MB))]);
  });
});

describe("deleting the ticked messages", () => {
  it("deletes one folder after another, in list order, and loads the list again after success", async () => {
    const { cleanup, fake, onDeleted, deletions, getLargeMessages, state } = await withTicked([
      large(1, "INBOX", 5 * MB),
      large(2, "Sent", 4 * MB),
      large(3, "INBOX", 3 * MB),
    ]);
    cleanup.askToConfirm();
    const done = cleanup.deleteChosen(onDeleted);
    expect(state()).toMatchObject({ deleting: true, confirming: true });
    expect(deletions()).toEqual([["INBOX", [1, 3]]]);
    fake.next("deleteMessages").resolve(null);
    await microtasks();
    expect(deletions()).toEqual([
      ["INBOX", [1, 3]],
      ["Sent", [2]],
    ]);
    expect(onDeleted).not.toHaveBeenCalled();
    fake.next("deleteMessages").resolve(null);
    await done;
    expect(onDeleted).toHaveBeenCalledTimes(1);
    expect(getLargeMessages).toHaveBeenCalledTimes(2);
    expect(state()).toMatchObject({ deleting: false, confirming: false, error: "" });
    await microtasks();
    expect(state().selection.size).toBe(0);
  });

  it("stops at the first failure, drops what was deleted from the list and the selection, and tells the mail view", async () => {
    const { cleanup, fake, log, onDeleted, deletions, getLargeMessages, state } = await withTicked([
      large(1, "INBOX", 5 * MB),
      large(2, "Sent", 4 * MB),
      large(3, "Trash", 3 * MB),
    ]);
    cleanup.askToConfirm();
    const done = cleanup.deleteChosen(onDeleted);
    fake.next("deleteMessages").resolve(null);
    await microtasks();
    const failure = new Error("500");
    fake.next("deleteMessages").reject(failure);
    await done;
    expect(deletions()).toHaveLength(2);
    expect(log.error).toHaveBeenCalledWith(expect.any(String), failure);
    expect(state()).toMatchObject({
      error: "Could not delete those messages. Please try again.",
      deleting: false,
      confirming: false,
    });
    expect(state().items!.map((message) => message.uid)).toEqual([2, 3]);
    expect(totalSize(chosenMessages(state().items!, state().selection))).toBe(7 * MB);
    expect(state().selection.size).toBe(2);
    expect(onDeleted).toHaveBeenCalledTimes(1);
    expect(getLargeMessages).toHaveBeenCalledTimes(1);

    // Another try asks only for what is still there, and clears the earlier failure while it runs.
    void cleanup.deleteChosen(onDeleted);
    expect(state().error).toBe("");
    expect(deletions().slice(2)).toEqual([["Sent", [2]]]);
  });

  it("tells the mail view nothing when the very first folder fails, and keeps the list", async () => {
    const { cleanup, fake, onDeleted, state } = await withTicked([large(1, "INBOX", MB)]);
    const done = cleanup.deleteChosen(onDeleted);
    fake.next("deleteMessages").reject(new Error("500"));
    await done;
    expect(onDeleted).not.toHaveBeenCalled();
    expect(state().items!.map((message) => message.uid)).toEqual([1]);
    expect(state().selection.size).toBe(1);
  });

  it("asks nothing while nothing is ticked", async () => {
    const { cleanup, deletions, onDeleted, getLargeMessages, state } = await withTicked([]);
    await cleanup.deleteChosen(onDeleted);
    expect(deletions()).toEqual([]);
    expect(state().deleting).toBe(false);
    expect(onDeleted).not.toHaveBeenCalled();
    expect(getLargeMessages).toHaveBeenCalledTimes(1);
  });
});
