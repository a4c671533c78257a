import { describe, expect, it } from "vitest";
import { withinStallBound } from "./stall-bound";

function scheduler() {
  const pending: Array<[() => void, number]> = [];
  return {
    later: (run: () => void, ms: number) => pending.push([run, ms]),
    fire: () => pending.forEach(([run]) => run()),
    pending,
  };
}

describe("a change the user waits for", () => {
  it("fails with its text when the service does not answer, and a late answer changes nothing", async () => {
    let answer!: (value: string) => void;
    const clock = scheduler();
    const bounded = withinStallBound(new Promise<string>((resolve) => (answer = resolve)), 60_000, clock.later);
    expect(clock.pending.map(([, ms]) => ms)).toEqual([60_000]);
    clock.fire();
    answer("late");
    await expect(bounded).rejects.toThrow("The service did not answer in time. Please try again.");
  });

  it.each([
    ["an answer", () => Promise.resolve("done"), "done"],
    ["a refusal", () => Promise.reject(new Error("refused")), new Error("refused")],
  ])("passes %s in time through unchanged", async (_case, work, outcome) => {
    const clock = scheduler();
    const bounded = withinStallBound(work(), 60_000, clock.later);
    if (outcome instanceof Error) await expect(bounded).rejects.toThrow(outcome.message);
    else await expect(bounded).resolves.toBe(outcome);
    clock.fire();
  });
});
