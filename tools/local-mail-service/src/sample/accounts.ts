import { createHash } from "node:crypto";
import { hashPassword } from "../auth/secrets.ts";
import type { MailboxSeed } from "../store/mailbox.ts";
import type { FolderDef, Preferences, Profile } from "../store/types.ts";
import { SERVICE_ORIGIN_MARK } from "../store/views.ts";
import { fileBytes } from "./files.ts";
import { DEMO_DOMAIN } from "./people.ts";

// The three demo accounts and their settings. The sign-ins are documented in the README; they
// exist only in this local stand-in.

export const DEMO_PASSWORDS = {
  anna: "anna-demo-pass",
  rustam: "rustam-demo-pass",
  team: "team-demo-pass",
} as const;

/** Base32 TOTP secret of the two-factor demo account (shown in the README for authenticator apps). */
export const RUSTAM_TOTP_SECRET = "KRUGKIDROVUWG2ZAMJZG653OEBTG66BA";
export const RUSTAM_RECOVERY_CODES = [
  "7KQ4-M2XP",
  "R9TD-5HWA",
  "C3VN-8LQE",
  "P6ZB-4KTU",
  "H2MW-9RFC",
  "X5JD-3NPA",
  "L8EQ-6VGS",
  "T4YC-2BMK",
  "W7NF-5HZR",
  "D9UK-8QLT",
];

const GIB = 1024 ** 3;

export function accountIdOf(email: string): string {
  return "acc_" + createHash("sha256").update(email).digest("hex").slice(0, 16);
}

const folder = (name: string, role: string | null = null): FolderDef => ({
  name,
  displayName: name === "INBOX" ? "Inbox" : (name.split("/").pop() ?? name),
  role,
});

function preferences(overrides: Partial<Preferences>): Preferences {
  return {
    theme: "system",
    timezone: "Europe/Berlin",
    notificationsEnabled: true,
    readReceipts: false,
    autoAdvance: true,
    confirmBeforeDelete: true,
    showSnippets: true,
    pageSize: 25,
    warnExternalEmail: true,
    defaultInternalSignatureId: null,
    defaultExternalSignatureId: null,
    ...overrides,
  };
}

function profile(overrides: Partial<Profile>): Profile {
  return {
    name: "",
    signature: "",
    photo: "",
    recoveryEmail: "",
    roles: ["user"],
    isAdmin: false,
    isSuperadmin: false,
    adminPortalAvailable: false,
    impersonator: null,
    ...overrides,
  };
}

const noTwoFactor = () => ({ enabled: false, secret: "", enabledAt: null, recoveryCodes: [], enrollment: null });
const noAutoReply = () => ({ enabled: false, subject: "", body: "", startDate: "", endDate: "", contactsOnly: false });

/** Mailbox settings without messages; `createdAt` texts are relative to the anchor time. */
export function accountSeeds(anchorMs: number): MailboxSeed[] {
  const daysAgo = (d: number) => new Date(anchorMs - d * 86_400_000).toISOString();
  const day = (d: number) => daysAgo(-d).slice(0, 10);
  const anna = `anna@${DEMO_DOMAIN}`;
  const rustam = `rustam@${DEMO_DOMAIN}`;
  const team = `team@${DEMO_DOMAIN}`;
  const annaPhoto =
    "data:image/png;base64," + fileBytes({ kind: "png", seed: 3, width: 64, height: 64 }).toString("base64");

  return [
    {
      account: { accountId: accountIdOf(anna), email: anna, displayName: "Anna Lindqvist" },
      password: hashPassword(DEMO_PASSWORDS.anna),
      twoFactor: noTwoFactor(),
      profile: profile({
        name: "Anna Lindqvist",
        signature: "<p>Anna Lindqvist<br>Product Manager · Orvanta Demo</p>",
        photo: annaPhoto,
        recoveryEmail: "anna.private@mailbox.example",
      }),
      preferences: preferences({ theme: "light", defaultInternalSignatureId: 1, defaultExternalSignatureId: 2 }),
      folders: [
        folder("INBOX", "inbox"),
        folder("Sent", "sent"),
        folder("Drafts", "drafts"),
        folder("Junk", "junk"),
        folder("Trash", "trash"),
        folder("Archive", "archive"),
        folder("Projects"),
        folder("Projects/Website relaunch"),
        folder("Projects/Website relaunch/Assets"),
        folder("Projects/2024 Q1"),
        folder("Receipts"),
        folder("Newsletters"),
      ],
      quota: { limitBytes: 5 * GIB, baselineBytes: 0 },
      labels: [
        { id: 1, name: "Important", color: "#E5484D" },
        { id: 2, name: "Finance", color: "#0485F7" },
        { id: 3, name: "Travel", color: "#30A46C" },
        { id: 4, name: "Follow up", color: "#F5A524" },
      ],
      signatures: [
        { id: 1, name: "Work", body: "Best regards,\nAnna Lindqvist\nProduct Manager · Orvanta Demo", isDefault: true },
        { id: 2, name: "External", body: "Kind regards,\nAnna Lindqvist\norvanta-demo.test", isDefault: false },
        { id: 3, name: "Empty", body: "", isDefault: false },
      ],
      templates: [
        {
          id: 1,
          name: "Meeting follow-up",
          subject: "Follow-up: our meeting",
          body: "Thanks for your time today. As discussed:\n- …",
          category: "follow-up",
          usageCount: 4,
        },
        {
          id: 2,
          name: "Product introduction",
          subject: "Introducing Orvanta Demo",
          body: "Hello,\n\nI'd like to introduce our product…",
          category: "sales",
          usageCount: 1,
        },
        {
          id: 3,
          name: "Out of office note",
          subject: "",
          body: "I'm away until Monday and will reply then.",
          category: "general",
          usageCount: 0,
        },
      ],
      filters: [
        {
          id: 1,
          name: "Invoices to Receipts",
          matchField: "subject",
          matchType: "contains",
          matchValue: "Invoice",
          action: "move",
          actionValue: "Receipts",
          enabled: true,
        },
        {
          id: 2,
          name: "Bank mail is Finance",
          matchField: "from",
          matchType: "ends_with",
          matchValue: "@harbourbank.example",
          action: "label",
          actionValue: "label:2",
          enabled: true,
        },
        {
          id: 3,
          name: "Old travel rule",
          matchField: "subject",
          matchType: "contains",
          matchValue: "booking",
          action: "label",
          actionValue: "Travel",
          enabled: false,
        },
        {
          id: 4,
          name: "Copy to assistant",
          matchField: "to",
          matchType: "equals",
          matchValue: anna,
          action: "forward",
          actionValue: "assistant@brightlane.example",
          enabled: false,
        },
      ],
      contacts: [
        { id: 1, email: `lena.fischer@${DEMO_DOMAIN}`, name: "Lena Fischer" },
        { id: 2, email: `marek.nowak@${DEMO_DOMAIN}`, name: "Marek Nowak" },
        { id: 3, email: "jonas@northwind-logistics.example", name: "Jonas Berg" },
        { id: 4, email: "clara.mendes@brightlane.example", name: "Clara Mendes" },
        { id: 5, email: "sofia@studio-rossi.example", name: "Sofia Rossi" },
        { id: 6, email: "daniel.kim@quartzcloud.example", name: "" },
        { id: 7, email: rustam, name: "Rüstəm Əliyev" },
        { id: 8, email: team, name: "Support Team" },
      ],
      blocked: [
        { id: 1, email: "promo@cheap-deals.example", reason: "spam", createdAt: daysAgo(40) },
        { id: 2, email: "noreply@lottery-winner.example", reason: "", createdAt: daysAgo(3) },
      ],
      autoReply: noAutoReply(),
    },
    {
      account: { accountId: accountIdOf(rustam), email: rustam, displayName: "Rüstəm Əliyev" },
      password: hashPassword(DEMO_PASSWORDS.rustam),
      twoFactor: {
        enabled: true,
        secret: RUSTAM_TOTP_SECRET,
        enabledAt: daysAgo(120),
        recoveryCodes: [...RUSTAM_RECOVERY_CODES],
        enrollment: null,
      },
      profile: profile({ name: "Rüstəm Əliyev", signature: "<p>Hörmətlə,<br>Rüstəm Əliyev</p>" }),
      preferences: preferences({ theme: "dark", timezone: "Asia/Baku", warnExternalEmail: false }),
      folders: [
        folder("INBOX", "inbox"),
        folder("Göndərilənlər", "sent"),
        folder("Qaralamalar", "drafts"),
        folder("Spam", "junk"),
        folder("Zibil qutusu", "trash"),
        folder("Layihələr"),
        folder("Layihələr/Bakı ofisi"),
        folder("Работа"),
        folder("Работа/Отчёты"),
      ],
      quota: { limitBytes: null, baselineBytes: 0 },
      labels: [
        { id: 1, name: "Vacib", color: "#E5484D" },
        { id: 2, name: "Ailə", color: "#8E4EC6" },
        { id: 3, name: "Отчёты", color: "#12A594" },
      ],
      signatures: [{ id: 1, name: "Əsas", body: "Hörmətlə,\nRüstəm Əliyev", isDefault: true }],
      templates: [
        {
          id: 1,
          name: "Görüş təklifi",
          subject: "Görüş vaxtı",
          body: "Salam! Bu həftə görüşə bilərikmi?",
          category: "general",
          usageCount: 2,
        },
      ],
      filters: [
        {
          id: 1,
          name: "Отчёты в папку",
          matchField: "subject",
          matchType: "contains",
          matchValue: "Отчёт",
          action: "move",
          actionValue: "Работа/Отчёты",
          enabled: true,
        },
      ],
      contacts: [
        { id: 1, email: "leyla.mammadova@xezer-tech.example", name: "Leyla Məmmədova" },
        { id: 2, email: "a.smirnova@severstroy.example", name: "Анна Смирнова" },
        { id: 3, email: anna, name: "Anna Lindqvist" },
      ],
      blocked: [],
      autoReply: noAutoReply(),
    },
    {
      account: { accountId: accountIdOf(team), email: team, displayName: "Support Team" },
      password: hashPassword(DEMO_PASSWORDS.team),
      twoFactor: noTwoFactor(),
      profile: profile({
        name: "Support Team",
        photo: `${SERVICE_ORIGIN_MARK}/files/photos/team.png`,
        recoveryEmail: `it-admin@${DEMO_DOMAIN}`,
        roles: ["user", "admin"],
        isAdmin: true,
        adminPortalAvailable: true,
      }),
      preferences: preferences({ pageSize: 50, confirmBeforeDelete: false, defaultExternalSignatureId: 1 }),
      folders: [
        folder("INBOX", "inbox"),
        folder("Sent Messages", "sent"),
        folder("Drafts", "drafts"),
        folder("Junk", "junk"),
        folder("Deleted Items", "trash"),
        folder("Archive", "archive"),
        folder("Spam", "spam"),
        folder("Support"),
        folder("Support/Tier 2"),
        folder("Support/Tier 2/Escalations"),
        folder("Billing"),
      ],
      quota: { limitBytes: 2 * GIB, baselineBytes: 0 },
      labels: ["Urgent", "Bug", "Feature request", "Billing", "Refund", "VIP", "Waiting", "Resolved", "Partner"].map(
        (name, i) => ({
          id: i + 1,
          name,
          color: ["#E5484D", "#F76B15", "#F5A524", "#30A46C", "#12A594", "#0485F7", "#8E4EC6", "#6E56CF", "#D6409F"][
            i
          ] as string,
        }),
      ),
      signatures: [
        { id: 1, name: "Support", body: "— Orvanta Demo Support\nMon–Fri, 9:00–18:00 CET", isDefault: true },
        { id: 2, name: "Escalation", body: "— Tier 2 Support, Orvanta Demo", isDefault: false },
      ],
      templates: [
        {
          id: 1,
          name: "Ticket received",
          subject: "We received your request",
          body: "Thanks for reaching out. A specialist will reply within one business day.",
          category: "support",
          usageCount: 182,
        },
        {
          id: 2,
          name: "Refund approved",
          subject: "Your refund is on its way",
          body: "Your refund was approved and will arrive in 5–7 days.",
          category: "support",
          usageCount: 37,
        },
        {
          id: 3,
          name: "Renewal offer",
          subject: "Renew with 15% off",
          body: "Your plan renews next month…",
          category: "sales",
          usageCount: 9,
        },
        {
          id: 4,
          name: "Check-in",
          subject: "Is everything working now?",
          body: "Just checking in on your ticket.",
          category: "follow-up",
          usageCount: 54,
        },
      ],
      filters: [
        {
          id: 1,
          name: "Invoices to Billing",
          matchField: "subject",
          matchType: "contains",
          matchValue: "invoice",
          action: "move",
          actionValue: "Billing",
          enabled: true,
        },
        {
          id: 2,
          name: "Urgent tickets",
          matchField: "subject",
          matchType: "starts_with",
          matchValue: "URGENT",
          action: "label",
          actionValue: "label:1",
          enabled: true,
        },
      ],
      contacts: [
        { id: 1, email: anna, name: "Anna Lindqvist" },
        { id: 2, email: "o.grant@harbourbank.example", name: "Oliver Grant" },
      ],
      blocked: [{ id: 1, email: "seo-offers@rank-fast.example", reason: "spam", createdAt: daysAgo(90) }],
      autoReply: {
        enabled: true,
        subject: "We received your message",
        body: "Thanks for contacting support. We reply within one business day.",
        startDate: day(-10),
        endDate: day(20),
        contactsOnly: false,
        // A member this client does not edit: the page must send it back unchanged.
        replyIntervalDays: 4,
      },
    },
  ];
}
