import { mkdirSync, readFileSync, renameSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import type { KeptState, ServiceState } from "./service-state.ts";

// The service's state kept in a data folder between runs, when it is given one: written a moment
// after requests (any of them may change it, a message read included) and once more at the end.
// The folder is the developer's alone (0700, the file 0600): it holds password digests and the
// digests of live tokens, never a token itself.

export const STATE_FILE_NAME = "state.json";
/** Raised when the kept shape changes: an older file is then set aside for the sample data. */
const STATE_FORMAT = 1;
const SAVE_DELAY_MS = 300;

export class StateFile {
  readonly path: string;
  private timer: NodeJS.Timeout | undefined;

  constructor(private readonly dataDir: string) {
    this.path = join(dataDir, STATE_FILE_NAME);
  }

  /** The state an earlier run kept; undefined when there is none or it cannot be used (said why). */
  read(): KeptState | undefined {
    let text: string;
    try {
      text = readFileSync(this.path, "utf8");
    } catch (err) {
      if ((err as NodeJS.ErrnoException).code !== "ENOENT") this.warn(err);
      return undefined;
    }
    try {
      const kept = JSON.parse(text, reviveBytes) as { format?: unknown; state?: KeptState };
      if (
        kept.format !== STATE_FORMAT ||
        !kept.state ||
        !Array.isArray(kept.state.mailboxes) ||
        !Array.isArray(kept.state.sessions)
      ) {
        throw new Error("it was written by another version of the service");
      }
      return kept.state;
    } catch (err) {
      this.warn(err);
      return undefined;
    }
  }

  /** Saves a moment later: the requests of one user action make one write. */
  saveSoon(state: ServiceState): void {
    if (this.timer) return;
    this.timer = setTimeout(() => this.saveNow(state), SAVE_DELAY_MS);
  }

  /** Saves at once, in place of a save still waiting; a reader never sees a half-written file. */
  saveNow(state: ServiceState): void {
    clearTimeout(this.timer);
    this.timer = undefined;
    mkdirSync(this.dataDir, { recursive: true, mode: 0o700 });
    const partial = `${this.path}.partial`;
    writeFileSync(partial, JSON.stringify({ format: STATE_FORMAT, state: state.kept() }, keepBytes), { mode: 0o600 });
    renameSync(partial, this.path);
  }

  private warn(err: unknown): void {
    const reason = err instanceof Error ? err.message : String(err);
    console.error(`local mail service: ${this.path} cannot be used (${reason}); starting from the sample data`);
  }
}

// Bytes (password digests, sent attachments) are kept as base64; JSON's own form of a Buffer is a
// list of numbers that reads back as a plain object.
function keepBytes(this: unknown, key: string, value: unknown): unknown {
  const raw = (this as Record<string, unknown>)[key];
  return Buffer.isBuffer(raw) ? { $base64: raw.toString("base64") } : value;
}

function reviveBytes(_key: string, value: unknown): unknown {
  if (value !== null && typeof value === "object" && typeof (value as { $base64?: unknown }).$base64 === "string") {
    return Buffer.from((value as { $base64: string }).$base64, "base64");
  }
  return value;
}
