// The mail view's components laid out as the mail view lays them out, with a full mailbox: a nested
// folder tree, labels, three accounts and a long list with long names, for screenshots.
import { useState } from "react";
import { DesktopChrome } from "../../../ui/src/app/chrome/DesktopChrome";
import { translate } from "../../../ui/src/i18n";
import { MessageList, Sidebar, StorageCleanupDialog } from "../../../ui/src/mailbox/components";
import { withDefaultFolders } from "../../../ui/src/mailbox/presentation";
import type { MessageSummary } from "../../../ui/src/service";

const minute = 60_000;
const now = Date.now();

const folders = withDefaultFolders([
  { name: "INBOX", role: "inbox", unreadCount: 12, messageCount: 240 },
  { name: "Sent", role: "sent" },
  { name: "Drafts", role: "drafts", unreadCount: 0 },
  { name: "Junk", role: "junk", unreadCount: 3 },
  { name: "Trash", role: "trash" },
  { name: "Archive", role: "archive" },
  {
    name: "Projects",
    children: [
      {
        name: "Projects/Northwind relaunch with a very long folder name",
        unreadCount: 4,
        children: [{ name: "Projects/Northwind/Invoices", displayName: "Invoices", unreadCount: 1 }],
      },
      { name: "Projects/Hiring", displayName: "Hiring" },
    ],
  },
  { name: "Receipts", unreadCount: 128 },
  { name: "Newsletters" },
]);

const labels = [
  { id: 1, name: "Urgent", color: "#ef4444" },
  { id: 2, name: "Clients — priority follow-ups this quarter", color: "#3b82f6" },
  { id: 3, name: "Travel", color: "#22c55e" },
];

const accounts = [
  { email: "anna@orvanta-demo.test", accountId: "1", active: true, photo: "", name: "Anna Karimova", unreadCount: 12 },
  { email: "team@orvanta-demo.test", accountId: "2", active: false, photo: "", name: "Team inbox", unreadCount: 140 },
  { email: "rustam@orvanta-demo.test", accountId: "3", active: false, photo: "", name: "", unreadCount: 0 },
];

const senders = [
  { name: "Google", address: "no-reply@accounts.google.com" },
  { name: "Leyla Məmmədova", address: "leyla@orvanta-demo.test" },
  { name: "DHL Express", address: "noreply@dhl.com" },
  { name: "Bartholomew Fitzgerald-Richardson III of the Accounts Payable Department", address: "bart@finance.example" },
  { name: "", address: "support@orvanta-demo.test" },
  { name: "Temu", address: "orders@temu.com" },
  { name: "Иван Петров", address: "ivan@example.ru" },
];

const subjects = [
  "Security alert: new sign-in on Linux",
  "Quarterly report — figures for the board meeting next Thursday, with the appendix on regional sales attached",
  "Your parcel is on its way",
  "Re: Re: Fwd: invoice 2026-0042 still open after the second reminder, please check with the bank",
  "Welcome to Orvanta Mail",
  "",
  "Встреча в пятницу",
];

const messages: MessageSummary[] = Array.from({ length: 40 }, (_, index) => ({
  uid: 1000 - index,
  subject: subjects[index % subjects.length],
  from: senders[index % senders.length],
  date: new Date(now - index * index * 37 * minute).toISOString(),
  isRead: index % 3 !== 0,
  isFlagged: index % 5 === 1,
  hasAttachments: index % 4 === 1,
}));

const ignore = () => undefined;

const user = { email: "anna@orvanta-demo.test", name: "Anna Karimova", adminPortalAvailable: true };

export function MailboxGallery({ cleanup, impersonated }: { cleanup: boolean; impersonated: boolean }) {
  const [current, setCurrent] = useState("INBOX");
  const [checked, setChecked] = useState<Set<string>>(() => new Set());
  return (
    <div className="desktop-root desktop-root--mail">
      <DesktopChrome variant="mail" />
      <div className="app-shell">
        <Sidebar
          folders={folders}
          labels={labels}
          currentFolder={current}
          onSelectFolder={setCurrent}
          user={impersonated ? { ...user, impersonator: "admin@orvanta-demo.test" } : user}
          quota={{ usedBytes: 8.6 * 1024 ** 3, limitBytes: 10 * 1024 ** 3, usedPercent: 86 }}
          onOpenCleanup={ignore}
          onCompose={ignore}
          onOpenHelp={ignore}
          onOpenSettings={ignore}
          accounts={accounts}
          onSwitchAccount={ignore}
          onRemoveAccount={() => Promise.resolve()}
        />
        <MessageList
          messages={messages}
          selectedUid={998}
          onSelect={ignore}
          loading={false}
          folderName={current}
          page={1}
          totalPages={6}
          total={1234}
          unreadCount={12}
          onPageChange={ignore}
          searchQuery=""
          onSearch={ignore}
          activeFilter="all"
          onFilterChange={ignore}
          selectedUids={checked}
          onSelectedUidsChange={setChecked}
          onBulkDelete={ignore}
          onBulkMarkRead={ignore}
          onBulkMarkUnread={ignore}
          onBulkSpam={ignore}
          onBulkTrash={ignore}
          onBulkStar={ignore}
          onBulkMove={ignore}
          folders={folders}
          currentFolder={current}
          onToggleStar={ignore}
          onRefresh={ignore}
          refreshing={false}
        />
        <main className="panel panel--main" />
      </div>
      <StorageCleanupDialog
        open={cleanup}
        quota={{ usedBytes: 8.6 * 1024 ** 3, limitBytes: 10 * 1024 ** 3, usedPercent: 86 }}
        onClose={ignore}
        deps={{
          api: {
            getLargeMessages: () =>
              Promise.resolve({
                messages: [
                  {
                    uid: 1,
                    folder: "INBOX",
                    subject: "Holiday photos — the complete album from the whole trip",
                    from: "Leyla Məmmədova",
                    date: "2026-08-02T10:00:00Z",
                    size: 48_000_000,
                    hasAttachments: true,
                  },
                  {
                    uid: 7,
                    folder: "Sent",
                    subject: "Design files",
                    from: "Anna Karimova",
                    date: "2026-05-14T10:00:00Z",
                    size: 21_500_000,
                    hasAttachments: true,
                  },
                  {
                    uid: 9,
                    folder: "Projects/Hiring",
                    subject: "",
                    from: "Recruiting",
                    date: "2025-11-30T10:00:00Z",
                    size: 9_800_000,
                  },
                ],
              }),
            deleteMessages: () => Promise.resolve(),
          },
          log: console,
          translate,
        }}
      />
    </div>
  );
}
