import type { ComponentType } from "react";
import { useLocale } from "../../i18n";
import { AppearanceCard } from "./AppearanceCard";
import { CacheCard } from "./CacheCard";
import { ExternalMailCard, type AccountCardProps } from "./ExternalMailCard";
import { MailCheckIntervalCard } from "./MailCheckIntervalCard";
import { StorageCard } from "./StorageCard";
import "./advanced.css";

export interface AdvancedSettingsProps extends AccountCardProps {
  /** Cards of other parts of the program, shown after the page's own, in this order. */
  moreCards: readonly ComponentType[];
}

/** This device's and this mailbox's housekeeping, then the cards handed in. */
export function AdvancedSettings({ api, user, onSave, moreCards }: AdvancedSettingsProps) {
  useLocale();
  return (
    <>
      <AppearanceCard />
      <MailCheckIntervalCard />
      <ExternalMailCard api={api} user={user} onSave={onSave} />
      <StorageCard api={api} />
      <CacheCard api={api} />
      {moreCards.map((Card, index) => (
        <Card key={index} />
      ))}
    </>
  );
}
