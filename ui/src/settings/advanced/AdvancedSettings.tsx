import { useLocale } from "../../i18n";
import type { MailUser } from "../../mailbox";
import type { SettingsApi } from "../settings-api";
import { AppearanceCard } from "./AppearanceCard";
import { CacheCard } from "./CacheCard";
import { ExternalMailCard } from "./ExternalMailCard";
import { MailCheckIntervalCard } from "./MailCheckIntervalCard";
import { StorageCard } from "./StorageCard";
import "./advanced.css";

/** This device's and this mailbox's housekeeping; the desktop cards follow in the column's slot. */
export function AdvancedSettings({
  api,
  user,
  onSave,
}: {
  api: SettingsApi;
  user: MailUser | null;
  onSave?: (user: MailUser) => void;
}) {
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
