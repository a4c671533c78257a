import assert from "node:assert/strict";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { startMailService, type RunningService } from "../src/server.ts";
import { STATE_FILE_NAME } from "../src/store/state-file.ts";
import { ANNA, TEAM } from "./harness.ts";

// Runs one after another on the same data folder, as `make run` starts the service each time.

const folders: string[] = [];
const running = new Set<RunningService>();
after(async () => {
  await Promise.all([...running].map((service) => service.close()));
  for (const folder of folders) rmSync(folder, { recursive: true, force: true });
});

/** A data folder that does not exist yet: the service makes it. */
function newDataDir(): string {
  const parent = mkdtempSync(join(tmpdir(), "local-mail-service-kept-"));
  folders.push(parent);
  return join(parent, "state");
}

async function run(dataDir: string, fresh = false): Promise<RunningService> {
  const service = await startMailService({ port: 0, testControls: false, seed: 7, dataDir, fresh });
  running.add(service);
  const close = service.close;
  return { ...service, close: () => (running.delete(service), close()) };
}

async function call(
  service: RunningService,
  path: string,
  token: string,
  init: { json?: unknown; body?: FormData; method?: string } = {},
) {
  const headers: Record<string, string> = { authorization: `Bearer ${token}` };
  if (init.json !== undefined) headers["content-type"] = "application/json";
  const body = init.json !== undefined ? JSON.stringify(init.json) : (init.body ?? null);
  const res = await fetch(service.origin + path, { method: init.method ?? (body ? "POST" : "GET"), headers, body });
  const text = await res.text();
  return { status: res.status, json: text ? JSON.parse(text) : undefined };
}

async function signIn(service: RunningService, account: { email: string; password: string }): Promise<string> {
  const res = await fetch(`${service.origin}/api/mobile/auth/login`, {
    method: "POST",
    headers: { "content-type": "application/json" },
    body: JSON.stringify({ ...account, deviceId: "test-device", platform: "desktop", locale: "en" }),
  });
  return ((await res.json()) as { token: string }).token;
}

const templateNames = async (service: RunningService, token: string) =>
  ((await call(service, "/api/mail/templates", token)).json as Array<{ id: number; name: string }>).map((t) => [
    t.id,
    t.name,
  ]);

async function sendToTeam(service: RunningService, token: string): Promise<void> {
  const form = new FormData();
  for (const [name, value] of [
    ["to", TEAM.email],
    ["subject", "Kept over runs"],
    ["body", "See attached"],
    ["html_body", "<p>See attached</p>"],
    ["mode", "new"],
  ]) {
    form.append(name as string, value as string);
  }
  form.append(
    "attachments[]",
    new Blob([Buffer.from([0, 1, 2, 250, 255])], { type: "application/octet-stream" }),
    "bytes.bin",
  );
  assert.equal((await call(service, "/api/mobile/mail/send", token, { body: form })).status, 200);
}

describe("state kept in a data folder", () => {
  it("the next run takes over sessions, mail, settings and ids; --fresh starts from the samples", async () => {
    const dataDir = newDataDir();
    const first = await run(dataDir);
    assert.deepEqual(first.kept, { path: join(dataDir, STATE_FILE_NAME), restored: false });
    const anna = await signIn(first, ANNA);
    const samples = await templateNames(first, anna);
    assert.equal(
      (await call(first, "/api/mail/templates", anna, { json: { name: "Kept", subject: "Hello" } })).status,
      200,
    );
    const gone = (await call(first, "/api/mail/templates", anna, { json: { name: "Gone", subject: "Bye" } })).json
      .id as number;
    assert.equal((await call(first, `/api/mail/templates/${gone}`, anna, { method: "DELETE" })).status, 200);
    await sendToTeam(first, anna);
    const withKept = await templateNames(first, anna);
    await first.close();

    const second = await run(dataDir);
    assert.equal(second.kept?.restored, true);
    assert.deepEqual(await templateNames(second, anna), withKept, "the token of the last run still counts");
    const next = (await call(second, "/api/mail/templates", anna, { json: { name: "Next", subject: "Hi" } })).json
      .id as number;
    assert.ok(next > gone, "a new record takes an id the last run never handed out");
    const team = await signIn(second, TEAM);
    const arrived = (await call(second, "/api/mail/messages?folder=INBOX&page=1", team)).json.messages[0];
    assert.equal(arrived.subject, "Kept over runs");
    const message = (await call(second, `/api/mail/message/${arrived.uid}?folder=INBOX&safe=1`, team)).json;
    assert.deepEqual(
      [...Buffer.from(await (await fetch(message.attachments[0].url)).arrayBuffer())],
      [0, 1, 2, 250, 255],
    );
    await second.close();

    const fresh = await run(dataDir, true);
    assert.equal(fresh.kept?.restored, false);
    assert.equal((await call(fresh, "/api/mail/templates", anna)).status, 401);
    assert.deepEqual(await templateNames(fresh, await signIn(fresh, ANNA)), samples);
    await fresh.close();
  });

  it("writes what a request changed a moment later, without waiting for the end of the run", async () => {
    const dataDir = newDataDir();
    const service = await run(dataDir);
    const anna = await signIn(service, ANNA);
    await call(service, "/api/mail/templates", anna, { json: { name: "Written soon", subject: "Hello" } });
    const file = join(dataDir, STATE_FILE_NAME);
    const written = () => existsSync(file) && readFileSync(file, "utf8").includes("Written soon");
    for (let tries = 0; tries < 100 && !written(); tries += 1) await new Promise((resolve) => setTimeout(resolve, 50));
    assert.ok(written());
  });

  it("keeps no token and lets only its owner read the folder", async () => {
    const dataDir = newDataDir();
    const service = await run(dataDir);
    const token = await signIn(service, ANNA);
    await service.close();
    const file = join(dataDir, STATE_FILE_NAME);
    assert.equal(readFileSync(file, "utf8").includes(token), false);
    assert.equal(statSync(file).mode & 0o777, 0o600);
    assert.equal(statSync(dataDir).mode & 0o777, 0o700);
  });

  for (const [name, content] of [
    ["not JSON", "{ half"],
    ["of another format", JSON.stringify({ format: 0, state: {} })],
  ] as const) {
    it(`a file ${name} gives way to the sample data and is replaced`, async () => {
      const dataDir = newDataDir();
      mkdirSync(dataDir);
      writeFileSync(join(dataDir, STATE_FILE_NAME), content);
      const service = await run(dataDir);
      assert.equal(service.kept?.restored, false);
      assert.equal((await templateNames(service, await signIn(service, ANNA))).length > 0, true);
      await service.close();
      const next = await run(dataDir);
      assert.equal(next.kept?.restored, true);
      await next.close();
    });
  }
});
