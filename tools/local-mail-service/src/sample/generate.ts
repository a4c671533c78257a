import { Mailbox } from "../store/mailbox.ts";
import { newMessage, type NewMessage } from "../store/message-factory.ts";
import type { AttachmentDef, FileRecipe, MailAddress } from "../store/types.ts";
import { accountSeeds } from "./accounts.ts";
import { invoiceBody, newsletterBody, noteBody, plainOnlyBody, replyBody, type MessageBody } from "./bodies.ts";
import { fileSize } from "./files.ts";
import { hostileSamples } from "./hostile.ts";
import { azerbaijaniTexts, englishTexts, russianTexts, supportTexts, type TextPool } from "./mail-texts.ts";
import { azerbaijaniPeople, colleagues, externalPeople, newsletterBrands, russianPeople } from "./people.ts";
import { Prng } from "./prng.ts";

// Builds the sample mailboxes: the same seed and anchor time give the same mail, uids and uuids.

export interface SampleOptions {
  seed: number;
  /** "Now" of the sample data; message dates lie in the year before it. */
  anchorMs: number;
  /** Extra generated mail in one folder of the first account, for measurements with a large folder. */
  bulk?: BulkFill;
}

export interface BulkFill {
  folder: string;
  count: number;
}

const DAY_MS = 86_400_000;

export function buildMailboxes(options: SampleOptions): Mailbox[] {
  const seeds = accountSeeds(options.anchorMs);
  const fillers = [fillAnna, fillRustam, fillTeam];
  const quotaTargets = [42.37, 0, 86.4];
  return seeds.map((seed, index) => {
    const mailbox = new Mailbox(seed);
    const writer = new SampleWriter(mailbox, new Prng(options.seed * 7919 + index + 1), options.anchorMs);
    fillers[index]?.(writer);
    if (index === 0 && options.bulk) fillBulk(writer, options.bulk);
    writer.flush();
    shareUidInMixedViews(mailbox);
    const target = quotaTargets[index] ?? 0;
    if (mailbox.quota.limitBytes !== null && target > 0) {
      mailbox.quota.baselineBytes = Math.max(
        0,
        Math.round((mailbox.quota.limitBytes * target) / 100) - mailbox.usedBytes(),
      );
    }
    return mailbox;
  });
}

/**
 * Uids count per folder, so the views that mix folders (starred, one label) can show two rows with
 * the same uid. The oldest message of the junk and of the trash folder (uid 1 in both) is starred
 * and carries the first label, so every account's mixed views always hold such a pair.
 */
function shareUidInMixedViews(mailbox: Mailbox): void {
  const pair = ["junk", "trash"].map((role) => mailbox.find(mailbox.folderByRole(role).name, 1));
  const label = mailbox.labels[0];
  for (const message of pair) {
    if (!message) continue;
    message.isFlagged = true;
    if (label && !mailbox.messageLabels.some((link) => link.uuid === message.uuid && link.labelId === label.id)) {
      mailbox.messageLabels.push({ id: mailbox.nextId("messageLabel"), labelId: label.id, uuid: message.uuid });
    }
  }
}

/** Collects messages per folder and appends them oldest first, so newer mail has higher uids. */
class SampleWriter {
  private readonly pending = new Map<string, NewMessage[]>();
  private readonly labelPicks: Array<{ message: NewMessage; labelId: number }> = [];

  constructor(
    readonly mailbox: Mailbox,
    readonly rng: Prng,
    readonly anchorMs: number,
  ) {}

  get me(): MailAddress {
    return { name: this.mailbox.profile.name, address: this.mailbox.account.email };
  }

  /** A date within the last `maxDays`, denser towards now. */
  dateWithin(maxDays: number, minDays = 0): string {
    const r = this.rng.next();
    const days = minDays + (maxDays - minDays) * r * r;
    return new Date(this.anchorMs - Math.round(days * DAY_MS) - this.rng.int(0, 3_600_000)).toISOString();
  }

  add(
    folder: string,
    from: MailAddress,
    to: MailAddress[],
    subject: string,
    body: MessageBody,
    date: string,
    extras: Partial<NewMessage> = {},
  ): NewMessage {
    const ageDays = (this.anchorMs - Date.parse(date)) / DAY_MS;
    const fromMe = from.address === this.mailbox.account.email;
    const message: NewMessage = {
      ...newMessage({ from, to, subject, html: body.html, plain: body.plain, date, uuid: this.rng.uuid() }),
      isRead: fromMe || ageDays > 4 || this.rng.chance(0.35),
      isFlagged: this.rng.chance(0.06),
      ...extras,
    };
    const list = this.pending.get(folder) ?? [];
    list.push(message);
    this.pending.set(folder, list);
    if (this.mailbox.labels.length > 0 && this.rng.chance(0.1)) {
      this.labelPicks.push({ message, labelId: this.rng.pick(this.mailbox.labels).id });
    }
    return message;
  }

  note(
    folder: string,
    from: MailAddress,
    to: MailAddress[],
    pool: TextPool,
    date: string,
    extras: Partial<NewMessage> = {},
  ): NewMessage {
    const sentences = [0, 1, 2].slice(0, this.rng.int(1, 3)).map(() => this.rng.pick(pool.sentences));
    const body = noteBody(pool.greeting(to[0]?.name ?? ""), sentences, `${pool.signOff}\n${from.name || from.address}`);
    return this.add(folder, from, to, this.rng.pick(pool.subjects), body, date, extras);
  }

  /** A conversation: messages alternate between the other person (inbox) and me (sent). */
  thread(inbox: string, sent: string, other: MailAddress, pool: TextPool, length: number, startDaysAgo: number): void {
    const subject = this.rng.pick(pool.subjects);
    const threadId = this.rng.uuid();
    const chain: Array<{ from: MailAddress; date: string; body: MessageBody }> = [];
    for (let i = 0; i < length; i += 1) {
      const mine = i % 2 === 1;
      const from = mine ? this.me : other;
      const to = mine ? [other] : [this.me];
      const date = new Date(
        this.anchorMs - startDaysAgo * DAY_MS + i * (3 * 3_600_000 + this.rng.int(0, 7_200_000)),
      ).toISOString();
      const own = noteBody(
        pool.greeting(to[0]?.name ?? ""),
        [this.rng.pick(pool.sentences)],
        from.name || from.address,
      );
      const body = chain.length > 0 ? replyBody(own, [...chain].reverse()) : own;
      this.add(mine ? sent : inbox, from, to, i === 0 ? subject : `Re: ${subject}`, body, date, {
        threadId,
        isRead: mine || i < length - 1,
      });
      chain.push({ from, date, body: own });
    }
  }

  attachment(partId: number, filename: string, contentType: string, recipe: FileRecipe): AttachmentDef {
    return { partId: String(partId), filename, contentType, size: fileSize(recipe), recipe };
  }

  image(partId: number, filename: string): AttachmentDef {
    return this.attachment(partId, filename, "image/png", {
      kind: "png",
      seed: this.rng.int(0, 7),
      width: 320,
      height: 200,
    });
  }

  pdfFile(partId: number, filename: string, title: string, padToBytes?: number): AttachmentDef {
    const recipe: FileRecipe = { kind: "pdf", title, lines: [`Generated for ${this.mailbox.account.email}`, filename] };
    if (padToBytes !== undefined) recipe.padToBytes = padToBytes;
    return this.attachment(partId, filename, "application/pdf", recipe);
  }

  draft(to: string, subject: string, text: string, date: string): void {
    const drafts = this.mailbox.folderByRole("drafts").name;
    const parsed = to.includes("@") ? [{ name: "", address: to }] : [];
    this.add(drafts, this.me, parsed, subject, noteBody("", [text], ""), date, {
      isRead: true,
      isFlagged: false,
      draft: { id: this.mailbox.nextId("draft"), toText: to, ccText: "", bccText: "" },
    });
  }

  flush(): void {
    for (const [folder, list] of this.pending) {
      list.sort((a, b) => a.date.localeCompare(b.date));
      for (const message of list) this.mailbox.append(folder, message);
    }
    for (const { message, labelId } of this.labelPicks) {
      this.mailbox.messageLabels.push({ id: this.mailbox.nextId("messageLabel"), labelId, uuid: message.uuid });
    }
    this.pending.clear();
  }
}

function fillAnna(w: SampleWriter): void {
  const { rng, me } = w;
  const people = [...colleagues, ...externalPeople];
  for (let i = 0; i < 72; i += 1) {
    const from = rng.pick(people);
    const m = w.note("INBOX", from, [me], englishTexts, w.dateWithin(365));
    if (rng.chance(0.18))
      m.attachments = [
        rng.chance(0.5) ? w.image(2, `photo-${i + 1}.png`) : w.pdfFile(2, `notes-${i + 1}.pdf`, m.subject),
      ];
    if (rng.chance(0.1)) m.cc = [rng.pick(colleagues)];
  }
  const first = colleagues[0] as MailAddress;
  w.thread("INBOX", "Sent", first, englishTexts, 6, 2);
  for (let t = 0; t < 5; t += 1)
    w.thread("INBOX", "Sent", rng.pick(people), englishTexts, rng.int(2, 3), rng.int(3, 200));
  newsletterBrands.forEach((brand, b) => {
    for (let issue = 1; issue <= 7; issue += 1) {
      const folder = issue % 3 === 0 ? "Newsletters" : "INBOX";
      w.add(
        folder,
        brand.sender,
        [me],
        `${brand.title} #${issue + b * 10}`,
        newsletterBody(brand, issue + b * 10, rng),
        w.dateWithin(330),
        { signedBy: "" },
      );
    }
  });
  for (let i = 0; i < 8; i += 1) {
    const number = `QC-2024-${String(1040 + i)}`;
    const m = w.add(
      i < 3 ? "INBOX" : "Receipts",
      { name: "Quartz Cloud Billing", address: "billing@quartzcloud.example" },
      [me],
      `Invoice ${number}`,
      invoiceBody("Quartz Cloud", number, [
        ["Team plan (10 seats)", 10, 12],
        ["Extra storage 100 GB", 1, 4.5],
        ["Support add-on", 1, 29],
      ]),
      w.dateWithin(360),
    );
    m.attachments = [w.pdfFile(2, `${number}.pdf`, `Invoice ${number}`)];
  }
  w.add(
    "INBOX",
    externalPeople[4] as MailAddress,
    [me],
    "Log excerpt",
    plainOnlyBody(
      'Here is the log you asked for:\n\n<error code="42"> at line 7 </error>\nif (a < b && b > c) { retry(); }\n\n-- Daniel',
    ),
    w.dateWithin(20),
  );
  w.add(
    "INBOX",
    externalPeople[1] as MailAddress,
    [me],
    "Plain text agenda",
    plainOnlyBody("Agenda:\n1. Intro\n2. Numbers <draft>\n3. Next steps\n\nhttps://brightlane.example/agenda"),
    w.dateWithin(60),
  );
  w.add(
    "INBOX",
    colleagues[1] as MailAddress,
    [me],
    "",
    noteBody("Hi Anna,", ["(no subject — sent from my phone)"], "Marek"),
    w.dateWithin(9),
  );
  hostileSamples.forEach((sample, i) => {
    w.add(
      "INBOX",
      { name: "Security Team", address: `alerts${i}@secure-mail-verify.example` },
      [me],
      sample.subject,
      { html: sample.html, plain: "This message contains active content." },
      w.dateWithin(12),
      { signedBy: "" },
    );
  });
  for (let i = 0; i < 14; i += 1) w.note("Sent", me, [rng.pick(people)], englishTexts, w.dateWithin(365));
  w.draft(
    "lena.fischer@orvanta-demo.test",
    "Draft: offsite ideas",
    "Some first thoughts on the offsite…",
    w.dateWithin(5),
  );
  w.draft("team-leads", "Weekly update (unfinished)", "Highlights of the week:", w.dateWithin(2));
  w.draft("", "", "Remember to ask about the budget.", w.dateWithin(30));
  for (let i = 0; i < 5; i += 1) {
    w.add(
      "Junk",
      { name: "Prize Department", address: `winner${i}@lottery-winner.example` },
      [me],
      "You have WON €1,000,000!!!",
      noteBody("Dear friend,", ["Click the link to claim your prize."], "The Team"),
      w.dateWithin(90),
      { signedBy: "", encrypted: false },
    );
  }
  for (let i = 0; i < 4; i += 1) w.note("Trash", rng.pick(people), [me], englishTexts, w.dateWithin(40));
  for (let i = 0; i < 10; i += 1) w.note("Archive", rng.pick(people), [me], englishTexts, w.dateWithin(365, 180));
  for (const folder of [
    "Projects",
    "Projects/Website relaunch",
    "Projects/Website relaunch/Assets",
    "Projects/2024 Q1",
  ]) {
    for (let i = 0; i < 3; i += 1) {
      const m = w.note(folder, rng.pick(colleagues), [me], englishTexts, w.dateWithin(300));
      if (folder.endsWith("Assets"))
        m.attachments = [w.image(2, `mockup-${i + 1}.png`), w.image(3, `mockup-${i + 1}-dark.png`)];
    }
  }
}

function fillRustam(w: SampleWriter): void {
  const { rng, me } = w;
  for (let i = 0; i < 46; i += 1) {
    const azeri = rng.chance(0.6);
    const m = w.note(
      "INBOX",
      rng.pick(azeri ? azerbaijaniPeople : russianPeople),
      [me],
      azeri ? azerbaijaniTexts : russianTexts,
      w.dateWithin(365),
    );
    if (rng.chance(0.15)) m.attachments = [w.image(2, azeri ? `şəkil-${i + 1}.png` : `фото-${i + 1}.png`)];
  }
  w.thread("INBOX", "Göndərilənlər", russianPeople[0] as MailAddress, russianTexts, 4, 6);
  w.thread("INBOX", "Göndərilənlər", azerbaijaniPeople[0] as MailAddress, azerbaijaniTexts, 3, 30);
  for (let i = 0; i < 8; i += 1) {
    const azeri = i % 2 === 0;
    w.note(
      "Göndərilənlər",
      me,
      [rng.pick(azeri ? azerbaijaniPeople : russianPeople)],
      azeri ? azerbaijaniTexts : russianTexts,
      w.dateWithin(365),
    );
  }
  w.draft("leyla.mammadova@xezer-tech.example", "Təklif", "Salam Leyla, təklifimiz belədir…", w.dateWithin(3));
  for (let i = 0; i < 2; i += 1) {
    w.add(
      "Spam",
      { name: "Быстрый кредит", address: `offer${i}@credit-now.example` },
      [me],
      "Кредит за 5 минут без справок",
      noteBody("Уважаемый клиент!", ["Только сегодня — одобрение за 5 минут."], ""),
      w.dateWithin(60),
      { signedBy: "", encrypted: false },
    );
  }
  for (let i = 0; i < 3; i += 1)
    w.note("Zibil qutusu", rng.pick(azerbaijaniPeople), [me], azerbaijaniTexts, w.dateWithin(50));
  for (const folder of ["Layihələr", "Layihələr/Bakı ofisi"]) {
    for (let i = 0; i < 3; i += 1)
      w.note(folder, rng.pick(azerbaijaniPeople), [me], azerbaijaniTexts, w.dateWithin(250));
  }
  w.note("Работа", russianPeople[1] as MailAddress, [me], russianTexts, w.dateWithin(100));
  for (let i = 0; i < 5; i += 1) {
    const m = w.add(
      "Работа/Отчёты",
      russianPeople[2] as MailAddress,
      [me],
      `Отчёт за ${["январь", "февраль", "март", "апрель", "май"][i]}`,
      noteBody("Добрый день!", ["Отчёт во вложении."], "Ольга"),
      w.dateWithin(300),
    );
    m.attachments = [
      w.attachment(2, `отчёт-${i + 1}.csv`, "text/csv", {
        kind: "text",
        text: "Показатель;Значение\nВыручка;1250000\nРасходы;830000\n",
      }),
    ];
  }
}

/** Numbered notes, spread over the year, so a bench can tell rows apart and page to any of them. */
function fillBulk(w: SampleWriter, bulk: BulkFill): void {
  if (!w.mailbox.folder(bulk.folder)) throw new Error(`${w.mailbox.account.email} has no folder ${bulk.folder}`);
  const people = [...colleagues, ...externalPeople];
  for (let i = 0; i < bulk.count; i += 1) {
    const m = w.note(bulk.folder, w.rng.pick(people), [w.me], englishTexts, w.dateWithin(365));
    m.subject = `${m.subject} (${i + 1})`;
  }
}

const CUSTOMER_FIRST = [
  "Alex",
  "Maria",
  "Chen",
  "Fatima",
  "Lukas",
  "Aisha",
  "Pedro",
  "Yuki",
  "Noah",
  "Elif",
  "Sven",
  "Amara",
];
const CUSTOMER_LAST = [
  "Weber",
  "Silva",
  "Li",
  "Haddad",
  "Novak",
  "Okafor",
  "Costa",
  "Tanaka",
  "Jensen",
  "Demir",
  "Moreau",
  "Byrne",
];
const CUSTOMER_COMPANIES = [
  "acme-tools",
  "blue-harbor",
  "nordlicht",
  "sunpeak",
  "greenfield-labs",
  "metro-legal",
  "oak-and-iron",
];

function fillTeam(w: SampleWriter): void {
  const { rng, me } = w;
  const customer = (): MailAddress => {
    const first = rng.pick(CUSTOMER_FIRST);
    const last = rng.pick(CUSTOMER_LAST);
    return {
      name: `${first} ${last}`,
      address: `${first.toLowerCase()}.${last.toLowerCase()}@${rng.pick(CUSTOMER_COMPANIES)}.example`,
    };
  };
  for (let i = 0; i < 262; i += 1) {
    const m = w.note("INBOX", customer(), [me], supportTexts, w.dateWithin(365));
    m.subject = `[#${4100 + i}] ${m.subject}`;
    if (rng.chance(0.12)) m.attachments = [w.image(2, `screenshot-${4100 + i}.png`)];
  }
  const largeFolders = [
    "INBOX",
    "INBOX",
    "INBOX",
    "Archive",
    "Support",
    "Support/Tier 2",
    "Billing",
    "INBOX",
    "Archive",
    "INBOX",
  ];
  largeFolders.forEach((folder, i) => {
    const megabytes = [24.5, 18, 12.75, 9.5, 7, 5.25, 3.5, 2.2, 1.6, 1.1][i] as number;
    const m = w.note(folder, customer(), [me], supportTexts, w.dateWithin(360, 20));
    m.subject = `Large export ${i + 1}: ${m.subject}`;
    m.attachments = [w.pdfFile(2, `export-${i + 1}.pdf`, `Export ${i + 1}`, Math.round(megabytes * 1024 * 1024))];
  });
  for (let i = 0; i < 30; i += 1) w.note("Sent Messages", me, [customer()], supportTexts, w.dateWithin(365));
  for (let t = 0; t < 4; t += 1) w.thread("INBOX", "Sent Messages", customer(), supportTexts, 3, rng.int(1, 90));
  for (let i = 0; i < 20; i += 1) w.note("Support/Tier 2", customer(), [me], supportTexts, w.dateWithin(200));
  for (let i = 0; i < 5; i += 1) w.note("Support/Tier 2/Escalations", customer(), [me], supportTexts, w.dateWithin(60));
  for (let i = 0; i < 6; i += 1) w.note("Support", customer(), [me], supportTexts, w.dateWithin(120));
  for (let i = 0; i < 15; i += 1) {
    const number = `INV-${7200 + i}`;
    const m = w.add(
      "Billing",
      customer(),
      [me],
      `Question about invoice ${number}`,
      invoiceBody("Orvanta Demo Billing", number, [
        ["Business plan", 40, 9],
        ["Onboarding", 1, 250],
      ]),
      w.dateWithin(365),
    );
    m.attachments = [w.pdfFile(2, `${number}.pdf`, `Invoice ${number}`)];
  }
  for (let i = 0; i < 20; i += 1) w.note("Archive", customer(), [me], supportTexts, w.dateWithin(365, 150));
  for (let i = 0; i < 3; i += 1) {
    w.add(
      "Spam",
      { name: "SEO Experts", address: `rank${i}@rank-fast.example` },
      [me],
      "Page one on Google in 7 days",
      noteBody("Hello,", ["We guarantee top rankings."], ""),
      w.dateWithin(80),
      { signedBy: "", encrypted: false },
    );
  }
  for (let i = 0; i < 2; i += 1) w.note("Junk", customer(), [me], supportTexts, w.dateWithin(30));
  for (let i = 0; i < 5; i += 1) w.note("Deleted Items", customer(), [me], supportTexts, w.dateWithin(45));
  w.draft(
    "alex.weber@acme-tools.example",
    "Re: [#4102] Export to CSV fails",
    "We reproduced the problem and…",
    w.dateWithin(1),
  );
  w.draft("partners", "Partner newsletter (draft)", "Dear partners,", w.dateWithin(12));
}
