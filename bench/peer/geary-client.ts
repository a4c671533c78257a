// Debian's Geary as the bench's peer: a fresh configuration, data and cache home under the bench's
// temporary folder holding one account on the bench's IMAP server (Geary's own account file,
// version 1, the format its account manager reads), its password in a throwaway GNOME keyring started
// unlocked on the bench's session bus, and settings kept in memory, so nothing of the machine's own
// set-up is read or changed. The bench runs under its own session bus (dbus-run-session).
import { execFileSync, spawn, type ChildProcess } from "node:child_process";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { parseStat, TICK_MS } from "../startup/process-cpu.mjs";
import type { ImapLogin } from "./dovecot.ts";
import { ACCOUNT_LABEL, KEYRING_PASSWORD } from "./peer-account.ts";

const ROWS_WATCHER = fileURLToPath(new URL("./conversation-rows.py", import.meta.url));

/**
 * Geary's account file for a plain-text IMAP account on 127.0.0.1; sending is never used. It keeps
 * every message of the inbox (prefetch_days=-1), not only the last weeks', so its list can hold as
 * many rows as ours.
 */
function accountFile(imapPort: number, login: ImapLogin): string {
  return `[Metadata]
version=1

[Account]
ordinal=1
label=${ACCOUNT_LABEL}
sender_mailboxes=${ACCOUNT_LABEL} <${login.user}>;
service_provider=other
prefetch_days=-1
save_drafts=false
save_sent=false

[Incoming]
login=${login.user}
remember_password=true
host=127.0.0.1
port=${imapPort}
transport_security=none
credentials=custom

[Outgoing]
remember_password=false
host=127.0.0.1
port=${imapPort + 1}
transport_security=none
credentials=use-incoming
`;
}

/** Wall-clock time (ms since the epoch) at which process `pid` started (10 ms steps). */
function processStartEpochMs(pid: number): number {
  const { startTicks } = parseStat(readFileSync(`/proc/${pid}/stat`, "utf8"));
  const uptimeMs = Number(readFileSync("/proc/uptime", "utf8").split(" ")[0]) * 1000;
  return Date.now() - (uptimeMs - startTicks * TICK_MS);
}

function exited(child: ChildProcess, withinMs: number): Promise<boolean> {
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve(true);
  return new Promise((resolve) => {
    const timer = setTimeout(() => resolve(false), withinMs);
    child.once("exit", () => {
      clearTimeout(timer);
      resolve(true);
    });
  });
}

const delay = (ms: number) => new Promise((done) => setTimeout(done, ms));

function secretServiceAnswers(): boolean {
  const reply = execFileSync(
    "dbus-send",
    [
      "--session",
      "--print-reply",
      "--dest=org.freedesktop.DBus",
      "/org/freedesktop/DBus",
      "org.freedesktop.DBus.NameHasOwner",
      "string:org.freedesktop.secrets",
    ],
    { encoding: "utf8" },
  );
  return /boolean true/.test(reply);
}

/** One change of the conversation list: when it was seen and how many rows it held. */
export interface RowsSeen {
  epochMs: number;
  rows: number;
}

export class RunningGeary {
  readonly startEpochMs: number;
  constructor(
    private readonly child: ChildProcess,
    private readonly home: GearyHome,
  ) {
    this.startEpochMs = processStartEpochMs(this.pid);
  }

  get pid(): number {
    return this.child.pid!;
  }

  /**
   * The conversation list's row counts as they change, from the first look until it holds at least
   * `wanted` rows (through the accessibility bus, every 20 ms).
   */
  async watchRows(wanted: number, timeoutS = 60): Promise<RowsSeen[]> {
    const watcher = spawn("/usr/bin/python3", [ROWS_WATCHER, String(this.pid), String(wanted), String(timeoutS)], {
      stdio: ["ignore", "pipe", "inherit"],
    });
    let output = "";
    watcher.stdout!.on("data", (chunk: Buffer) => (output += chunk.toString()));
    const code = await new Promise<number | null>((done) => watcher.once("exit", done));
    const seen = output
      .trim()
      .split("\n")
      .filter(Boolean)
      .map((line) => {
        const [epochMs, rows] = line.split(" ").map(Number);
        return { epochMs: epochMs!, rows: rows! };
      });
    if (code !== 0)
      throw new Error(`the peer's list did not reach ${wanted} rows within ${timeoutS} s (seen: ${output})`);
    return seen;
  }

  /** Quits as a user would (geary --quit), and ends the process if it has not gone within 20 s. */
  async quit(): Promise<void> {
    if (await exited(this.child, 0)) return;
    execFileSync("geary", ["--quit"], { env: this.home.environment, stdio: "ignore", timeout: 20_000 });
    if (!(await exited(this.child, 20_000))) {
      this.child.kill("SIGKILL");
      await exited(this.child, 5_000);
    }
  }
}

export class GearyHome {
  private constructor(
    readonly environment: NodeJS.ProcessEnv,
    private readonly keyring: ChildProcess,
  ) {}

  /** Geary's homes under `root`, its account on 127.0.0.1:`imapPort`, and its keyring holding the password. */
  static async create(root: string, imapPort: number, login: ImapLogin): Promise<GearyHome> {
    const environment: NodeJS.ProcessEnv = {
      ...process.env,
      XDG_CONFIG_HOME: join(root, "config"),
      XDG_DATA_HOME: join(root, "data"),
      XDG_CACHE_HOME: join(root, "cache"),
      GSETTINGS_BACKEND: "memory",
    };
    const accountFolder = join(root, "config", "geary", "account_01");
    mkdirSync(accountFolder, { recursive: true });
    mkdirSync(join(root, "data"), { recursive: true, mode: 0o700 });
    mkdirSync(join(root, "cache"), { recursive: true, mode: 0o700 });
    writeFileSync(join(accountFolder, "geary.ini"), accountFile(imapPort, login));

    const keyring = spawn("gnome-keyring-daemon", ["--foreground", "--unlock", "--components=secrets"], {
      env: environment,
      stdio: ["pipe", "ignore", "inherit"],
    });
    keyring.stdin!.end(KEYRING_PASSWORD);
    const home = new GearyHome(environment, keyring);
    const deadline = Date.now() + 15_000;
    while (!secretServiceAnswers()) {
      if (keyring.exitCode !== null || Date.now() > deadline) {
        await home.stop();
        throw new Error("the keyring did not start on the session bus");
      }
      await delay(100);
    }
    // The attributes Geary looks its password up by: its schema, the login, the host and the protocol.
    execFileSync(
      "secret-tool",
      [
        "store",
        `--label=Geary IMAP password`,
        "xdg:schema",
        "org.gnome.Geary",
        "login",
        login.user,
        "host",
        "127.0.0.1",
        "proto",
        "IMAP",
      ],
      { env: environment, input: login.password },
    );
    return home;
  }

  start(): RunningGeary {
    const child = spawn("geary", [], { env: this.environment, stdio: "ignore" });
    return new RunningGeary(child, this);
  }

  async stop(): Promise<void> {
    if (await exited(this.keyring, 0)) return;
    this.keyring.kill("SIGTERM");
    await exited(this.keyring, 5_000);
  }
}
