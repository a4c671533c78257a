// The "Desktop notifications" card of the Advanced settings page.
import { useEffect, useState } from "react";
import { useStore } from "../../base";
import { hostEvents, listen, pendingDisposer } from "../../host";
import { translate, useLocale } from "../../i18n";
import { notificationsPrefEvent } from "../../page/page-events";
import { CardHead } from "../../kit/CardHead";
import { ToggleSwitch } from "../../kit/ToggleSwitch";
import { notificationsAccountPrefEvent } from "./notification-prefs";
import "../desktop.css";
import {
  createNotificationCard,
  isBlocked,
  isMasterOn,
  isUnavailable,
  needsPermission,
  type NotificationCardDeps,
} from "./notification-card";
import { noServiceText } from "./permission";

function useCardEffects(card: ReturnType<typeof createNotificationCard>): void {
  useEffect(() => {
    void card.refreshPermission();
    const onPref = (event: Event) =>
      card.followGlobalSwitch((event as CustomEvent<{ enabled?: unknown }>).detail?.enabled);
    const onAccounts = () => card.reloadAccounts();
    // The user may come back from the system's settings.
    const onFocus = () => {
      void card.refreshPermission();
      card.reloadAccounts();
    };
    window.addEventListener(notificationsPrefEvent, onPref);
    window.addEventListener(notificationsAccountPrefEvent, onAccounts);
    window.addEventListener("focus", onFocus);
    // A notification service started or ended while the card is open changes what it can offer.
    const stopHearingService = pendingDisposer(
      listen(hostEvents.notificationService, () => void card.refreshPermission()),
    );
    return () => {
      stopHearingService();
      window.removeEventListener(notificationsPrefEvent, onPref);
      window.removeEventListener(notificationsAccountPrefEvent, onAccounts);
      window.removeEventListener("focus", onFocus);
    };
  }, [card]);
}

export function NotificationSettingsCard({ deps }: { deps: NotificationCardDeps }) {
  useLocale();
  const [card] = useState(() => createNotificationCard(deps));
  useCardEffects(card);
  const state = useStore(card.store);
  const masterOn = isMasterOn(state);
  const blocked = isBlocked(state);
  const asking = needsPermission(state);
  const noService = isUnavailable(state);

  const masterDesc = blocked
    ? translate("Blocked by the system — allow Orvanta Mail, then turn this on.")
    : noService
      ? translate(noServiceText)
      : asking
        ? translate("Tap Allow notifications — your system will ask for permission.")
        : translate(
            "Checks every signed-in mailbox on the schedule set under “Check for new mail”, even while the window is hidden.",
          );

  return (
    <section className="set-card" data-desktop-notifications="">
      <CardHead
        title={translate("Desktop notifications")}
        desc={translate(
          "Show an OS notification when new mail arrives in any signed-in mailbox while Orvanta Mail is running — window open, hidden or in the background. Click a notification to open that message.",
        )}
      />
      <div className="set-card__body">
        <ToggleSwitch
          checked={masterOn}
          disabled={state.busy || noService}
          onChange={(event) => void card.changeMaster(event.target.checked)}
          title={translate("Notify about new mail")}
          desc={masterDesc}
        />
        {state.accounts.length > 0 ? (
          <div className="space-y-3" data-desktop-notifications-accounts="">
            <div>
              <div className="switch__title">{translate("Per-account notifications")}</div>
              <div className="switch__desc">
                {translate(
                  "Choose which signed-in mailboxes can show new-mail alerts. Turned-off accounts stay silent even when notifications are on.",
                )}
              </div>
            </div>
            {state.accounts.map((account) => {
              const named = Boolean(account.displayName) && account.displayName !== account.email;
              return (
                <ToggleSwitch
                  key={account.accountId}
                  checked={masterOn && state.accountSwitches[account.accountId] !== false}
                  disabled={state.busy || !masterOn}
                  onChange={(event) => card.changeAccount(account.accountId, event.target.checked)}
                  title={named ? String(account.displayName) : account.email}
                  desc={named ? account.email : translate("Notify for this mailbox")}
                />
              );
            })}
          </div>
        ) : null}
      </div>
      <div className="set-card__foot">
        {state.note ? (
          <p className={`set-note set-note--${state.note.tone}`}>{state.note.text}</p>
        ) : (
          <p className="set-card__hint">
            {blocked
              ? translate("After allowing in system settings, return here and turn notifications on.")
              : noService
                ? translate("The test is offered again as soon as a notification service is running.")
                : translate("Permission is requested in the app — no need to dig through system settings first.")}
          </p>
        )}
        <div className="set-card__actions set-card__actions--wrap">
          {asking ? (
            <button
              type="button"
              className="btn btn--primary btn--md"
              disabled={state.busy}
              onClick={() => void card.allow()}
            >
              {state.busy ? translate("Waiting…") : translate("Allow notifications")}
            </button>
          ) : null}
          <button
            type="button"
            className="btn btn--secondary btn--md"
            disabled={state.testing || state.busy || noService}
            onClick={() => void card.sendTest()}
          >
            {state.testing ? translate("Sending…") : translate("Send test notification")}
          </button>
        </div>
      </div>
    </section>
  );
}
