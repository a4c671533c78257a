import type { MailAddress } from "../store/types.ts";

// Who writes to the sample mailboxes. Colleagues share the demo domain (internal mail); everyone
// else is external, which the reader warns about when the user asks it to.

export const DEMO_DOMAIN = "orvanta-demo.test";

const at = (name: string, address: string): MailAddress => ({ name, address });

export const colleagues: MailAddress[] = [
  at("Lena Fischer", `lena.fischer@${DEMO_DOMAIN}`),
  at("Marek Nowak", `marek.nowak@${DEMO_DOMAIN}`),
  at("Priya Raman", `priya.raman@${DEMO_DOMAIN}`),
  at("Tomás Ortega", `tomas.ortega@${DEMO_DOMAIN}`),
  at("Ines Duarte", `ines.duarte@${DEMO_DOMAIN}`),
  at("", `facilities@${DEMO_DOMAIN}`),
];

export const externalPeople: MailAddress[] = [
  at("Jonas Berg", "jonas@northwind-logistics.example"),
  at("Clara Mendes", "clara.mendes@brightlane.example"),
  at("Oliver Grant", "o.grant@harbourbank.example"),
  at("Sofia Rossi", "sofia@studio-rossi.example"),
  at("Daniel Kim", "daniel.kim@quartzcloud.example"),
  at("", "billing@quartzcloud.example"),
];

export const azerbaijaniPeople: MailAddress[] = [
  at("Leyla Məmmədova", "leyla.mammadova@xezer-tech.example"),
  at("Elvin Həsənov", "elvin@baki-dizayn.example"),
  at("Günel Quliyeva", `gunel.quliyeva@${DEMO_DOMAIN}`),
  at("Orxan Cəfərov", "orxan.jafarov@kaspi-bank.example"),
  at("Nərgiz Abbasova", "nergiz@gence-universitet.example"),
];

export const russianPeople: MailAddress[] = [
  at("Анна Смирнова", "a.smirnova@severstroy.example"),
  at("Дмитрий Волков", "volkov@techpark-kazan.example"),
  at("Ольга Кузнецова", `olga.kuznetsova@${DEMO_DOMAIN}`),
  at("Сергей Павлов", "pavlov@logist-plus.example"),
];

export interface NewsletterBrand {
  sender: MailAddress;
  title: string;
  accent: string;
}

export const newsletterBrands: NewsletterBrand[] = [
  { sender: at("Trailhead Outdoor", "news@trailhead-outdoor.example"), title: "Trailhead Weekly", accent: "#2f7d4f" },
  { sender: at("DevBrief", "digest@devbrief.example"), title: "DevBrief Digest", accent: "#4a4ae0" },
  { sender: at("City Kitchen", "hello@citykitchen.example"), title: "City Kitchen Picks", accent: "#c2410c" },
  {
    sender: at("Quartz Cloud", "updates@quartzcloud.example"),
    title: "Quartz Cloud Product Update",
    accent: "#0485f7",
  },
];
