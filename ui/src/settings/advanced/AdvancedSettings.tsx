import { useLocale } from "../../i18n";
import { AppearanceCard } from "./AppearanceCard";
import { CacheCard } from "./CacheCard";
import { ExternalMailCard, type AccountCardProps } from "./ExternalMailCard";
import { MailCheckIntervalCard } from "./MailCheckIntervalCard";
import { StorageCard } from "./StorageCard";
import "./advanced.css";

/** This device's and this mailbox's housekeeping; the desktop cards follow in the column's slot. */
export function AdvancedSettings({ api, user, onSave }: AccountCardProps) {
  useLocale();
  return (
    <>
      <AppearanceCard />
      <MailCheckIntervalCard />
      <ExternalMailCard api={api} user={user} onSave={onSave} />
      <StorageCard api={api} />
      <CacheCard api={api} />
    </>
  );
}
