import { currentWindow } from "../../host";
import { translate, useLocale } from "../../i18n";

// A failing window operation changes nothing on screen, so there is nothing to show.
const run = (operation: () => Promise<void>) => () => {
  operation().catch(() => undefined);
};

const ICON = { width: 10, height: 10, viewBox: "0 0 10 10", fill: "none", "aria-hidden": true } as const;
const STROKE = { stroke: "currentColor", strokeWidth: 1.2 } as const;

/** Minimize, maximize and close, drawn at the top right where the system frame had them. */
export function WindowControls() {
  useLocale();
  return (
    <div className="desktop-chrome__controls">
      <button
        type="button"
        className="desktop-chrome__btn"
        aria-label={translate("Minimize")}
        onClick={run(currentWindow.minimize)}
      >
        <svg {...ICON}>
          <path d="M1 5h8" {...STROKE} />
        </svg>
      </button>
      <button
        type="button"
        className="desktop-chrome__btn"
        aria-label={translate("Maximize")}
        onClick={run(currentWindow.toggleMaximize)}
      >
        <svg {...ICON}>
          <rect x="1.25" y="1.25" width="7.5" height="7.5" {...STROKE} />
        </svg>
      </button>
      <button
        type="button"
        className="desktop-chrome__btn desktop-chrome__btn--close"
        aria-label={translate("Close")}
        onClick={run(currentWindow.close)}
      >
        <svg {...ICON}>
          <path d="M2 2l6 6M8 2L2 8" {...STROKE} />
        </svg>
      </button>
    </div>
  );
}
