// Brand logos for well-known senders, shown instead of a looked-up picture. The marks are our own
// drawings under /img/senders/.
const logoDirectory = "/img/senders/";

const logoOf = (key: string): string => `${logoDirectory}${key}.webp`;

/** The regional brand: a post and parcel service whose mail comes from these domains only. */
const regionalBrand = "azerpost";

/** Domains that match only when equal. */
const exactSenderDomains: Readonly<Record<string, string>> = {
  "azerpost.az": regionalBrand,
  "azpost.az": regionalBrand,
  "poct.az": regionalBrand,
  "kargo.azerpost.az": regionalBrand,
  "e-poct.az": regionalBrand,
};

/** Domain families: the domain itself or any subdomain, checked in this order. */
const senderDomainFamilies: readonly (readonly [string, string])[] = [
  ["facebookmail.com", "meta"],
  ["facebook.com", "meta"],
  ["meta.com", "meta"],
  ["google.com", "google"],
];

/** A large free webmail provider: its users' names say nothing about the sender's brand. */
const freeMailDomains: readonly string[] = ["gmail.com", "googlemail.com"];

/** Searched for anywhere in the name and address (also inside a word); the first found wins. */
const senderBrandKeywords: readonly string[] = ["apple", "google", "dhl", "temu", "aliexpress", "instagram"];

function domainOf(address: string): string {
  const at = address.indexOf("@");
  if (at < 0) return address;
  const next = address.indexOf("@", at + 1);
  return address.slice(at + 1, next < 0 ? undefined : next);
}

/** The brand logo of a sender, or null; a logo means no public picture is looked up. */
export function senderLogo(name?: string | null, address?: string | null): string | null {
  const lowerAddress = (address ?? "").toLowerCase();
  const domain = domainOf(lowerAddress);
  const exact = Object.hasOwn(exactSenderDomains, domain) ? exactSenderDomains[domain] : undefined;
  if (exact) return logoOf(exact);
  for (const [family, key] of senderDomainFamilies) {
    if (domain === family || domain.endsWith(`.${family}`)) return logoOf(key);
  }
  if (freeMailDomains.includes(domain)) return null;
  const text = `${(name ?? "").toLowerCase()} ${lowerAddress}`;
  const keyword = senderBrandKeywords.find((word) => text.includes(word));
  return keyword === undefined ? null : logoOf(keyword);
}

/** Whether a picture path is one of the brand logos (drawn padded and uncropped). */
export function isSenderLogo(picture: unknown): boolean {
  return typeof picture === "string" && picture.startsWith(logoDirectory);
}
