import { afterEach, describe, expect, it, vi } from "vitest";
import { deferred } from "../settings-api.fake";
import { createCacheOps } from "./cache-ops";

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

function start() {
  const answers: ReturnType<typeof deferred<unknown>>[] = [];
  const reload = vi.fn();
  const ops = createCacheOps(
    {
      clearCache: () => {
        answers.push(deferred());
        return answers[answers.length - 1]!.promise;
      },
    },
    reload,
  );
  return { ops, answers, reload, state: () => ops.store.get() };
}

describe("clearing the cache", () => {
  it("is clearing while the service works and after it answered, until the reload", async () => {
    vi.useFakeTimers();
    const { ops, answers, reload, state } = start();
    const done = ops.clear();
    expect(state()).toEqual({ clearing: true, success: "", error: "" });
    answers[0]!.resolve(null);
    await done;
    expect(state()).toEqual({ clearing: true, success: "Cache cleared. Reloading mail…", error: "" });
    expect(reload).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(600);
    expect(reload).toHaveBeenCalledTimes(1);
  });

  it("logs a failure, says so, and a second try starts without the earlier text", async () => {
    const logged = vi.spyOn(console, "error").mockImplementation(() => undefined);
    const { ops, answers, reload, state } = start();
    let done = ops.clear();
    const failure = new Error("quota");
    answers[0]!.reject(failure);
    await done;
    expect(state()).toEqual({ clearing: false, success: "", error: "Could not clear cache. Try again." });
    expect(logged).toHaveBeenCalledWith("Could not clear the cache", failure);
    done = ops.clear();
    expect(state()).toEqual({ clearing: true, success: "", error: "" });
    answers[1]!.resolve(null);
    await done;
    expect(state().success).toBe("Cache cleared. Reloading mail…");
    expect(reload).not.toHaveBeenCalled();
  });
});
