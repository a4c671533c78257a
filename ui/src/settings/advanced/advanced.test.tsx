import { render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { fakeApi } from "../settings-api.fake";
import { createExternalMailOps } from "./external-mail-ops";
import { meterLevel, meterWidth, storageView } from "./quota-view";
import { StorageCard } from "./StorageCard";

afterEach(() => vi.restoreAllMocks());

describe("the storage meter", () => {
  it.each([
    [74.9, "normal", 74.9],
    [75, "warning", 75],
    [89.99, "warning", 89.99],
    [90, "critical", 90],
    [0, "normal", 2],
    [1.5, "normal", 2],
    [120, "critical", 120],
  ])("at %s %% is %s and %s %% wide", (percent, level, width) => {
    expect(meterLevel(percent)).toBe(level);
    expect(meterWidth(percent)).toBe(width);
  });

  it.each([
    ["while loading", undefined, false, { kind: "checking" }],
    ["without a quota", null, false, { kind: "unavailable", failed: false }],
    ["after a failure", null, true, { kind: "unavailable", failed: true }],
    ["without a limit", { limitBytes: null, usedBytes: 5 }, false, { kind: "unlimited", usedBytes: 5 }],
    ["without a limit or use", { limitBytes: null }, false, { kind: "unlimited", usedBytes: null }],
    ["without a percentage", { limitBytes: 10, usedBytes: 1 }, false, { kind: "limited", percent: 0, level: "normal" }],
  ])("%s", (_case, quota, failed, view) => {
    expect(storageView(quota, failed)).toMatchObject(view);
  });
});

describe("the storage card", () => {
  const show = (answer: () => Promise<unknown>) => render(<StorageCard api={fakeApi({ getQuota: answer })} />);

  it("names the percentage as sent and draws the fill with its class", async () => {
    show(async () => ({
      quota: { usedBytes: 4_237_000, limitBytes: 10_000_000, remainingBytes: 5_763_000, usedPercent: 42.37 },
    }));
    expect(await screen.findByText("4.0 MB of 9.5 MB used (42.37%)")).toBeInTheDocument();
    const fill = document.querySelector(".quota-meter__fill") as HTMLElement;
    expect(fill.className).toBe("quota-meter__fill");
    expect(fill.style.width).toBe("42.37%");
  });

  it.each([
    [{ quota: { limitBytes: null, usedBytes: 5_242_880 } }, "5.0 MB used · no limit set"],
    [{ quota: { limitBytes: null, usedBytes: null } }, "This mailbox has no storage limit."],
    [{}, "Storage usage isn't available for this mailbox right now."],
  ])("reads %j as %j", async (answer, text) => {
    show(async () => answer);
    expect(await screen.findByText(text)).toBeInTheDocument();
  });

  it("a failed read says so", async () => {
    show(async () => {
      throw new Error("HTTP 500");
    });
    expect(await screen.findByText("Could not read storage usage right now.")).toBeInTheDocument();
  });
});

describe("the external-mail switch", () => {
  it("shows the change at once and turns back with its note when the service refuses", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    let fail!: (error: Error) => void;
    const api = fakeApi({ updatePreferences: () => new Promise((_, reject) => (fail = reject)) });
    const onSave = vi.fn();
    const ops = createExternalMailOps(api, { email: "a@x.test", warnExternalEmail: false });
    const change = ops.change(true, { email: "a@x.test" }, onSave);
    expect(ops.store.get()).toEqual({ warn: true, error: "" });
    fail(new Error("HTTP 500"));
    await change;
    expect(ops.store.get()).toEqual({ warn: false, error: "Could not save that setting. Try again." });
    expect(onSave).not.toHaveBeenCalled();
  });

  it("hands the mail view the changed user after a success", async () => {
    const api = fakeApi({ updatePreferences: async () => null });
    const onSave = vi.fn();
    const user = { email: "a@x.test", name: "A" };
    await createExternalMailOps(api, user).change(true, user, onSave);
    expect(api.updatePreferences).toHaveBeenCalledWith({ warnExternalEmail: true });
    expect(onSave).toHaveBeenCalledWith({ ...user, warnExternalEmail: true });
  });
});
