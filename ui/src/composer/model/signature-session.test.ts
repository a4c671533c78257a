import { describe, expect, it, vi } from "vitest";
import type { ComposeMode } from "../../mailbox";
import type { Signature } from "../../service";
import { scriptedApi } from "./composer-api.fake";
import { createSignatureSession } from "./signature-session";
import { signatureBlock } from "./signature-text";

const quote = '<blockquote class="email-quote">q</blockquote>';
const internal: Signature = { id: 1, name: "Team", body: "Team sig" };
const external: Signature = { id: 2, name: "Formal", body: "Formal sig" };

function setup(
  mode: ComposeMode,
  signatures: { internal?: string | null; external?: string | null } = { internal: "Team sig", external: "Formal sig" },
) {
  const element = document.createElement("div");
  const known = { ...signatures };
  const scripted = scriptedApi({
    peekSignatures: () => [internal, external],
    peekComposeSignature: ({ external: outside }: { external?: boolean }) =>
      (outside ? known.external : known.internal) ?? null,
    useTemplate: () => Promise.reject(new Error("ignored")),
  } as never);
  let subject = "";
  const run = vi.fn();
  const caretToStart = vi.fn();
  const session = createSignatureSession({
    api: scripted.api,
    mode,
    editor: { element: () => element, run, caretToStart },
    quote: mode === "new" ? "" : quote,
    subject: () => subject,
    setSubject: (text) => (subject = text),
  });
  // What the composer does whenever the current signature changes.
  const follow = (outside: boolean) => session.applySignature(session.currentSignature(outside));
  return {
    element,
    session,
    scripted,
    run,
    caretToStart,
    follow,
    known,
    subject: () => subject,
    setSubject: (text: string) => (subject = text),
  };
}

describe("the signature in the body", () => {
  it("follows the recipients while the body is untouched, and stops once the user writes", () => {
    const { element, session, follow } = setup("new");
    session.fillEditor(session.currentSignature(false));
    expect(element.innerHTML).toBe(signatureBlock("Team sig").replace(/<br\/>/g, "<br>"));
    follow(true);
    expect(element.textContent).toContain("Formal sig");
    element.insertAdjacentHTML("afterbegin", "Hello");
    follow(false);
    expect(element.textContent).toContain("Formal sig");
  });

  it("writes a reply as an empty line, the signature and the quote, with the caret at the start", () => {
    const { element, session, caretToStart } = setup("reply");
    session.fillEditor("Team sig");
    expect(element.innerHTML).toBe(
      `<div><br></div>${signatureBlock("Team sig")}<div><br></div>${quote}`.replace(/<br\/>/g, "<br>"),
    );
    expect(caretToStart).toHaveBeenCalledWith(element);
  });

  it("rewrites the signature of an untouched reply without moving the focus out of the field in use", () => {
    const { element, session, caretToStart, follow } = setup("reply");
    session.fillEditor(session.currentSignature(false));
    caretToStart.mockClear();
    const field = document.body.appendChild(document.createElement("input"));
    document.body.appendChild(element);
    field.focus();
    follow(true);
    expect(element.textContent).toContain("Formal sig");
    expect(caretToStart).not.toHaveBeenCalled();
    element.contentEditable = "true";
    element.tabIndex = 0;
    element.focus();
    follow(false);
    expect(caretToStart).toHaveBeenCalledWith(element);
    field.remove();
    element.remove();
  });

  it("leaves an untouched body in place when the signature it carries comes again", () => {
    const { element, session, follow } = setup("reply");
    session.fillEditor(session.currentSignature(false));
    const quoted = element.querySelector("blockquote");
    follow(false);
    expect(element.querySelector("blockquote")).toBe(quoted);
    follow(true);
    expect(element.querySelector("blockquote")).not.toBe(quoted);
    expect(element.textContent).toContain("Formal sig");
  });

  it("leaves an empty new message empty", () => {
    const { element, session } = setup("new", {});
    session.fillEditor(session.currentSignature(false));
    expect(element.innerHTML).toBe("");
  });

  it("takes 'No signature' in an untouched reply as the empty line and the quote", () => {
    const { element, session, follow } = setup("reply");
    session.fillEditor(session.currentSignature(false));
    session.chooseSignature(null);
    follow(false);
    expect(element.innerHTML).toBe(`<div><br></div><div><br></div>${quote}`);
  });

  it.each([
    ["'No signature' removes the block and keeps the text", null, "Hello<br><br><div><br></div>"],
    [
      "another signature replaces the block's content",
      external,
      'Hello<br><br><div class="compose-signature">-- <br>Formal sig</div><div><br></div>',
    ],
  ])("in an edited message %s", (_case, pick, expected) => {
    const { element, session, follow } = setup("forward");
    session.fillEditor("Team sig");
    element.innerHTML = element.innerHTML.replace(/^<div><br><\/div>/, "Hello").replace(quote, "");
    session.chooseSignature(pick);
    follow(false);
    expect(element.innerHTML).toBe(expected);
  });

  it("appends a picked signature after the quote of an edited reply without one", () => {
    const { element, session, follow } = setup("reply", {});
    session.fillEditor(null);
    element.insertAdjacentHTML("afterbegin", "Hi");
    session.chooseSignature(internal);
    follow(false);
    expect(element.innerHTML.endsWith(`${quote}${signatureBlock("Team sig").replace(/<br\/>/g, "<br>")}`)).toBe(true);
  });

  it("keeps the pick whatever the recipients", () => {
    const { session } = setup("new");
    session.chooseSignature(external);
    expect(session.currentSignature(false)).toBe("Formal sig");
    session.chooseSignature(null);
    expect(session.currentSignature(true)).toBeNull();
  });

  it("never signs an edited draft", () => {
    const { element, session, follow } = setup("draft");
    session.fillEditor("Team sig");
    follow(true);
    expect(element.innerHTML).toBe("");
  });

  it("brings a default only the service knew into an untouched editor", async () => {
    const { element, session, scripted, known, follow } = setup("new", {});
    session.fillEditor(session.currentSignature(false));
    const arrived = vi.fn(() => follow(false));
    session.open(arrived);
    known.internal = "Fresh sig";
    scripted.open("refreshSignatures")[0]!.resolve([internal]);
    await vi.waitFor(() => expect(arrived).toHaveBeenCalled());
    expect(element.textContent).toContain("Fresh sig");
    expect(session.store.getSnapshot().signatures).toEqual([internal]);
  });

  it("drops answers that arrive after the composer closed", async () => {
    const { session, scripted } = setup("new");
    const arrived = vi.fn();
    session.open(arrived);
    session.close();
    scripted.open("getTemplates")[0]!.resolve([{ id: 1, name: "T" }]);
    scripted.open("refreshSignatures")[0]!.resolve([]);
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(arrived).not.toHaveBeenCalled();
    expect(session.store.getSnapshot().templates).toEqual([]);
  });
});

describe("templates", () => {
  it.each([
    ["sets an empty subject", "", "Template subject"],
    ["keeps a typed subject", "Mine", "Mine"],
  ])("inserting a template with a subject %s", async (_case, typed, subject) => {
    const { session, scripted, run, setSubject, subject: current } = setup("new");
    setSubject(typed);
    session.open(() => undefined);
    const template = { id: 9, name: "T", subject: "Template subject", body: "Dear <you>" };
    scripted.open("getTemplates")[0]!.resolve([template, { id: 10, usageCount: 4 }]);
    await vi.waitFor(() => expect(session.store.getSnapshot().templates).toHaveLength(2));
    session.insertTemplate(session.store.getSnapshot().templates[0]!);
    expect(run).toHaveBeenCalledWith("insertText", "Dear <you>");
    expect(current()).toBe(subject);
    expect(session.store.getSnapshot().templates.map((entry) => entry.usageCount)).toEqual([1, 4]);
    expect(scripted.api.useTemplate).toHaveBeenCalledWith(9);
  });
});
