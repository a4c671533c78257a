import { serviceOrigin } from "../page/build-settings";
import type { GlyphName } from "../kit/glyphs";
import type { SettingsTab } from "../mailbox";

// The help center's guides: compiled in, read-only, every text in English and translated when shown.

/** An article's button: "compose" opens a new message, "settings" the settings page `tab`. */
export type HelpAction = { label: string; type: "compose" } | { label: string; type: "settings"; tab: SettingsTab };

export interface HelpArticle {
  /** Unique within its topic; with the topic's key it names the article. */
  title: string;
  body: string;
  /** Shown numbered from 1. */
  steps: readonly string[];
  note?: string;
  actions?: readonly HelpAction[];
}

export interface HelpTopic {
  key: string;
  icon: GlyphName;
  title: string;
  summary: string;
  articles: readonly HelpArticle[];
}

export const helpTopics: readonly HelpTopic[] = [
  {
    key: "getting-started",
    icon: "inbox",
    title: "Getting started",
    summary: "Learn your way around the mailbox and find the messages you need.",
    articles: [
      {
        title: "Navigate your mailbox",
        body: "Use the folders in the left sidebar to switch between Inbox, Sent, Drafts, Spam, Trash and your custom folders. Starred messages are collected under Favorites.",
        steps: [
          "Start with Inbox for received mail. Sent contains delivered messages, Drafts holds unfinished work, and Spam and Trash keep unwanted or deleted mail separate.",
          "Check the number beside a folder to see how many unread messages it contains. Select a folder once to load its newest messages in the middle column.",
          "Expand folders that show a chevron to reveal nested folders. Your colour-coded labels appear below the folder tree and open like saved views.",
          "Select a message to read it in the right pane. Use Previous and Next in the reading toolbar to move through the current list without returning to the inbox.",
        ],
        note: "Changing folders clears the current search, message selection and unread filter so the new folder opens with a clean view.",
      },
      {
        title: "Find a message",
        body: "Search from the top of the message list. You can also switch between All and Unread, refresh the current folder, or select several messages for bulk actions.",
        steps: [
          "Open the folder you want to search first. Search is limited to the current folder, so choose Sent when looking for something you sent or Spam when checking a missing message.",
          "Enter at least three characters from the sender, recipient, subject or message text. Results are returned newest first.",
          "Use the All and Unread buttons to control the normal folder list. Select Refresh when you expect new mail that has not appeared yet.",
          "Clear the search field to return to the folder list. Orvanta Mail restores the most recently loaded messages while it refreshes the folder.",
        ],
        note: "If you cannot find a message, repeat the search in another likely folder. Search does not combine Inbox, Sent, Trash and Spam into one result list.",
      },
      {
        title: "Read and act on a message",
        body: "Open a message to reply, reply to everyone, forward, move, delete, report spam, print, block the sender, apply a label or download its attachments.",
        steps: [
          "Select the sender area to inspect the full From, Reply-to, date, subject, signing and encryption details before replying to an unfamiliar message.",
          "Use Reply for the sender only, Reply all for everyone on the conversation, or Forward to start a new message with the original content quoted.",
          "Use Move to place the message in another folder, Delete to send it to Trash, and Report spam to train spam handling and move unwanted mail out of the inbox.",
          "Use the label and star controls beside the message heading to organise important mail without moving it. Labels can be removed from the same place.",
          "Preview supported image attachments, download files individually, or use Download all when a message contains several attachments.",
        ],
        note: "The More menu contains less frequent actions such as printing and blocking the sender. Blocking affects future deliveries; it does not delete the message already open.",
      },
    ],
  },
  {
    key: "writing",
    icon: "pencil-square",
    title: "Writing and sending",
    summary: "Compose messages, add files, and reuse signatures or templates.",
    articles: [
      {
        title: "Compose a message",
        body: "Select Compose email, add one or more recipients, and write your subject and message. Use Cc or Bcc when needed, format the text, attach files, then select Send.",
        steps: [
          "Select Compose email in the sidebar. You can also press C while you are in the mail view and not typing in another field.",
          "Enter the full address of each recipient. Use Cc for visible copy recipients and Bcc when recipients should not see one another.",
          "Add a clear subject, then write the message. The toolbar supports bold, italic, underline, alignment, lists, links, images and other common formatting.",
          "Select the paper-clip button to add one or more files. Review the attachment names before sending and remove any file added by mistake.",
          "Select Send once. Keep the compose pane open while sending finishes; a successful send closes it and refreshes the mailbox.",
        ],
        note: "Reply and Forward open the same compose pane with the recipients, subject and quoted message prepared for you. Review those fields before sending.",
        actions: [{ label: "Open Compose", type: "compose" }],
      },
      {
        title: "Work with drafts",
        body: "Select Save draft to keep a message for later. While you are writing, Orvanta Mail also saves the draft automatically every 30 seconds.",
        steps: [
          "Start a message and select Save draft whenever you want an immediate saved copy. You can continue editing after the save completes.",
          "Orvanta Mail also saves the current recipients, subject and message automatically every 30 seconds while the compose pane remains open.",
          "Open Drafts from the sidebar, then select a saved draft to return to the compose pane with its existing content.",
          "When the draft is sent successfully, its saved draft copy is removed. If you are not ready to send, save again before leaving the page.",
        ],
        note: "Attachments are added when the message is sent and are not part of the periodic text draft save. Recheck attached files when reopening a draft.",
      },
      {
        title: "Use signatures and templates",
        body: "Create signatures and reusable message templates in Settings. Your default signature is added to new messages, and templates can be inserted from the document button in Compose.",
        steps: [
          "Open Settings → Signatures, create a signature, and mark it as default if it should be added automatically to every new message.",
          "Create separate signatures when you need different sign-offs for departments, languages or roles. You can edit, replace or remove them later.",
          "Open Settings → Templates to save a reusable name, optional subject and message body for replies you send often.",
          "While composing, select the document button and choose a template. Its message is inserted at the cursor, so you can personalise it before sending.",
        ],
        note: "A signature is a sign-off, while a template is reusable message content. They can be used together in the same email.",
        actions: [
          { label: "Open Signatures", type: "settings", tab: "signatures" },
          { label: "Open Templates", type: "settings", tab: "templates" },
        ],
      },
    ],
  },
  {
    key: "organizing",
    icon: "tag",
    title: "Organizing mail",
    summary: "Keep the inbox tidy with stars, labels, folders and automatic rules.",
    articles: [
      {
        title: "Use stars, labels and folders",
        body: "Star important messages, create colour-coded labels in Settings, or move messages into folders. Select several messages in the list to handle them together.",
        steps: [
          "Select the star beside a message when it needs follow-up. All starred messages are available from Favorites, even when they live in different folders.",
          "Create labels in Settings → Labels, choosing a short name and colour. Apply one or more labels from the open message and remove them from the same menu.",
          "Use Move when a message belongs in a different mailbox folder. Moving changes its folder; applying a label leaves the message where it is.",
          "Select the checkboxes beside several messages to reveal bulk actions for marking read or unread, reporting spam, or moving the selection to Trash.",
        ],
        note: "Labels are Orvanta Mail organisation tools. A rule action called “label” also sets a compatible IMAP keyword, but other mail apps may display it differently.",
        actions: [{ label: "Manage Labels", type: "settings", tab: "labels" }],
      },
      {
        title: "Create an inbox rule",
        body: "Open Settings → Rules to automatically move, delete, mark, star, label or forward incoming mail when its sender, recipient, subject or body matches your conditions.",
        steps: [
          "Open Settings → Rules and select New rule. Give the rule a name that explains what it handles, such as “Invoices from supplier”.",
          "Choose what to inspect: From, To, Subject, Body or Any. Then choose how it should match, such as contains, equals, starts with or ends with.",
          "Choose the action: move, delete, mark as read, star, label or forward. Actions that need a destination also require a folder, label or forwarding address.",
          "Save and enable the rule. It is deployed to the mail server and applies to new incoming mail even when webmail is closed.",
        ],
        note: "Rules run in their displayed order. A rule that moves a message and stops processing can prevent later rules or the automatic reply from running for that message.",
        actions: [{ label: "Manage Rules", type: "settings", tab: "rules" }],
      },
      {
        title: "Block unwanted senders",
        body: "Open a message and choose Block sender from the More menu. Future mail from that address goes to Junk. You can review and unblock addresses in Settings → Blocked.",
        steps: [
          "Open a message from the address you want to block, select More, then choose Block sender and confirm the address shown.",
          "Orvanta Mail adds the address to the server-side blocked list. New messages from that exact sender are filed into Junk before custom rules or auto-replies run.",
          "Open Settings → Blocked to review the list. Select Unblock when you want new messages from an address to reach the inbox again.",
        ],
        note: "Blocking is not the same as reporting spam. Use Report spam for suspicious or unsolicited mail so spam filtering can learn from the complete message.",
        actions: [{ label: "Review Blocked Senders", type: "settings", tab: "blocked" }],
      },
    ],
  },
  {
    key: "account",
    icon: "cog",
    title: "Account and security",
    summary: "Manage your profile, mailbox protection, automatic replies and storage.",
    articles: [
      {
        title: "Protect your mailbox with 2FA",
        body: "Open Settings → Security to connect an authenticator app. Save the one-time recovery codes somewhere private in case you lose access to the app.",
        steps: [
          "Open Settings → Security and select Set up authenticator. Confirm the current mailbox password before Orvanta Mail shows the setup key.",
          "Add the account in a TOTP authenticator app by opening the provided link or entering the setup key manually.",
          "Enter the current six-digit code from the authenticator to finish enrollment. Codes are time-based, so make sure the device clock is correct.",
          "Save every recovery code in a private place before closing the dialog. Each recovery code works once and the original list is not shown again.",
        ],
        note: "Two-factor authentication protects this mailbox on both web and mobile. Disabling it or replacing recovery codes requires a current authenticator or unused recovery code.",
        actions: [{ label: "Open Security Settings", type: "settings", tab: "security" }],
      },
      {
        title: "Set an automatic reply",
        body: "Open Settings → Auto-reply to choose the subject, message and optional date range. You can limit replies to saved contacts.",
        steps: [
          "Open Settings → Auto-reply and turn on Enable auto-reply. Enter the subject and complete response that senders should receive.",
          "Set a start or end date when the reply should only run during an absence. Leave the dates empty when it should start immediately and continue until disabled.",
          "Enable Contacts only when strangers and mailing lists should not receive the response. Make sure the people who should receive it exist in Contacts.",
          "Save the settings and check for any deployment warning. The response runs on the mail server, so it continues while webmail is closed.",
        ],
        note: "Blocked senders are handled before the automatic reply. Mail moved by an earlier rule that stops processing may also receive no automatic response.",
        actions: [{ label: "Open Auto-reply Settings", type: "settings", tab: "autoreply" }],
      },
      {
        title: "Free mailbox storage",
        body: "When storage passes 70%, the sidebar shows a warning. Select More to find the largest messages and permanently delete the ones you no longer need.",
        steps: [
          "Check Settings → Advanced for the mailbox quota, used space and remaining space. The allowance is set by the platform and is read-only in webmail.",
          "When the sidebar warning appears, select More to scan all folders for the largest messages, especially messages with large attachments.",
          "Select only messages you are certain you no longer need, review the amount of space to free, then confirm permanent deletion.",
          "Wait for the folder list and quota to refresh. If the mailbox is still nearly full, repeat the cleanup with the next-largest messages.",
        ],
        note: "Storage cleanup permanently deletes selected messages. They do not go to Trash because moving mail to Trash would not free mailbox space.",
        actions: [{ label: "Open Advanced Settings", type: "settings", tab: "advanced" }],
      },
    ],
  },
  {
    key: "email-apps",
    icon: "envelope",
    title: "Email client setup",
    summary: "Use your Orvanta mailbox in Apple Mail, Outlook, Thunderbird or another email app.",
    articles: [],
  },
];

/** The mail service's host name: what other mail apps connect to. */
export const mailHost: string = new URL(serviceOrigin).hostname;

export interface ConnectionGroup {
  key: "imap" | "smtp";
  name: string;
  /** Label and value; "Username" and "Password" hold descriptions, not data. */
  rows: readonly (readonly [label: string, value: string])[];
}

const connectionRows = (port: string): ConnectionGroup["rows"] => [
  ["Server", mailHost],
  ["Encryption", "SSL"],
  ["Port", port],
  ["Username", "Full email address"],
  ["Password", "Your mailbox password"],
];

export const connectionSettings: readonly ConnectionGroup[] = [
  { key: "imap", name: "Incoming mail (IMAP)", rows: connectionRows("993") },
  { key: "smtp", name: "Outgoing mail (SMTP)", rows: connectionRows("465") },
];

/** The fixed texts of the mail-app topic's setup section, in the order they are shown. */
export const mailAppSetup = {
  heading: "Set up your mailbox in another email app",
  intro:
    "Choose Add account or Other account in your email app, then enter your full email address and mailbox password. If the app asks for manual settings, use the details below.",
  noteHeading: "Important",
  note: "Turn on authentication for the outgoing SMTP server. Use the same full email address and password as IMAP.",
  steps: [
    "Open the account settings in Apple Mail, Outlook, Thunderbird or your preferred email app.",
    "Choose to add an email account. Select Other or Manual setup if Orvanta Mail is not listed.",
    "Enter your name, full email address and mailbox password, then add the IMAP and SMTP settings shown above.",
    "Save the account. The app may test both servers before it finishes.",
  ],
} as const;

/** The topic whose guide is the setup section. */
export const mailAppTopicKey = "email-apps";

/** What the mail-app topic is found by besides its own texts; only the app names are translated. */
export const mailAppSearchWords = {
  asWritten: ["IMAP", "SMTP", mailHost, "SSL", "993", "465"],
  translated: ["Apple Mail", "Outlook", "Thunderbird"],
} as const;
