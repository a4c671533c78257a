// The WebDriver client's failures against a stand-in driver: each says what was asked, what the
// driver answered and what that means.
import assert from "node:assert/strict";
import { createServer, type Server } from "node:http";
import { after, before, describe, it } from "node:test";
import { answerLost, pageEnded, Session, WebDriverError } from "./webdriver.ts";

interface Answer {
  status: number;
  body: string;
}

let server: Server;
let base = "";
let next: Answer = { status: 200, body: '{"value":null}' };

before(async () => {
  server = createServer((request, response) => {
    request.resume();
    request.on("end", () => response.writeHead(next.status, { "content-type": "application/json" }).end(next.body));
  });
  await new Promise<void>((listening) => server.listen(0, "127.0.0.1", listening));
  const address = server.address();
  base = `http://127.0.0.1:${typeof address === "object" && address ? address.port : 0}`;
});
after(() => server.close());

const failure = (error: string, message: string, status = 500): Answer => ({
  status,
  body: JSON.stringify({ value: { error, message } }),
});
const script = "const rows = document.querySelectorAll('.email-row');\n  rows[0].click();";

describe("Session.command failures", () => {
  const cases = [
    {
      name: "a script's answer lost on the way",
      answer: failure("unknown error", "Could not parse script result"),
      says: [
        /^POST \/execute\/async: unknown error: Could not parse script result \(the script's answer was lost/,
        /\[script: const rows = document\.querySelectorAll\('\.email-row'\); rows\[0\]\.click\(\);\]/,
      ],
      code: "unknown error",
      lost: true,
      ended: true,
    },
    {
      name: "the program gone",
      answer: failure("invalid session id", "session deleted because of page crash or hang.", 404),
      says: [
        /invalid session id: session deleted because of page crash or hang\. \(the driver lost its connection to the program/,
      ],
      code: "invalid session id",
      lost: false,
      ended: true,
    },
    {
      name: "an error WebKit explains itself",
      answer: failure("javascript error", "TypeError: undefined is not an object"),
      says: [/^POST \/execute\/async: javascript error: TypeError: undefined is not an object \[script: /],
      code: "javascript error",
      lost: false,
      ended: false,
    },
    {
      name: "an answer that is not JSON",
      answer: { status: 502, body: "<html>Bad gateway</html>" },
      says: [/^POST \/execute\/async: the driver answered 502 with what is not JSON: <html>Bad gateway<\/html>$/],
      code: undefined,
      lost: false,
      ended: false,
    },
  ];
  const lastOutput = () => "  the page's process crashed; reloading the page";
  for (const { name, answer, says, code, lost, ended } of cases) {
    it(`says so for ${name}`, async () => {
      next = answer;
      const error = await new Session(base, "session", lastOutput).executeAsync(script).then(
        () => assert.fail("the command succeeded"),
        (caught: unknown) => caught,
      );
      assert.ok(error instanceof WebDriverError);
      for (const pattern of says) assert.match(error.message, pattern);
      assert.equal(error.code, code);
      assert.equal(answerLost(error), lost);
      // Only a failure that says the page's process ended carries what the program last wrote.
      assert.equal(pageEnded(error), ended);
      assert.equal(error.message.endsWith(`the program's last output:\n${lastOutput()}`), ended);
    });
  }

  it("says so when no driver answers", async () => {
    const closed = createServer();
    await new Promise<void>((listening) => closed.listen(0, "127.0.0.1", listening));
    const address = closed.address();
    await new Promise((done) => closed.close(done));
    const port = typeof address === "object" && address ? address.port : 0;
    await assert.rejects(
      new Session(`http://127.0.0.1:${port}`, "session").url(),
      (error) =>
        error instanceof WebDriverError &&
        /^GET \/url: no answer from the driver \(.*ECONNREFUSED.*\): it ended or dropped the connection$/.test(
          error.message,
        ),
    );
  });

  it("answers the value when the driver succeeds", async () => {
    next = { status: 200, body: JSON.stringify({ value: { rows: 50 } }) };
    assert.deepEqual(await new Session(base, "session").execute("return 1"), { rows: 50 });
  });
});
