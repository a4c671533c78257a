import { translate } from "../i18n";
import { HelpIcon } from "./HelpIcon";

export interface HelpCopyButtonProps {
  value: string;
  copyKey: string;
  copied: string;
  onCopy: (value: string, copyKey: string) => void;
}

export function HelpCopyButton({ value, copyKey, copied, onCopy }: HelpCopyButtonProps) {
  const isCopied = copied === copyKey;
  return (
    <button
      type="button"
      className={`help-copy${isCopied ? " is-copied" : ""}`}
      aria-label={translate("Copy {value}", { value })}
      onClick={() => onCopy(value, copyKey)}
    >
      <HelpIcon name={isCopied ? "check" : "document"} className="icon-xs" />
      <span>{translate(isCopied ? "Copied" : "Copy")}</span>
    </button>
  );
}
