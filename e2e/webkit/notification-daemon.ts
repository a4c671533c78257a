// A recording desktop notification service on the session bus (python3-dbusmock's template).
import { execFileSync, spawn, type ChildProcess } from "node:child_process";

const PATH = "/org/freedesktop/Notifications";
const NAME = "org.freedesktop.Notifications";

export interface NotifyCall {
  /** When the daemon received the call (milliseconds since the epoch). */
  receivedAt: number;
  summary: string;
  body: string;
  actions: string[];
  hints: Record<string, string>;
}

// Asks the mock for its recorded Notify calls and prints them as JSON.
const READ_CALLS = `
import dbus, json
mock = dbus.Interface(dbus.SessionBus().get_object("${NAME}", "${PATH}"),
                      "org.freedesktop.DBus.Mock")
print(json.dumps([{"receivedAt": t * 1000, "summary": str(a[3]), "body": str(a[4]), "actions": [str(x) for x in a[5]],
                   "hints": {str(k): str(v) for k, v in a[6].items()}} for t, a in mock.GetMethodCalls("Notify")]))
`;

export class NotificationDaemon {
  private constructor(private readonly process: ChildProcess) {}

  /**
   * Starts the daemon; with `capabilitiesAfterSecs` it answers the question of what it shows that
   * late, holding up every call behind it (a slow daemon).
   */
  static async start(options: { capabilitiesAfterSecs?: number } = {}): Promise<NotificationDaemon> {
    // Debian's python3 has dbusmock; a python earlier on PATH may not.
    const child = spawn(
      "/usr/bin/python3",
      [
        "-m",
        "dbusmock",
        "--template",
        "notification_daemon",
        "-p",
        JSON.stringify({ capabilities: "body actions body-markup" }),
      ],
      { stdio: "ignore" },
    );
    const daemon = new NotificationDaemon(child);
    const deadline = Date.now() + 10_000;
    while (!daemon.running()) {
      if (Date.now() > deadline) throw new Error("the notification daemon did not start");
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    if (options.capabilitiesAfterSecs !== undefined) {
      execFileSync(
        "gdbus",
        [
          "call",
          "--session",
          "--dest",
          NAME,
          "--object-path",
          PATH,
          "--method",
          "org.freedesktop.DBus.Mock.AddMethod",
          NAME,
          "GetCapabilities",
          "",
          "as",
          `import time; time.sleep(${options.capabilitiesAfterSecs}); ret = ['body', 'actions']`,
        ],
        { stdio: "ignore" },
      );
    }
    return daemon;
  }

  private running(): boolean {
    try {
      execFileSync(
        "gdbus",
        ["call", "--session", "--dest", NAME, "--object-path", PATH, "--method", `${NAME}.GetServerInformation`],
        { stdio: "ignore" },
      );
      return true;
    } catch {
      return false;
    }
  }

  /** The Notify calls so far, oldest first (their ids are 1, 2, ...). */
  calls(): NotifyCall[] {
    return JSON.parse(execFileSync("/usr/bin/python3", ["-c", READ_CALLS], { encoding: "utf8" })) as NotifyCall[];
  }

  /**
   * The Notify calls once there are at least `count`: the program hands a toast to the bus without
   * waiting for the daemon, so a command's answer or a host event may come before the daemon has it.
   */
  async waitForCalls(count: number, timeoutMs = 10_000): Promise<NotifyCall[]> {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      const calls = this.calls();
      if (calls.length >= count) return calls;
      if (Date.now() > deadline) throw new Error(`the daemon has ${calls.length} notifications, not ${count}`);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }

  /** The user clicks notification `id`. */
  click(id: number): void {
    execFileSync("gdbus", [
      "call",
      "--session",
      "--dest",
      NAME,
      "--object-path",
      PATH,
      "--method",
      "org.freedesktop.DBus.Mock.EmitSignal",
      NAME,
      "ActionInvoked",
      "us",
      `[<uint32 ${id}>, <'default'>]`,
    ]);
  }

  stop(): void {
    this.process.kill();
  }
}
