// A notification daemon that takes 20 s to answer (D-Bus's own time-out is 25 s): the real window
// keeps painting and answering commands meanwhile, the toast still reaches the daemon, and the page's
// command answers once the daemon has taken it.
import assert from "node:assert/strict";
import { resolve } from "node:path";
import { after, before, describe, it } from "node:test";
import { NotificationDaemon } from "./notification-daemon.ts";
import { Program, type Session } from "./webdriver.ts";

const binary = resolve(process.env.ORVANTA_BINARY ?? "build/orvanta-mail");

interface PageLife {
  frames: number;
  answers: unknown[];
  endedAt: number;
}

describe("the real program with a slow notification daemon", () => {
  let daemon: NotificationDaemon;
  let program: Program;
  let page: Session;

  before(async () => {
    daemon = await NotificationDaemon.start({ capabilitiesAfterSecs: 20 });
    program = await Program.start(binary);
    page = program.session;
    await page.waitFor("return document.readyState === 'complete' && document.visibilityState === 'visible'");
    // The window has painted before the measure starts.
    await page.executeAsync("requestAnimationFrame(() => requestAnimationFrame(() => done(true)))");
  });
  after(async () => {
    await program?.stop();
    daemon?.stop();
  });

  it("paints and answers while the daemon sits on its calls, and the toast still comes", async () => {
    await page.execute(
      `window.__slowShown = window.__orvantaShell
         .invoke("show_native_notification", { payload: { title: "Slow daemon", body: "Still comes" } })
         .then((value) => ({ ok: true, value, answeredAt: Date.now() }), (error) => ({ ok: false, error: String(error) }));`,
    );
    // Two seconds of the page's life: the frames it paints and the commands it gets answered.
    const life = await page.executeAsync<PageLife>(
      `const start = performance.now();
       const answers = [];
       let frames = 0;
       const frame = () => {
         frames += 1;
         if (performance.now() - start < 2000) requestAnimationFrame(frame);
         else done({ frames, answers, endedAt: Date.now() });
       };
       requestAnimationFrame(frame);
       (async () => {
         while (performance.now() - start < 2000) {
           answers.push(await window.__orvantaShell.invoke("notification_auth_status"));
         }
       })();`,
    );
    assert.ok(life.frames > 1, `frames painted: ${life.frames}`);
    assert.ok(life.answers.length > 1, `commands answered: ${life.answers.length}`);
    assert.ok(
      life.answers.every((answer) => answer === "authorized"),
      JSON.stringify(life.answers),
    );

    const [toast] = await daemon.waitForCalls(1, 60_000);
    assert.equal(toast.summary, "Slow daemon");
    assert.ok(toast.receivedAt > life.endedAt, "the daemon had the toast only after the page's two seconds");
    const shown = await page.executeAsync<{ ok: boolean; value?: unknown; answeredAt?: number }>(
      "window.__slowShown.then(done)",
    );
    assert.equal(shown.ok, true, JSON.stringify(shown));
    assert.equal(shown.value, null);
    assert.ok(shown.answeredAt! >= toast.receivedAt, "the command answered only after the daemon had the toast");
  });
});
