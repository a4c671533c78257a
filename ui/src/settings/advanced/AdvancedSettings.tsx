import { useLocale } from "../../i18n";
import type { MailUser } from "../../mailbox";
import { AppearanceCard } from "./AppearanceCard";
import { CacheCard } from "./CacheCard";
import { ExternalMailCard } from "./ExternalMailCard";
import { MailCheckIntervalCard } from "./MailCheckIntervalCard";
import { StorageCard } from "./StorageCard";
import "./advanced.css";

/** This device's and this mailbox's housekeeping; the desktop cards follow in the column's slot. */
export function AdvancedSettings({ user, onSave }: { user: MailUser | null; onSave?: (user: MailUser) => void }) {
  useLocale();
  return (
    <>
      <AppearanceCard />
      <MailCheckIntervalCard />
      <ExternalMailCard user={user} onSave={onSave} />
      <StorageCard />
      <CacheCard />
    </>
  );
}
