import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { fakeApi } from "../settings-api.fake";
import { CacheCard } from "./CacheCard";

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

function show(clearCache: () => Promise<unknown>) {
  const reload = vi.fn();
  render(<CacheCard api={fakeApi({ clearCache })} reload={reload} />);
  return { reload, button: () => screen.getByRole("button") as HTMLButtonElement };
}

describe("the cache card", () => {
  it("clears, says so and reloads the interface, still reading Clearing…", async () => {
    vi.useFakeTimers();
    const { reload, button } = show(async () => null);
    fireEvent.click(button());
    await act(() => vi.advanceTimersByTimeAsync(0));
    expect(screen.getByText("Cache cleared. Reloading mail…")).toBeInTheDocument();
    expect(reload).not.toHaveBeenCalled();
    await act(() => vi.advanceTimersByTimeAsync(600));
    expect(reload).toHaveBeenCalledTimes(1);
    expect(button()).toBeDisabled();
    expect(button()).toHaveTextContent("Clearing…");
  });

  it("after a failure says so and can be pressed again", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    const { reload, button } = show(async () => {
      throw new Error("quota");
    });
    fireEvent.click(button());
    expect(await screen.findByText("Could not clear cache. Try again.")).toBeInTheDocument();
    expect(button()).toBeEnabled();
    expect(button()).toHaveTextContent("Clear cache");
    expect(reload).not.toHaveBeenCalled();
  });
});
