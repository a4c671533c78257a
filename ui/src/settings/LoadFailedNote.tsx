// What a page shows in place of data it could not load: the failure in the error style and a way
// to ask for it again.
import { translate } from "../i18n";

export function LoadFailedNote({
  text,
  onRetry,
  className,
}: {
  text: string;
  onRetry: () => void;
  className?: string;
}) {
  return (
    <p className={`set-note set-note--error${className ? ` ${className}` : ""}`} role="alert">
      <span>{text}</span>
      <button type="button" className="text-link" onClick={onRetry}>
        {translate("Try again")}
      </button>
    </p>
  );
}
