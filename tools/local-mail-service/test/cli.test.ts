import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { once } from "node:events";
import { fileURLToPath } from "node:url";
import { describe, it } from "node:test";
import { parseCliOptions } from "../src/cli-options.ts";

const MAIN = fileURLToPath(new URL("../main.ts", import.meta.url));

describe("command line", () => {
  it("parses its options and refuses any host but loopback", () => {
    assert.deepEqual(parseCliOptions([]), { port: 8731, testControls: false, seed: 1 });
    assert.deepEqual(parseCliOptions(["--port", "0", "--test-controls", "--seed=42", "--host", "127.0.0.1"]), {
      port: 0,
      testControls: true,
      seed: 42,
    });
    assert.deepEqual(parseCliOptions(["--data-dir", "/tmp/kept", "--fresh"]), {
      port: 8731,
      testControls: false,
      seed: 1,
      dataDir: "/tmp/kept",
      fresh: true,
    });
    for (const args of [
      ["--host", "0.0.0.0"],
      ["--host", "localhost"],
      ["--port", "70000"],
      ["--seed", "x"],
      ["--verbose"],
      ["--fresh"],
      ["--data-dir"],
    ]) {
      assert.throws(() => parseCliOptions(args), Error, args.join(" "));
    }
  });

  it("prints the ready line and exits cleanly on SIGTERM", async () => {
    const child = spawn(process.execPath, ["--import", "tsx", MAIN, "--port", "0"], {
      stdio: ["ignore", "pipe", "pipe"],
    });
    let out = "";
    for await (const chunk of child.stdout) {
      out += String(chunk);
      if (out.includes("\n")) break;
    }
    assert.match(out, /^local mail service listening on http:\/\/127\.0\.0\.1:\d+\n$/);
    child.kill("SIGTERM");
    const [code] = await once(child, "exit");
    assert.equal(code, 0);
  });
});
