import { afterEach, describe, expect, it } from "vitest";
import { az } from "../i18n/dictionaries/az";
import { ru } from "../i18n/dictionaries/ru";
import { connectionSettings, helpTopics, mailHost } from "./help-content";
import { helpQuery, shownTopics } from "./help-search";

const shown = (searchText: string, chosen = "all") =>
  shownTopics(helpTopics, helpQuery(searchText), chosen).map((topic) => topic.key);

afterEach(() => document.documentElement.setAttribute("lang", "en"));

describe("the help search", () => {
  it.each([
    ["", ["getting-started", "writing", "organizing", "account", "email-apps"]],
    // A note of the organizing topic names IMAP; the mail-app topic is found by its extra words.
    ["imap", ["organizing", "email-apps"]],
    ["IMAP", ["organizing", "email-apps"]],
    ["993", ["email-apps"]],
    ["465", ["email-apps"]],
    [mailHost, ["email-apps"]],
    ["Thunderbird", ["email-apps"]],
    // Blanks around the word are trimmed; the texts hold it as "Drafts" and "draft".
    ["  Draft ", ["getting-started", "writing"]],
    // Action labels, the setup section and the connection cards are not searched.
    ["Review Blocked Senders", []],
    ["Open Compose", []],
    ["Manual setup", []],
    ["Full email address", []],
    ["zebra crossing", []],
  ])("%j shows %j", (searchText, topics) => {
    expect(shown(searchText)).toEqual(topics);
  });

  it("keeps to the chosen topic, with or without a query", () => {
    expect(shown("", "organizing")).toEqual(["organizing"]);
    expect(shown("imap", "organizing")).toEqual(["organizing"]);
    expect(shown("993", "organizing")).toEqual([]);
  });

  it("searches the texts in the interface language, and the app names stay as written", () => {
    document.documentElement.setAttribute("lang", "ru");
    expect(shown(ru["Work with drafts"]!)).toEqual(["writing"]);
    expect(shown("Navigate your mailbox")).toEqual([]);
    expect(shown("outlook")).toContain("email-apps");
    document.documentElement.setAttribute("lang", "az");
    expect(shown(az["Create an inbox rule"]!)).toEqual(["organizing"]);
  });

  // Azerbaijani pairs "i" with "İ" and "ı" with "I"; the engine's default rules pair "i" with "I".
  it.each([
    ["az", "iki mərhələli", ["account"]],
    ["az", "İKİ MƏRHƏLƏLİ", ["account"]],
    ["az", "imap", ["organizing", "email-apps"]],
    ["az", "IMAP", ["organizing", "email-apps"]],
    ["en", "two-factor", ["account"]],
    ["ru", "ДВУХФАКТОРН", ["account"]],
  ])("in %s, %j shows %j", (locale, searchText, topics) => {
    document.documentElement.setAttribute("lang", locale);
    expect(shown(searchText)).toEqual(topics);
  });
});

describe("the help content", () => {
  it("gives every topic but the mail-app one articles with steps and a note, and the actions their pages", () => {
    const articles = helpTopics.flatMap((topic) => topic.articles);
    expect(helpTopics.map((topic) => topic.articles.length)).toEqual([3, 3, 3, 3, 0]);
    expect(articles.filter((article) => article.steps.length === 0 || !article.note)).toEqual([]);
    expect(articles.filter((article) => article.actions).length).toBe(8);
    const tabs = articles
      .flatMap((article) => article.actions ?? [])
      .flatMap((action) => (action.type === "settings" ? [action.tab] : []));
    expect(tabs).toEqual([
      "signatures",
      "templates",
      "labels",
      "rules",
      "blocked",
      "security",
      "autoreply",
      "advanced",
    ]);
  });

  it("connects other mail apps to the mail service's host", () => {
    expect(connectionSettings.map((group) => [group.key, Object.fromEntries(group.rows)])).toEqual([
      [
        "imap",
        {
          Server: mailHost,
          Encryption: "SSL",
          Port: "993",
          Username: "Full email address",
          Password: "Your mailbox password",
        },
      ],
      [
        "smtp",
        {
          Server: mailHost,
          Encryption: "SSL",
          Port: "465",
          Username: "Full email address",
          Password: "Your mailbox password",
        },
      ],
    ]);
    expect(mailHost).toBe("127.0.0.1");
  });
});
