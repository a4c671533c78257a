// The mail view after sign-in, as both windows drive it: the list, a message opened by a click, the
// address and the title following, Escape back to the folder.
import assert from "node:assert/strict";
import type { Scenario } from "./sign-in-scenarios.ts";
import { anna, signIn } from "./sign-in-scenarios.ts";

const unreadInTitle = "return Number(/^\\((\\d+)\\) Inbox - /.exec(document.title)?.[1] ?? 0)";

export const mailViewScenarios: Scenario[] = [
  {
    name: "opens a message at /email/<uuid>, lowers the title's count, and Escape goes back to /inbox",
    async run({ window, screenshot }) {
      await signIn(window, anna);
      await window.waitFor("return document.querySelector('.email-row.is-unread') !== null && /Inbox - /.test(document.title)");
      const before = await window.run<number>(unreadInTitle);
      await window.click(".email-row.is-unread");
      await window.waitFor("return location.pathname.startsWith('/email/') && document.querySelector('.reading-subject') !== null");
      assert.match(await window.run<string>("return location.pathname"), /^\/email\/[0-9a-f-]{36}$/);
      assert.equal(await window.run<number>(unreadInTitle), before - 1);
      await screenshot("mail-view-open");
      await window.run("window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }))");
      await window.waitFor("return location.pathname === '/inbox' && document.querySelector('.reading-subject') === null");
      await window.reload();
      await window.waitFor("return document.querySelector('.email-row') !== null");
    },
  },
];
