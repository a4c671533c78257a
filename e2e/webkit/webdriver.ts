// A small W3C WebDriver client for WebKitWebDriver: just the calls the real-window tests make.
import { spawn, type ChildProcess } from "node:child_process";
import { closeSync, mkdtempSync, openSync, readFileSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { programProcesses, stillRunning, waitUntilEnded } from "./process-tree.ts";

type Json = null | boolean | number | string | Json[] | { [key: string]: Json };

async function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.listen(0, "127.0.0.1", () => {
      const address = server.address();
      server.close(() =>
        typeof address === "object" && address ? resolve(address.port) : reject(new Error("no port")),
      );
    });
  });
}

/** A failed command; `code` is the driver's error code ("unknown error", "invalid session id"...) when it answered one. */
export class WebDriverError extends Error {
  constructor(
    message: string,
    readonly code?: string,
  ) {
    super(message);
  }
}

// WebKitWebDriver says this when a script's answer is not JSON. The page's own answers always are
// (WebKit serializes them); what is not is the empty answer WebKit hands back when the web process
// ends before the script answers, or a promise of the script rejected with a bare string.
const lostAnswer = /Could not parse script result/;

// What WebKitWebDriver's bare texts mean, from how it reaches them.
const driverErrorMeanings: [RegExp, string][] = [
  [
    lostAnswer,
    "the script's answer was lost: the driver got an empty one, as when the web process ends (a crash, or killed) before the script answers, or the script rejected with a bare string",
  ],
  [/page crash or hang/, "the driver lost its connection to the program (it ended, crashed or stopped answering)"],
];

/** Whether `error` says the page's process may have ended under the command (its answer lost, the session deleted). */
export function pageEnded(error: unknown): boolean {
  return (
    error instanceof WebDriverError && (lostAnswer.test(error.message) || /page crash or hang/.test(error.message))
  );
}

/** Whether `error` is a script's answer lost on its way to the driver (see `lostAnswer`). */
export function answerLost(error: unknown): boolean {
  return error instanceof WebDriverError && lostAnswer.test(error.message);
}

/** The text of a command's failure: what was asked, the driver's code and text, what that means, and the script's start. */
export function describeCommandFailure(
  method: string,
  path: string,
  value: { error?: string; message?: string },
  body?: Json,
): string {
  const meaning = driverErrorMeanings.find(([pattern]) => pattern.test(value.message ?? ""))?.[1];
  const script =
    body !== null && typeof body === "object" && !Array.isArray(body) && typeof body.script === "string"
      ? body.script
      : undefined;
  // An async script's own text follows the line that names its callback.
  const own = script?.replace(/^const done = arguments\[arguments\.length - 1\];/, "");
  const excerpt = own === undefined ? "" : ` [script: ${own.replace(/\s+/g, " ").trim().slice(0, 120)}]`;
  return `${method} ${path}: ${value.error}: ${value.message}${meaning ? ` (${meaning})` : ""}${excerpt}`;
}

export class Session {
  /**
   * `lastOutput`: what the program last wrote (its console, the host's own lines), added to a
   * failure that says the page's process ended, so a run's log tells why.
   */
  constructor(
    private readonly base: string,
    readonly id: string,
    private readonly lastOutput?: () => string,
  ) {}

  async command<T = Json>(method: string, path: string, body?: Json): Promise<T> {
    let response: Response;
    try {
      response = await fetch(`${this.base}/session/${this.id}${path}`, {
        method,
        headers: { "content-type": "application/json" },
        body: body === undefined ? undefined : JSON.stringify(body),
      });
    } catch (error) {
      const cause = error instanceof Error && error.cause instanceof Error ? error.cause.message : String(error);
      throw new WebDriverError(
        `${method} ${path}: no answer from the driver (${cause}): it ended or dropped the connection`,
      );
    }
    const text = await response.text();
    let answer: { value: T & { error?: string; message?: string } };
    try {
      answer = JSON.parse(text);
    } catch {
      throw new WebDriverError(
        `${method} ${path}: the driver answered ${response.status} with what is not JSON: ${text.slice(0, 200)}`,
      );
    }
    if (!response.ok) {
      const failure = new WebDriverError(describeCommandFailure(method, path, answer.value, body), answer.value.error);
      if (!pageEnded(failure) || !this.lastOutput) throw failure;
      throw new WebDriverError(`${failure.message}; the program's last output:\n${this.lastOutput()}`, failure.code);
    }
    return answer.value;
  }

  /** Runs `script` (a function body; `arguments` holds `args`) in the page and returns its value. */
  execute<T = Json>(script: string, ...args: Json[]): Promise<T> {
    return this.command<T>("POST", "/execute/sync", { script, args });
  }

  /** Runs `script` in the page; it answers by calling `done(value)`. */
  executeAsync<T = Json>(script: string, ...args: Json[]): Promise<T> {
    const body = `const done = arguments[arguments.length - 1]; ${script}`;
    return this.command<T>("POST", "/execute/async", { script: body, args });
  }

  /** Calls window.__orvantaShell.invoke in the page: {ok, value} or {ok: false, error}. */
  invoke(command: string, args: Json = {}): Promise<{ ok: boolean; value?: Json; error?: Json }> {
    return this.executeAsync(
      `window.__orvantaShell.invoke(arguments[0], arguments[1]).then(
         (value) => done({ ok: true, value }), (error) => done({ ok: false, error }))`,
      command,
      args,
    );
  }

  url(): Promise<string> {
    return this.command<string>("GET", "/url");
  }

  navigate(url: string): Promise<Json> {
    return this.command("POST", "/url", { url });
  }

  refresh(): Promise<Json> {
    return this.command("POST", "/refresh", {});
  }

  windowRect(): Promise<{ x: number; y: number; width: number; height: number }> {
    return this.command("GET", "/window/rect");
  }

  private async element(selector: string): Promise<string> {
    const element = await this.command<Record<string, string>>("POST", "/element", {
      using: "css selector",
      value: selector,
    });
    return Object.values(element)[0];
  }

  /** Clicks the first element matching `selector` the way a user would (WebDriver element click). */
  async click(selector: string): Promise<void> {
    await this.command("POST", `/element/${await this.element(selector)}/click`, {});
  }

  /** Empties the first field matching `selector` and types `text` into it key by key. */
  async type(selector: string, text: string): Promise<void> {
    const element = await this.element(selector);
    await this.command("POST", `/element/${element}/clear`, {});
    await this.command("POST", `/element/${element}/value`, { text });
  }

  /** Runs the following commands in the frame element matching `selector` (null: the top page again). */
  async switchToFrame(selector: string | null): Promise<void> {
    if (selector === null) {
      await this.command("POST", "/frame", { id: null });
      return;
    }
    const element = await this.command<Record<string, string>>("POST", "/element", {
      using: "css selector",
      value: selector,
    });
    await this.command("POST", "/frame", { id: element });
  }

  async screenshot(): Promise<Buffer> {
    return Buffer.from(await this.command<string>("GET", "/screenshot"), "base64");
  }

  /**
   * A screenshot once the window shows what the page holds: under a software-rendered display the
   * painted frame can trail the document by a few frames, so shots are taken until two agree
   * (a blinking caret may keep them apart: then the last one is taken).
   */
  async settledScreenshot(): Promise<Buffer> {
    let previous = await this.screenshot();
    for (let attempt = 0; attempt < 10; attempt++) {
      await new Promise((resolve) => setTimeout(resolve, 100));
      const next = await this.screenshot();
      if (next.equals(previous)) return next;
      previous = next;
    }
    return previous;
  }

  /** Waits until `script` returns a truthy value in the page. */
  async waitFor(script: string, timeoutMs = 10_000): Promise<Json> {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      const value = await this.execute(script);
      if (value) return value;
      if (Date.now() > deadline) throw new WebDriverError(`timed out waiting for: ${script}`);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
}

/** Marks the first-run notification prompt as dealt with, once the entry page is there. */
async function promptDealtWith(session: Session): Promise<void> {
  await session.waitFor("return location.protocol === 'orvanta:'", 60_000);
  await session.execute("localStorage.setItem('orvanta.desktop.notifications.onboarded', '1')");
}

/** The last `count` lines of the file at `path`, each cut to a line's worth. */
function lastLines(path: string, count: number): string {
  try {
    return readFileSync(path, "utf8")
      .trimEnd()
      .split("\n")
      .slice(-count)
      .map((line) => `  ${line.slice(0, 200)}`)
      .join("\n");
  } catch {
    return "  (none kept)";
  }
}

/** The program's processes; none when its executable is gone (an update test may replace it). */
function runningProgram(driverPid: number | undefined, binary: string) {
  try {
    return programProcesses(driverPid, binary);
  } catch {
    return [];
  }
}

/** The real executable under WebKitWebDriver, with a private data home. Needs a display. */
export class Program {
  private constructor(
    private readonly driver: ChildProcess,
    readonly session: Session,
    readonly dataHome: string,
    private readonly binary: string,
  ) {}

  /**
   * `firstRunPrompt`: leave the notification prompt of a first run to come; otherwise the program
   * starts as one whose user has dealt with it, so the prompt does not cover what a test clicks.
   * `environment`: variables the program gets besides the test's own (the driver hands its own on).
   */
  static async start(
    binary: string,
    options: { dataHome?: string; firstRunPrompt?: boolean; environment?: Record<string, string> } = {},
  ): Promise<Program> {
    const port = await freePort();
    const dataHome = options.dataHome ?? mkdtempSync(join(tmpdir(), "orvanta-e2e-"));
    // The program writes its web console and the host's own lines there in development builds:
    // kept in the data home, shown as they come only on request.
    const outputPath = join(dataHome, "program-output.log");
    const output = openSync(outputPath, "a");
    const driver = spawn("WebKitWebDriver", [`--port=${port}`], {
      stdio: ["ignore", output, process.env.ORVANTA_E2E_VERBOSE ? "inherit" : output],
      env: {
        ...process.env,
        XDG_DATA_HOME: join(dataHome, "data"),
        XDG_CACHE_HOME: join(dataHome, "cache"),
        XDG_CONFIG_HOME: join(dataHome, "config"),
        ...options.environment,
      },
    });
    closeSync(output);
    const base = `http://127.0.0.1:${port}`;
    // The driver and then the program must start; a loaded machine may take many seconds.
    const deadline = Date.now() + 60_000;
    for (;;) {
      try {
        const response = await fetch(`${base}/session`, {
          method: "POST",
          headers: { "content-type": "application/json" },
          body: JSON.stringify({
            capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary, args: ["--automation"] } } },
          }),
        });
        const answer = (await response.json()) as { value: { sessionId?: string; message?: string } };
        if (!answer.value.sessionId) throw new WebDriverError(`no session: ${answer.value.message}`);
        const session = new Session(base, answer.value.sessionId, () => lastLines(outputPath, 12));
        if (!options.firstRunPrompt) await promptDealtWith(session);
        return new Program(driver, session, dataHome, binary);
      } catch (error) {
        if (error instanceof WebDriverError || Date.now() > deadline) {
          driver.kill();
          throw error;
        }
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
    }
  }

  /** The driver's process id: the program runs as its child. */
  get driverPid(): number | undefined {
    return this.driver.pid;
  }

  async stop(): Promise<void> {
    const program = runningProgram(this.driver.pid, this.binary);
    try {
      await this.session.command("DELETE", "");
    } catch {
      // the program may have ended already (its window was closed)
    }
    this.driver.kill();
    // A session that did not end cleanly leaves the program running, its window over the next
    // test's window and holding the display's keyboard: it is ended here.
    try {
      await waitUntilEnded(program, 5_000);
    } catch {
      for (const { pid } of stillRunning(program)) {
        try {
          process.kill(pid, "SIGKILL");
        } catch {
          // ended meanwhile
        }
      }
    }
  }
}
