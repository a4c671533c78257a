// The real program as the shared scenarios drive it: scripts in its page, clicks and typing through
// WebKitWebDriver, screenshots once the page has settled.
import { writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import type { AppWindow, Json } from "../shared/app-window.ts";
import { Program } from "./webdriver.ts";

/** A pause for what follows an input or a resize without an event to wait for (layout, timers). */
export const settle = (ms: number) => new Promise<void>((done) => setTimeout(done, ms));

const binary = resolve(process.env.ORVANTA_BINARY ?? "build/orvanta-mail");

/** The port of the stand-in mail service the program under test is built for. */
export const servicePort = Number(process.env.ORVANTA_SERVICE_PORT ?? 8731);

/** `environment`: variables the program gets besides the test's own, at every start. */
type ProgramOptions = { firstRunPrompt?: boolean; environment?: Record<string, string> };

export class ProgramWindow implements AppWindow {
  private constructor(
    public program: Program,
    private readonly probe: string,
    private readonly artifacts: string,
    private readonly executable: string,
    private readonly options: ProgramOptions = {},
  ) {}

  /**
   * The program with empty storage (in `dataHome` when given); `probe` is the service probe's
   * script, screenshots go to `artifacts`. `executable` is the development build unless given.
   */
  static async open(
    probe: string,
    artifacts: string,
    dataHome?: string,
    executable = binary,
    options: ProgramOptions = {},
  ): Promise<ProgramWindow> {
    return new ProgramWindow(
      await Program.start(executable, { dataHome, ...options }),
      probe,
      artifacts,
      executable,
      options,
    );
  }

  private get page() {
    return this.program.session;
  }

  async run<T = Json>(script: string, ...args: Json[]): Promise<T> {
    const answer = await this.page.executeAsync<{ value?: T; error?: string }>(
      `Promise.resolve().then(() => (function () { ${script}\n}).apply(null, arguments[0])).then(
         (value) => done({ value: value ?? null }), (error) => done({ error: String(error?.stack ?? error) }));`,
      args,
    );
    if (answer.error !== undefined) throw new Error(answer.error);
    return answer.value as T;
  }

  type(selector: string, text: string) {
    return this.page.type(selector, text);
  }

  click(selector: string) {
    return this.page.click(selector);
  }

  async waitFor(script: string) {
    await this.page.waitFor(script);
  }

  /** The page's inner size, set through the driver, then a moment for the layout to settle. */
  async resize(width: number, height: number) {
    await this.page.command("POST", "/window/rect", { width, height });
    await this.waitFor(`return innerWidth === ${width} && innerHeight === ${height}`);
    await settle(300);
  }

  /** The light or dark theme, switched as the user does, by the list header's theme button. */
  async useTheme(theme: "light" | "dark") {
    if ((await this.run<string>("return document.documentElement.dataset.theme")) !== theme)
      await this.click(".btn--theme");
    await this.waitFor(`return document.documentElement.dataset.theme === '${theme}'`);
  }

  async reload() {
    await this.page.refresh();
  }

  async restart() {
    await this.program.stop();
    this.program = await Program.start(this.executable, { dataHome: this.program.dataHome, ...this.options });
  }

  async installProbe() {
    await this.page.execute(this.probe);
  }

  async screenshot(name: string) {
    writeFileSync(join(this.artifacts, `${name}.png`), await this.page.settledScreenshot());
  }

  stop() {
    return this.program.stop();
  }
}
