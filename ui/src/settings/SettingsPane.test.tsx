import { fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeShell, removeShell, type FakeShell } from "../host/shell.fake";
import type { SettingsTab } from "../mailbox";
import type { SettingsApi } from "./settings-api";
import { SettingsPane, type SettingsPaneOwnProps } from "./SettingsPane";
import { fakeApi } from "./settings-api.fake";
import { holdRecoveryCodes, releaseRecoveryCodes } from "./security/unconfirmed-codes";

let shell: FakeShell;
beforeEach(() => {
  shell = installFakeShell();
});
afterEach(() => {
  removeShell();
  vi.restoreAllMocks();
});

const quietApi = () =>
  fakeApi({
    activeAccountId: () => "a",
    getTwoFactorStatus: () => new Promise(() => undefined),
    getFilters: async () => [
      {
        id: 1,
        name: "Shady",
        matchField: "subject",
        matchType: "contains",
        matchValue: "<b>win</b>",
        action: "star",
        actionValue: "",
        enabled: true,
      },
    ],
    getLabels: async () => [],
    getTemplates: async () => [],
    peekSignatures: () => [],
    peekSignatureDefaults: () => ({ internalId: null, externalId: null }),
    getSignatures: async () => [],
    getBlockedSenders: async () => [],
    getAutoReply: async () => ({}),
    getPreferences: async () => ({}),
    getQuota: async () => ({ quota: null }),
    setupTwoFactor: async () => ({
      secret: "JBSWY3DP",
      otpauthUri: "otpauth://totp/Orvanta:a?secret=JBSWY3DP",
      enrollmentToken: "t",
    }),
  });

function show(props: Partial<SettingsPaneOwnProps>, api: SettingsApi = quietApi()) {
  const handlers = { onTabChange: vi.fn(), onClose: vi.fn(), onSave: vi.fn() };
  const view = (more: Partial<SettingsPaneOwnProps>) => (
    <SettingsPane
      api={api}
      user={{ email: "anna@orvanta-demo.test", name: "Anna" }}
      {...handlers}
      {...props}
      {...more}
    />
  );
  const result = render(view({}));
  return {
    ...handlers,
    rerender: (more: Partial<SettingsPaneOwnProps>) => result.rerender(view(more)),
    unmount: result.unmount,
  };
}

const activeEntry = () => document.querySelector(".settings-nav__item.is-active")?.textContent;

describe("the settings view", () => {
  it.each([
    ["nothing", undefined, "Profile", "Profile"],
    ["a key that names no page", "nonsense", "Profile", "Profile"],
    ["the blocked page", "blocked", "Blocked senders", "Blocked"],
  ])("with %s shows the right page and marks it", (_case, tab, title, entry) => {
    show({ activeTab: tab as SettingsTab | undefined });
    expect(screen.getByRole("heading", { level: 2 })).toHaveTextContent(title);
    expect(activeEntry()).toBe(entry);
  });

  it("asks for every page in table order, the shown one included, and for leaving", () => {
    const { onTabChange, onClose } = show({ activeTab: "labels" });
    const entries = within(document.querySelector(".settings-nav__list") as HTMLElement).getAllByRole("button");
    expect(entries.map((entry) => entry.textContent)).toEqual([
      "Profile",
      "Security",
      "Signatures",
      "Templates",
      "Labels",
      "Rules",
      "Blocked",
      "Contacts",
      "Auto-reply",
      "Advanced",
    ]);
    for (const entry of entries) fireEvent.click(entry);
    expect(onTabChange.mock.calls.map(([tab]) => tab)).toEqual([
      "profile",
      "security",
      "signatures",
      "templates",
      "labels",
      "rules",
      "blocked",
      "contacts",
      "autoreply",
      "advanced",
    ]);
    fireEvent.click(screen.getByRole("button", { name: "Back to mail" }));
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it.each([
    ["templates", "e.g. Product introduction", 255],
    ["templates", "Message subject (optional)", 255],
    ["labels", "Label name", 50],
    ["signatures", "e.g. Client-facing", 100],
  ])("on the %s page the field %j takes at most %i characters, as the service does", (tab, placeholder, limit) => {
    show({ activeTab: tab as SettingsTab });
    expect((screen.getByPlaceholderText(placeholder) as HTMLInputElement).maxLength).toBe(limit);
  });

  it("opens every page at its top", () => {
    const { rerender } = show({ activeTab: "labels" });
    const column = document.querySelector(".settings-scroll")!;
    column.scrollTop = 500;
    rerender({ activeTab: "labels" });
    expect(column.scrollTop).toBe(500);
    rerender({ activeTab: "rules" });
    expect(column.scrollTop).toBe(0);
  });

  it("shows the cards handed in after the Advanced page's own, on that page only", () => {
    const First = () => <section className="set-card">first handed card</section>;
    const Second = () => <section className="set-card">second handed card</section>;
    const cardTexts = () => [...document.querySelectorAll(".settings-col > .set-card")].map((card) => card.textContent);
    const { rerender } = show({ activeTab: "advanced", advancedCards: [First, Second] });
    const texts = cardTexts();
    expect(texts).toHaveLength(7);
    expect(texts.slice(5)).toEqual(["first handed card", "second handed card"]);
    rerender({ activeTab: "profile" });
    expect(cardTexts().filter((text) => text?.includes("handed card"))).toEqual([]);
  });

  it("drops typed input when the page is left and shown again", () => {
    const { rerender } = show({ activeTab: "labels" });
    fireEvent.change(screen.getByPlaceholderText("Label name"), { target: { value: "Unsaved" } });
    rerender({ activeTab: "rules" });
    rerender({ activeTab: "labels" });
    expect(screen.getByPlaceholderText("Label name")).toHaveValue("");
  });

  it("shows a rule's match value as text, never as markup", async () => {
    show({ activeTab: "rules" });
    const row = await screen.findByText("Shady");
    const sentence = row.parentElement!.querySelector(".set-row__desc")!;
    expect(sentence.textContent).toBe("If Subject Contains “<b>win</b>” → Star ");
    expect(sentence.querySelectorAll("b")).toHaveLength(0);
  });

  it("hands the authenticator link to the system and never navigates the window", async () => {
    const api = quietApi();
    vi.mocked(api.getTwoFactorStatus).mockResolvedValue({ enabled: false, enabledAt: null, recoveryCodesRemaining: 0 });
    show({ activeTab: "security" }, api);
    fireEvent.click(await screen.findByRole("button", { name: "Set up authenticator" }));
    const link = await screen.findByRole("link", { name: "Open in authenticator app" });
    const click = new MouseEvent("click", { bubbles: true, cancelable: true, button: 0 });
    link.dispatchEvent(click);
    expect(click.defaultPrevented).toBe(true);
    expect(shell.argsOf("opener.open_url")).toEqual([{ url: "otpauth://totp/Orvanta:a?secret=JBSWY3DP" }]);
  });
});

describe("the check the pane hands the mail view", () => {
  const question =
    "Your new recovery codes are not confirmed yet. Leave anyway? They are shown again when you come back.";
  afterEach(() => releaseRecoveryCodes("a"));

  it.each([
    { name: "the active account's unconfirmed codes: shown, and leaving asks", active: "a", shown: true, asks: true },
    { name: "another account's codes: none shown, and leaving asks nothing", active: "b", shown: false, asks: false },
  ])("on the security page with $name", ({ active, shown, asks }) => {
    holdRecoveryCodes("a", ["RC11-AAAA"]);
    const confirm = vi.spyOn(window, "confirm").mockReturnValue(false);
    const api = quietApi();
    vi.mocked(api.activeAccountId).mockReturnValue(active);
    const provideLeaveCheck = vi.fn();
    show({ activeTab: "security", provideLeaveCheck }, api);
    expect(screen.queryByText("RC11-AAAA") !== null).toBe(shown);
    const check = provideLeaveCheck.mock.lastCall?.[0] as () => boolean;
    expect(check()).toBe(!asks);
    expect(confirm.mock.calls).toEqual(asks ? [[question]] : []);
  });

  it("is dropped on a page that needs none and when the pane goes", () => {
    const provideLeaveCheck = vi.fn();
    const { rerender, unmount } = show({ activeTab: "security", provideLeaveCheck });
    expect(provideLeaveCheck).toHaveBeenLastCalledWith(expect.any(Function));
    rerender({ activeTab: "labels" });
    expect(provideLeaveCheck).toHaveBeenLastCalledWith(null);
    rerender({ activeTab: "security" });
    unmount();
    expect(provideLeaveCheck).toHaveBeenLastCalledWith(null);
  });
});
