// Minimizing a client's window the way a window manager does it: the test display runs none, so
// the window is unmapped directly (what a window manager does to a window it minimizes), the same
// way for both clients. GTK then reports the window hidden, and WebKit the page.
import { execFileSync } from "node:child_process";

/** The visible top-level windows of the process `pid` (by the _NET_WM_PID GTK sets on them). */
function visibleWindows(pid: number): string[] {
  try {
    return execFileSync("xdotool", ["search", "--onlyvisible", "--pid", String(pid)], { encoding: "utf8" })
      .split("\n")
      .filter(Boolean);
  } catch {
    return []; // xdotool answers 1 when it finds none
  }
}

/** Unmaps every visible window of `pid`; throws when it has none (a wrong process, or already hidden). */
export function minimizeWindowsOf(pid: number): void {
  const windows = visibleWindows(pid);
  if (!windows.length) throw new Error(`process ${pid} shows no window`);
  for (const window of windows) execFileSync("xdotool", ["windowunmap", "--sync", window]);
  if (visibleWindows(pid).length) throw new Error(`a window of process ${pid} is still shown`);
}
