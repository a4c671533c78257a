// Runs the real-window test files one after another, each in a process of its own, and runs a file
// once more when it failed because WebKit's web process crashed under it. Such a crash is the
// engine's (on machines without a GPU it has been Mesa's software rasterizer, in WebKit's compositor
// thread): the program survives it by reloading its page, but the driver's session ends with the page,
// so every later test of the file fails with it. A file that fails again, or fails without a crash,
// fails the run. Usage: node --import tsx e2e/webkit/run-files.ts <test files...>
import { spawn } from "node:child_process";

/** What the program prints when its web process crashed (see the shell's web-process diagnostics). */
const engineCrashLine = "the page's process crashed";

interface FileRun {
  passed: boolean;
  output: string;
}

function runFile(file: string): Promise<FileRun> {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, ["--import", "tsx", "--test", "--test-concurrency=1", file], {
      stdio: ["ignore", "pipe", "pipe"],
    });
    let output = "";
    const keep = (chunk: Buffer, to: NodeJS.WriteStream) => {
      output += chunk.toString();
      to.write(chunk);
    };
    child.stdout.on("data", (chunk: Buffer) => keep(chunk, process.stdout));
    child.stderr.on("data", (chunk: Buffer) => keep(chunk, process.stderr));
    child.on("error", reject);
    child.on("close", (code) => resolve({ passed: code === 0, output }));
  });
}

/** Whether a failed file's failure came with a crash of the web process. */
const failedWithEngineCrash = (run: FileRun): boolean => !run.passed && run.output.includes(engineCrashLine);

async function main(files: string[]): Promise<number> {
  const failed: string[] = [];
  const retried: string[] = [];
  for (const file of files) {
    let run = await runFile(file);
    if (failedWithEngineCrash(run)) {
      retried.push(file);
      console.log(`\n# ${file}: WebKit's web process crashed during the file; running it once more\n`);
      run = await runFile(file);
    }
    if (!run.passed) failed.push(file);
  }
  console.log(
    `\n# real-window files: ${files.length}, failed: ${failed.length}, run again after a crash of the engine: ${retried.length}`,
  );
  for (const file of retried) console.log(`#   run again: ${file}`);
  for (const file of failed) console.log(`#   failed: ${file}`);
  return failed.length === 0 ? 0 : 1;
}

process.exitCode = await main(process.argv.slice(2));
