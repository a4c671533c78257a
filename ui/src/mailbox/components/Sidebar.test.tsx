import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeShell, removeShell, type FakeShell } from "../../host/shell.fake";
import { serviceOrigin } from "../../page/build-settings";
import { installExternalLinks } from "../../page/external-links";
import type { AccountSummary, Folder, Quota } from "../../service";
import { withDefaultFolders } from "../presentation";
import { Sidebar, type SidebarProps } from "./Sidebar";

const account = (n: number, fields: Partial<AccountSummary> = {}): AccountSummary => ({
  email: `user${n}@x.test`,
  accountId: `a${n}`,
  active: n === 1,
  photo: "",
  name: `User ${n}`,
  unreadCount: 0,
  ...fields,
});

const accounts = (count: number) => Array.from({ length: count }, (_, i) => account(i + 1));

function props(overrides: Partial<SidebarProps> = {}): SidebarProps {
  return {
    folders: withDefaultFolders([]),
    currentFolder: "INBOX",
    onSelectFolder: vi.fn(),
    user: { email: "user1@x.test", name: "User 1" },
    quota: null,
    onOpenCleanup: vi.fn(),
    onCompose: vi.fn(),
    onOpenHelp: vi.fn(),
    onOpenSettings: vi.fn(),
    accounts: accounts(3),
    onSwitchAccount: vi.fn(),
    onRemoveAccount: vi.fn(() => Promise.resolve()),
    ...overrides,
  };
}

const railAccounts = () => [...document.querySelectorAll(".rail-account")];
const folderLabels = (section: string) =>
  [
    ...document.querySelectorAll(
      `.sidebar__section--${section} > .folder-list > li > .folder-item .folder-item__label`,
    ),
  ].map((label) => label.textContent);

describe("the account rail", () => {
  it.each([
    [9, 9, true],
    [10, 10, false],
    [12, 10, false],
  ])("with %d accounts shows %d and the add link: %s", (count, shown, add) => {
    render(<Sidebar {...props({ accounts: accounts(count) })} />);
    expect(railAccounts()).toHaveLength(shown);
    expect(document.querySelector(".rail-add")?.getAttribute("href") ?? null).toBe(
      add ? "/login?mode=mail&add=1" : null,
    );
  });

  it.each([
    [100, "99+"],
    [99, "99"],
    [0, null],
    [-4, null],
    [Number.NaN, null],
  ])("an unread count of %d shows %j", (unreadCount, badge) => {
    render(<Sidebar {...props({ accounts: [account(1, { unreadCount })] })} />);
    expect(document.querySelector(".rail-account__badge")?.textContent ?? null).toBe(badge);
  });

  it("shows the user alone, as the active account, when no account is listed", () => {
    render(<Sidebar {...props({ accounts: [], user: { email: "solo@x.test" } })} />);
    expect(railAccounts()).toHaveLength(1);
    expect(railAccounts()[0]).toHaveClass("is-active");
    expect(railAccounts()[0]).toHaveTextContent("S");
  });

  it("switches on a click on another account, not on the active one, and shows a failed switch", async () => {
    const onSwitchAccount = vi.fn(() => Promise.reject(new Error("offline")));
    render(<Sidebar {...props({ onSwitchAccount })} />);
    fireEvent.click(railAccounts()[0]!);
    expect(onSwitchAccount).not.toHaveBeenCalled();
    await act(async () => {
      fireEvent.click(railAccounts()[1]!);
    });
    expect(onSwitchAccount).toHaveBeenCalledExactlyOnceWith("user2@x.test");
    expect(screen.getByRole("alert")).toHaveTextContent("Could not switch accounts. Please try again.");
  });

  it("asks on a right-click whether to remove the account, without the web view's own menu", async () => {
    const onRemoveAccount = vi.fn(() => Promise.resolve());
    render(<Sidebar {...props({ onRemoveAccount })} />);
    const event = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
    act(() => {
      railAccounts()[0]!.dispatchEvent(event);
    });
    expect(event.defaultPrevented).toBe(true);
    const dialog = screen.getByRole("dialog");
    expect(dialog).toHaveTextContent(
      "Remove user1@x.test from this browser? Removing the active account will switch to another signed-in mailbox.",
    );
    await act(async () => {
      fireEvent.click(within(dialog).getByRole("button", { name: "Remove account" }));
    });
    expect(onRemoveAccount).toHaveBeenCalledExactlyOnceWith("user1@x.test");
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("names only the account when it is not the signed-in one, and shows a failed removal", async () => {
    render(<Sidebar {...props({ onRemoveAccount: () => Promise.reject(new Error("no")) })} />);
    fireEvent.contextMenu(railAccounts()[2]!);
    const dialog = screen.getByRole("dialog");
    expect(
      within(dialog).getByText("Remove user3@x.test from this browser?", { exact: false }).textContent!.trim(),
    ).toBe("Remove user3@x.test from this browser?");
    await act(async () => {
      fireEvent.click(within(dialog).getByRole("button", { name: "Remove account" }));
    });
    expect(screen.getByRole("alert")).toHaveTextContent("Could not remove the account. Please try again.");
  });

  it("marks the body while shown, and is absent while the user is impersonated", () => {
    const view = render(<Sidebar {...props()} />);
    expect(document.body).toHaveClass("has-account-rail");
    view.rerender(<Sidebar {...props({ user: { email: "user1@x.test", impersonator: "admin@x.test" } })} />);
    expect(document.querySelector(".account-rail")).toBeNull();
    expect(document.body).not.toHaveClass("has-account-rail");
    expect(screen.getByText("Viewing as user1@x.test")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Settings" })).toBeInTheDocument();
    view.unmount();
    expect(document.body).not.toHaveClass("has-account-rail");
  });
});

describe("the folder sections", () => {
  it("lists the system folders in role order, archive last, and spam or role-less folders as custom", () => {
    const folders = withDefaultFolders([
      { name: "Receipts" },
      { name: "Archive", role: "archive" },
      { name: "Bulk", displayName: "Bulk", role: "spam" },
    ] satisfies Folder[]);
    render(<Sidebar {...props({ folders })} />);
    expect(folderLabels("folders")).toEqual(["Inbox", "Favorites", "Junk", "Sent", "Drafts", "Trash", "Archive"]);
    // A spam folder is named by its role, like every folder with a known role.
    expect(folderLabels("custom")).toEqual(["Receipts", "Spam"]);
  });

  it("takes a missing Trash from the defaults and shows no heading without custom folders or labels", () => {
    render(<Sidebar {...props({ folders: [{ name: "INBOX", role: "inbox", unreadCount: 3 }] })} />);
    expect(folderLabels("folders")).toEqual(["Inbox", "Favorites", "Junk", "Sent", "Drafts", "Trash"]);
    expect(document.querySelectorAll(".sidebar__heading-text")).toHaveLength(0);
    expect(document.querySelector(".folder-badge")).toHaveTextContent("3");
  });

  it("collapses children by the chevron without choosing the folder, and indents by depth", () => {
    const onSelectFolder = vi.fn();
    const folders = withDefaultFolders([
      { name: "Work", children: [{ name: "Work/Clients", children: [{ name: "Work/Clients/Acme" }] }] },
    ]);
    render(<Sidebar {...props({ folders, onSelectFolder })} />);
    const acme = screen.getByText("Work/Clients/Acme").closest("button")!;
    expect(acme.style.paddingLeft).toBe("40px");
    fireEvent.click(screen.getByText("Work").closest("button")!.querySelector(".folder-item__chevron")!);
    expect(onSelectFolder).not.toHaveBeenCalled();
    expect(screen.queryByText("Work/Clients")).toBeNull();
    fireEvent.click(screen.getByText("Work"));
    expect(onSelectFolder).toHaveBeenCalledWith("Work");
  });

  it("marks a label view's entry and no entry at all while settings are shown", () => {
    const labels = [{ id: 4, name: "Urgent", color: "#f00" }];
    const view = render(<Sidebar {...props({ labels, currentFolder: "__label_4" })} />);
    expect(screen.getByText("Urgent").closest("button")).toHaveClass("is-active");
    view.rerender(<Sidebar {...props({ labels, currentFolder: null })} />);
    expect(document.querySelectorAll(".folder-list .is-active")).toHaveLength(0);
  });
});

describe("the storage warning", () => {
  const quota = (usedPercent: number, limitBytes: number | null = 1000): Quota => ({
    usedPercent,
    limitBytes,
    usedBytes: 1,
  });

  it.each([
    [quota(69.9), null, null],
    [quota(70), "Storage is filling up", "70%"],
    [quota(90), "Storage almost full", "90%"],
    [quota(120), "Storage almost full", "100%"],
    [quota(95, null), null, null],
  ])("%j", (q, title, width) => {
    render(<Sidebar {...props({ quota: q })} />);
    expect(document.querySelector(".storage-warning__title")?.textContent ?? null).toBe(title);
    expect(
      (document.querySelector(".storage-warning .quota-meter__fill") as HTMLElement | null)?.style.width ?? null,
    ).toBe(width);
  });

  it("names the percentage as the service sent it and opens the clean-up", () => {
    const onOpenCleanup = vi.fn();
    render(<Sidebar {...props({ quota: quota(91.25), onOpenCleanup })} />);
    expect(screen.getByText(/91\.25% of your storage is used/)).toBeInTheDocument();
    expect(document.querySelector(".quota-meter__fill")).toHaveClass("is-critical");
    fireEvent.click(screen.getByRole("button", { name: "More" }));
    expect(onOpenCleanup).toHaveBeenCalledTimes(1);
  });
});

describe("logging out", () => {
  it.each([
    [3, "All 3 signed-in mailboxes will be signed out on this device."],
    [1, "You will be signed out on this device and will need your password to get back in."],
  ])("with %d accounts asks first, then tells the root", (count, text) => {
    const logout = vi.fn();
    window.addEventListener("orvanta:logout", logout);
    render(<Sidebar {...props({ accounts: accounts(count) })} />);
    fireEvent.click(screen.getByRole("button", { name: "Log out all accounts" }));
    expect(screen.getByRole("dialog")).toHaveTextContent(text);
    fireEvent.click(screen.getByRole("button", { name: "Log out" }));
    expect(logout).toHaveBeenCalledTimes(1);
    window.removeEventListener("orvanta:logout", logout);
  });
});

describe("the service's own pages", () => {
  let fake: FakeShell;
  beforeAll(() => installExternalLinks());
  beforeEach(() => {
    fake = installFakeShell();
  });
  afterEach(() => removeShell());

  it.each([
    ["the exit from impersonation", { email: "a@x.test", impersonator: "admin" }, "Exit", "/impersonation/exit"],
    ["the admin panel", { email: "a@x.test", adminPortalAvailable: true }, "Admin panel", "/admin/from-webmail"],
  ])("open %s on the service's origin in the system browser, once", (_case, user, text, path) => {
    render(<Sidebar {...props({ user })} />);
    const link = screen.getByText(text).closest("a")!;
    expect(link.getAttribute("href")).toBe(`${serviceOrigin}${path}`);
    const event = new MouseEvent("click", { bubbles: true, cancelable: true, button: 0 });
    link.dispatchEvent(event);
    expect(event.defaultPrevented).toBe(true);
    expect(fake.argsOf("opener.open_url")).toEqual([{ url: `${serviceOrigin}${path}` }]);
  });
});
