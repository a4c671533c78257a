// The watcher's whole configuration, read afresh for every send: the last one sent wins.
import type { AccountSession } from "../../service";
import { getAccountNotify, getNotificationsEnabled } from "../notifications/notification-prefs";

export interface WatchConfig {
  baseUrl: string;
  enabled: boolean;
  intervalSecs: number;
  accounts: { accountId: string; email: string; token: string; notify: boolean }[];
  labels: { newMessage: string; noSubject: string; summary: string };
}

export interface WatchConfigInputs {
  started: boolean;
  serviceOrigin: string;
  checkIntervalMinutes: number;
  sessions: () => AccountSession[];
  translate: (key: string) => string;
}

/** A storage failure while reading the global switch reaches the caller, before anything is sent. */
export function buildWatchConfig(inputs: WatchConfigInputs): WatchConfig {
  const enabled = inputs.started && getNotificationsEnabled();
  return {
    baseUrl: inputs.serviceOrigin,
    enabled,
    intervalSecs: inputs.checkIntervalMinutes * 60,
    accounts: inputs.started
      ? inputs.sessions().map(({ account, token }) => ({
          accountId: account.accountId,
          email: account.email,
          token,
          notify: getAccountNotify(account.accountId),
        }))
      : [],
    labels: {
      newMessage: inputs.translate("New message"),
      noSubject: inputs.translate("(no subject)"),
      // No parameter: the watcher fills in "{count}" itself.
      summary: inputs.translate("{count} new messages"),
    },
  };
}
