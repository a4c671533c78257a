// What the X server says about the program's window (the page cannot see its own frame).
import { execFileSync } from "node:child_process";

export interface XWindow {
  id: string;
  width: number;
  height: number;
}

/** The program's top-level window: the one titled `title` with a real size. */
export function findWindow(title: string): XWindow | undefined {
  const tree = execFileSync("xwininfo", ["-root", "-tree"], { encoding: "utf8" });
  for (const line of tree.split("\n")) {
    const match = /^\s*(0x[0-9a-f]+) "([^"]*)".*?\s(\d+)x(\d+)[+-]/.exec(line);
    if (match && match[2] === title && Number(match[3]) > 100) {
      return { id: match[1], width: Number(match[3]), height: Number(match[4]) };
    }
  }
  return undefined;
}

/** Whether the window asks the window manager for a frame (Motif hints; none set means yes). */
export function hasSystemFrame(window: XWindow): boolean {
  const hints = execFileSync("xprop", ["-id", window.id, "_MOTIF_WM_HINTS"], { encoding: "utf8" });
  const values = /=\s*(.*)$/.exec(hints.trim());
  if (!values) return true;
  const [flags, , decorations] = values[1].split(",").map((value) => Number(value.trim()));
  const decorationsGiven = (flags & 2) !== 0;
  return !decorationsGiven || decorations !== 0;
}
