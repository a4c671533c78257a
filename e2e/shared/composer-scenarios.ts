// Writing mail in the window: a reply with its quote, formatted with the toolbar, two files
// attached, sent and found in Sent with the files; and a send the service refuses, which keeps the
// message open with the service's own text. Replies are opened with the "r" key, so these do not
// depend on the reading pane's buttons.
import assert from "node:assert/strict";
import type { AppWindow } from "./app-window.ts";
import type { MailService } from "./mail-service.ts";
import type { Scenario } from "./sign-in-scenarios.ts";
import { anna, signIn, waitForSignInScreen } from "./sign-in-scenarios.ts";

const press = (key: string) => `window.dispatchEvent(new KeyboardEvent('keydown', { key: '${key}', bubbles: true }))`;

/** Selects the editor's text `word` (in its first text node that holds it). */
const selectWord = (word: string) => `
  const editor = document.querySelector('.compose-editor');
  const walker = document.createTreeWalker(editor, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const at = node.data.indexOf(${JSON.stringify(word)});
    if (at < 0) continue;
    editor.focus();
    const range = document.createRange();
    range.setStart(node, at);
    range.setEnd(node, at + ${word.length});
    getSelection().removeAllRanges();
    getSelection().addRange(range);
    return true;
  }
  return false;`;

/** The painted colour of the editor's text `word`. */
const colorOf = (word: string) => `
  const walker = document.createTreeWalker(document.querySelector('.compose-editor'), NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (node.data.trim() === ${JSON.stringify(word)}) return getComputedStyle(node.parentElement).color;
  }
  return null;`;

/** Whether the editor kept the focus, and what is selected. */
const selectionState = `
  return { inEditor: document.activeElement === document.querySelector('.compose-editor'),
    selected: getSelection().toString() };`;

async function openFirstMessage(window: AppWindow): Promise<void> {
  await window.waitFor("return document.querySelector('.email-row') !== null");
  await window.click(".email-row");
  await window.waitFor("return document.querySelector('.reading-subject') !== null");
}

async function themeTo(window: AppWindow, theme: string): Promise<void> {
  await window.run(`document.documentElement.setAttribute('data-theme', '${theme}')`);
}

/** The service's own view of a folder, read with a fresh sign-in of the account. */
async function serviceMessage(service: MailService, role: string, subject: string) {
  const call = async (path: string, token: string, init: RequestInit = {}) =>
    (
      await fetch(`${service.origin}${path}`, {
        ...init,
        headers: { Authorization: `Bearer ${token}`, "Content-Type": "application/json" },
      })
    ).json();
  const login = await call("/api/mobile/auth/login", "", { method: "POST", body: JSON.stringify(anna) });
  const token = String(login.token ?? login.accessToken ?? "");
  const folders = (await call("/api/mail/folders", token)) as { name: string; role?: string }[];
  const folder = folders.find((entry) => entry.role === role)?.name ?? "Sent";
  const list = await call(`/api/mail/messages?folder=${encodeURIComponent(folder)}`, token);
  const row = (list.messages as { uid: number; subject: string }[]).find((entry) => entry.subject === subject);
  assert.ok(row, `"${subject}" is in ${folder}`);
  return call(`/api/mail/message/${row.uid}?folder=${encodeURIComponent(folder)}`, token);
}

export const composerScenarios: Scenario[] = [
  {
    name: "replies with the quote, formats with the toolbar, attaches two files and finds the message in Sent with them",
    async run({ window, service, screenshot }) {
      await signIn(window, anna);
      await openFirstMessage(window);
      const original = await window.run<string>("return document.querySelector('.reading-subject').textContent");
      await window.run(press("r"));
      await window.waitFor("return document.querySelector('.compose-editor blockquote.email-quote') !== null");
      const subject = await window.run<string>("return document.querySelector('.compose-subject__input').value");
      assert.equal(subject, `Re: ${original === "Untitled" ? "" : original}`);
      assert.equal(await window.run("return document.querySelector('.compose-header__title').textContent"), "Reply");

      // The caret starts above the quote: what is typed lands on the first line.
      await window.run(
        "document.querySelector('.compose-editor').focus(); document.execCommand('insertText', false, 'Thanks, this works for me.')",
      );
      assert.equal(
        await window.run("return document.querySelector('.compose-editor').firstElementChild.textContent"),
        "Thanks, this works for me.",
      );

      for (const [title, word, tag] of [
        ["Bold (Ctrl+B)", "Thanks", "B"],
        ["Italic (Ctrl+I)", "works", "I"],
        ["Underline (Ctrl+U)", "for", "U"],
        ["Strikethrough", "me", "STRIKE"],
      ] as const) {
        assert.equal(await window.run(selectWord(word)), true);
        await window.click(`.rt-toolbar .rt-btn[title="${title}"]`);
        assert.deepEqual(
          await window.run(selectionState),
          { inEditor: true, selected: word },
          `${title} keeps the selection`,
        );
        const formatted = await window.run<string[]>(
          `return [...document.querySelectorAll('.compose-editor ${tag.toLowerCase()}')].map((node) => node.textContent)`,
        );
        assert.ok(formatted.includes(word), `${title} formats "${word}": ${JSON.stringify(formatted)}`);
      }

      assert.equal(await window.run(selectWord("works")), true);
      await window.run(
        `const list = document.querySelector('.rt-select'); list.value = '7'; list.dispatchEvent(new Event('change', { bubbles: true }))`,
      );
      assert.equal(
        await window.run("return document.querySelector('.compose-editor font[size=\"7\"]')?.textContent ?? null"),
        "works",
      );
      assert.equal(
        await window.run("return document.querySelector('.rt-select').selectedOptions[0].textContent"),
        "Huge",
      );

      assert.equal(await window.run(selectWord("Thanks")), true);
      await window.click(".rt-btn--color");
      await window.type(".color-hex__input", "22c55e");
      assert.equal(await window.run("return document.querySelector('.color-hex__input').value"), "#22c55e");
      assert.equal(await window.run("return document.querySelector('.popover--color') !== null"), true);
      // The field had the focus while typing; the colour still lands on the word chosen in the editor.
      assert.equal(
        await window.run("return document.activeElement === document.querySelector('.color-hex__input')"),
        true,
      );
      assert.equal(await window.run(colorOf("Thanks")), "rgb(34, 197, 94)");
      await screenshot("composer-color-picker");
      await window.click(".scrim");

      // The prompt box is answered in the page; the commands run in the engine as the user's would.
      for (const [answer, linked] of [
        ["javascript:alert(1)", false],
        ["https://example.test/plan", true],
      ] as const) {
        assert.equal(await window.run(selectWord("this")), true);
        await window.run(`window.prompt = () => ${JSON.stringify(answer)}`);
        await window.click('.rt-toolbar .rt-btn[title="Insert link"]');
        assert.deepEqual(
          await window.run(
            "return [...document.querySelectorAll('.compose-editor a')].map((a) => [a.getAttribute('href'), a.textContent])",
          ),
          linked ? [["https://example.test/plan", "this"]] : [],
        );
      }
      assert.equal(await window.run(selectWord("Thanks")), true);
      await window.click('.rt-toolbar .rt-btn[title="Numbered list"]');
      await window.click('.rt-toolbar .rt-btn[title="Align center"]');
      assert.deepEqual(
        await window.run(
          "const item = document.querySelector('.compose-editor ol > li'); return [item?.textContent.startsWith('Thanks'), getComputedStyle(item).textAlign]",
        ),
        [true, "center"],
      );

      await window.run(`
        const chooser = document.querySelector('.compose-attach input[type=file]');
        const files = new DataTransfer();
        files.items.add(new File(['first file\\n'], 'agenda.txt', { type: 'text/plain' }));
        files.items.add(new File([new Uint8Array([0, 1, 2, 250, 251, 252])], 'bytes.bin', { type: 'application/octet-stream' }));
        chooser.files = files.files;
        chooser.dispatchEvent(new Event('change', { bubbles: true }));`);
      await window.waitFor("return document.querySelectorAll('.compose-file').length === 2");
      for (const theme of ["light", "dark"]) {
        await themeTo(window, theme);
        await screenshot(`composer-reply-${theme}`);
      }
      await themeTo(window, "light");

      await window.click(".compose-send");
      await window.waitFor("return document.querySelector('.compose') === null");
      const sent = await serviceMessage(service, "sent", subject);
      assert.deepEqual(
        (sent.attachments as { filename: string; size: number }[]).map(({ filename, size }) => [filename, size]),
        [
          ["agenda.txt", 11],
          ["bytes.bin", 6],
        ],
      );
      assert.match(String(sent.htmlBody), /<b[^>]*><font color="#22c55e">Thanks<\/font><\/b>/);
      assert.doesNotMatch(String(sent.htmlBody), /var\(--/, "no style of the page's own travels with the message");
      assert.match(String(sent.htmlBody), /email-quote/);

      await window.run(
        `[...document.querySelectorAll('.folder-item')].find((item) => item.querySelector('.folder-item__label')?.textContent === 'Sent').click()`,
      );
      await window.waitFor(
        `return [...document.querySelectorAll('.email-row__subject-text')].some((node) => node.textContent === ${JSON.stringify(subject)})`,
      );
    },
  },
  {
    name: "keeps a message the service refuses open, with the service's text",
    async run({ window, screenshot }) {
      await signIn(window, anna);
      await window.waitFor("return document.querySelector('.email-row') !== null");
      await window.run(press("c"));
      await window.waitFor("return document.querySelector('.compose-editor') !== null");
      assert.equal(
        await window.run("return document.activeElement === document.querySelector('.compose-subject__input')"),
        true,
      );
      await window.type(".recipient__input", "not an address");
      await window.type(".compose-subject__input", "Plans");
      await window.run(
        "document.querySelector('.compose-editor').focus(); document.execCommand('insertText', false, 'Kept text')",
      );
      await window.click(".compose-send");
      await window.waitFor("return document.querySelector('.compose-error') !== null");
      assert.equal(
        await window.run("return document.querySelector('.compose-error').textContent"),
        "Invalid recipient address: not an address",
      );
      assert.deepEqual(
        await window.run(
          "return [document.querySelector('.compose-subject__input').value, document.querySelector('.compose-editor').firstChild.textContent, document.querySelector('.compose-send').disabled]",
        ),
        ["Plans", "Kept text", false],
      );
      await themeTo(window, "dark");
      await screenshot("composer-send-refused-dark");
      // A program may outlive its session for a while; an open composer would go on saving drafts
      // against whatever listens on the service's port next.
      await window.click(".compose-cancel");
      await window.waitFor("return document.querySelector('.compose') === null");
    },
  },
  {
    name: "keeps a message whose session ended and offers it back after signing in again",
    async run({ window, service, screenshot }) {
      await signIn(window, anna);
      await window.waitFor("return document.querySelector('.email-row') !== null");
      await window.run(press("c"));
      await window.waitFor("return document.querySelector('.compose-editor') !== null");
      await window.type(".recipient__input", "lena@orvanta-demo.test");
      await window.type(".compose-subject__input", "Notes for Friday");
      await window.run(
        "document.querySelector('.compose-editor').focus(); document.execCommand('insertText', false, 'Half of what I meant to say')",
      );
      assert.equal(await service.revoke(anna.email), 1);
      // The send meets the revoked token, unless an automatic save met it first and the sign-in
      // screen has already replaced the composer: either way the session ends while composing.
      await window.run("document.querySelector('.compose-send')?.click()");
      await waitForSignInScreen(window);
      await signIn(window, anna);
      await window.waitFor("return document.querySelector('.compose-restore') !== null");
      await screenshot("composer-restore-offer");
      await window.click(".compose-restore .btn--primary");
      await window.waitFor("return document.querySelector('.compose-editor') !== null");
      assert.deepEqual(
        await window.run(`return [document.querySelector('.compose-header__title').textContent, document.querySelector('.recipient__input').value,
          document.querySelector('.compose-subject__input').value, document.querySelector('.compose-editor').firstChild.textContent]`),
        ["Edit Draft", "lena@orvanta-demo.test", "Notes for Friday", "Half of what I meant to say"],
      );
      assert.equal(await window.run("return document.querySelector('.compose-restore')"), null);
      await window.click(".compose-cancel");
      await window.waitFor("return document.querySelector('.compose') === null");
    },
  },
];
