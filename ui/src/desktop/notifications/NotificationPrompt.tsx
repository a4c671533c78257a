// The first-run prompt, shown once after sign-in while the global switch is on and unanswered.
import { useEffect, useState } from "react";
import { useStore } from "../../base";
import { translate, useLocale } from "../../i18n";
import type { Platform } from "../badge/platform";
import { createNotificationPrompt } from "./notification-prompt";
import { noServiceText, permissionExplanation, permissionWaitingText } from "./permission";

export function NotificationPrompt({ active, platform }: { active: boolean; platform: Platform }) {
  useLocale();
  const [prompt] = useState(() => createNotificationPrompt(translate));
  const { shown, busy, permission } = useStore(prompt.store);
  useEffect(() => {
    void prompt.activate(active);
  }, [prompt, active]);
  if (!shown) return null;

  return (
    <div className="confirm-modal" role="dialog" aria-modal="true" aria-labelledby="desktop-notify-prompt-title">
      <div className="modal-backdrop" onClick={busy ? undefined : prompt.notNow} />
      <div className="confirm-dialog">
        <div className="confirm-dialog__body">
          <h2 className="confirm-dialog__title" id="desktop-notify-prompt-title">
            {translate("Allow notifications?")}
          </h2>
          <p className="confirm-dialog__text">{permissionExplanation(platform, translate)}</p>
          <p className="confirm-dialog__text">
            {permission === "unavailable"
              ? translate(noServiceText)
              : permission === "unknown"
                ? translate("We’ll ask your system for permission.")
                : translate("You can change this later in Settings → Advanced.")}
          </p>
        </div>
        <div className="confirm-dialog__foot">
          <button type="button" className="btn btn--secondary btn--sm" disabled={busy} onClick={prompt.notNow}>
            {translate("Not now")}
          </button>
          <button
            type="button"
            className="btn btn--primary btn--sm"
            disabled={busy}
            onClick={() => void prompt.allow()}
          >
            {busy ? permissionWaitingText(platform, translate) : translate("Allow notifications")}
          </button>
        </div>
      </div>
    </div>
  );
}
