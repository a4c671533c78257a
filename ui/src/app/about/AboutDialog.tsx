import { useRef } from "react";
import { translate, useLocale } from "../../i18n";
import { appVersion, serviceOrigin } from "../../page/build-settings";
import { BrandLogotype } from "../../kit/BrandLogotype";
import { useDialogKeyboard } from "../../kit/use-dialog-keyboard";

export interface AboutDialogProps {
  open: boolean;
  onClose: () => void;
  version?: string;
  /** Opens a URL; without it links open in a new window with no opener and no referrer. */
  onOpenLink?: (url: string) => void;
}

// Website and Support both lead to the mail service's own site.
const linkTarget = `${serviceOrigin}/`;

export function AboutDialog({ open, onClose, version = appVersion, onOpenLink }: AboutDialogProps) {
  const closeRef = useRef<HTMLButtonElement>(null);
  useLocale();
  useDialogKeyboard(open, onClose, closeRef, [onClose]);
  if (!open) return null;

  const openLink = () => {
    if (onOpenLink) onOpenLink(linkTarget);
    else window.open(linkTarget, "_blank", "noopener,noreferrer");
  };

  return (
    <div className="about-modal" role="dialog" aria-modal="true" aria-labelledby="about-dialog-title">
      <div className="modal-backdrop" onClick={onClose} />
      <div className="about-dialog">
        <button
          ref={closeRef}
          type="button"
          className="about-dialog__close"
          aria-label={translate("Close")}
          onClick={onClose}
        >
          <svg width="12" height="12" viewBox="0 0 12 12" fill="none" aria-hidden="true">
            <path d="M2.5 2.5l7 7M9.5 2.5l-7 7" stroke="currentColor" strokeWidth="1.4" strokeLinecap="round" />
          </svg>
        </button>
        <div className="about-dialog__hero">
          <span className="about-dialog__icon-wrap">
            <img
              className="about-dialog__icon"
              src="/img/app-icon.png"
              width={72}
              height={72}
              alt=""
              draggable={false}
            />
          </span>
          <BrandLogotype className="about-dialog__logotype" />
          <h2 className="visually-hidden" id="about-dialog-title">
            Orvanta Mail
          </h2>
          <span className="about-dialog__version">{translate("Version {version}", { version })}</span>
          <p className="about-dialog__tagline">
            {translate("Company mailboxes on your domain — elegant, reliable, yours.")}
          </p>
        </div>
        <div className="about-dialog__links">
          <button type="button" className="about-dialog__link" onClick={openLink}>
            {translate("Website")}
          </button>
          <span className="about-dialog__dot" aria-hidden="true" />
          <button type="button" className="about-dialog__link" onClick={openLink}>
            {translate("Support")}
          </button>
        </div>
        {/* A name and a mark, the same in every language. */}
        <p className="about-dialog__foot">© Orvanta</p>
      </div>
    </div>
  );
}
