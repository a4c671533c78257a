import { act, fireEvent, render, screen } from "@testing-library/react";
import type { ComponentType } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { AutoReplySettings } from "./autoreply/AutoReplySettings";
import { BlockedSendersSettings } from "./blocked/BlockedSendersSettings";
import { ContactsSettings } from "./contacts/ContactsSettings";
import { LabelsSettings } from "./labels/LabelsSettings";
import { RulesSettings } from "./rules/RulesSettings";
import { fakeApi, settle } from "./settings-api.fake";
import type { SettingsApi } from "./settings-api";
import { SignaturesSettings } from "./signatures/SignaturesSettings";
import { TemplatesSettings } from "./templates/TemplatesSettings";

beforeEach(() => {
  vi.spyOn(console, "error").mockImplementation(() => undefined);
});
afterEach(() => vi.restoreAllMocks());

/** A read that fails the first time and answers from then on. */
function failingOnce(answer: unknown) {
  let calls = 0;
  return async () => {
    calls += 1;
    if (calls === 1) throw new Error("Request failed: HTTP 500");
    return answer;
  };
}

const rules = (props: { api: SettingsApi }) => <RulesSettings {...props} folders={[]} />;

// Each page with the reads it loads from; a page that misses one of them has not loaded.
const pages: Array<[string, ComponentType<{ api: SettingsApi }>, Parameters<typeof fakeApi>[0]]> = [
  ["auto-reply", AutoReplySettings, { getAutoReply: failingOnce({ enabled: true }) }],
  ["contacts", ContactsSettings, { getContacts: failingOnce([]) }],
  ["blocked senders", BlockedSendersSettings, { getBlockedSenders: failingOnce([]) }],
  ["labels", LabelsSettings, { getLabels: failingOnce([]) }],
  ["rules", rules, { getFilters: failingOnce([]), getLabels: failingOnce([]) }],
  [
    "signatures",
    SignaturesSettings,
    {
      peekSignatures: () => [],
      peekSignatureDefaults: () => ({ internalId: null, externalId: null }),
      getSignatures: failingOnce([]),
      getPreferences: failingOnce({}),
    },
  ],
];

/** What the user could change on the page: every control but the contacts' search. */
const fields = (container: HTMLElement) => [
  ...container.querySelectorAll<HTMLInputElement>("input:not([type=search]), textarea, select, .color-swatch"),
];

describe("a page whose load failed", () => {
  it.each(pages)("%s: says so, keeps its fields shut and loads again on Try again", async (_page, Page, reads) => {
    const api = fakeApi(reads);
    const { container } = render(<Page api={api} />);
    await act(settle);

    expect(screen.getByRole("alert").textContent).toContain("Could not load these settings. Please try again.");
    for (const field of fields(container)) expect(field.disabled).toBe(true);

    fireEvent.click(screen.getByRole("button", { name: "Try again" }));
    await act(settle);

    for (const read of Object.keys(reads).filter((name) => name.startsWith("get"))) {
      expect(vi.mocked(api[read as keyof SettingsApi])).toHaveBeenCalledTimes(2);
    }
    expect(screen.queryByRole("alert")).toBeNull();
    for (const field of fields(container)) expect(field.disabled).toBe(false);
  });
});

describe("templates whose list could not be loaded", () => {
  // A new template writes over nothing stored, so its form stays open while the list is missing.
  it("say so with their own text and load the list again on Try again", async () => {
    const api = fakeApi({ getTemplates: failingOnce([{ id: 1, name: "Welcome" }]) });
    render(<TemplatesSettings api={api} />);
    await act(settle);
    expect(screen.getByRole("alert").textContent).toContain("Could not load templates. Please try again.");
    fireEvent.click(screen.getByRole("button", { name: "Try again" }));
    await act(settle);
    expect(api.getTemplates).toHaveBeenCalledTimes(2);
    expect(screen.queryByRole("alert")).toBeNull();
    expect(screen.getByText("Welcome")).toBeTruthy();
  });
});

describe("a failed contact search", () => {
  it("says the search failed, keeps Add open and searches again on Try again", async () => {
    const api = fakeApi({ getContacts: async () => [] });
    render(<ContactsSettings api={api} />);
    await act(settle);
    vi.mocked(api.getContacts).mockRejectedValueOnce(new Error("Request failed: HTTP 500"));
    fireEvent.change(screen.getByPlaceholderText("Search contacts"), { target: { value: "ann" } });
    await act(settle);

    expect(screen.getByRole("alert").textContent).toContain("Could not search your contacts.");
    expect(screen.queryByText("No contacts yet")).toBeNull();
    expect((screen.getByRole("button", { name: "Add contact" }) as HTMLButtonElement).disabled).toBe(false);

    fireEvent.click(screen.getByRole("button", { name: "Try again" }));
    await act(settle);
    expect(api.getContacts).toHaveBeenLastCalledWith("ann");
    expect(screen.queryByRole("alert")).toBeNull();
    expect(screen.getByText("No contacts yet")).toBeTruthy();
  });
});
