import { translate } from "../i18n";
import type { ConnectionGroup } from "./help-content";
import { HelpCopyButton } from "./HelpCopyButton";
import { HelpIcon } from "./HelpIcon";

export interface HelpConnectionCardProps {
  group: ConnectionGroup;
  copied: string;
  onCopy: (value: string, copyKey: string) => void;
  user: { email?: string } | null;
}

/** What a row shows: the signed-in address in place of the username description. */
const rowValue = (label: string, value: string, email: string | undefined): string =>
  label === "Username" && email ? email : translate(value);

export function HelpConnectionCard({ group, copied, onCopy, user }: HelpConnectionCardProps) {
  return (
    <section className="help-connection-card">
      <div className="help-connection-card__head">
        <HelpIcon
          name={group.key === "imap" ? "arrow-down-tray" : "paper-airplane"}
          className="icon-md help-connection-card__icon"
        />
        <h4 className="help-connection-card__title">{translate(group.name)}</h4>
        <span className="help-connection-card__protocol">{group.key.toUpperCase()}</span>
      </div>
      <dl className="help-settings-list">
        {group.rows.map(([label, value]) => {
          const shown = rowValue(label, value, user?.email);
          const isPassword = label === "Password";
          return (
            <div className="help-settings-row" key={label}>
              <dt className="help-settings-label">{translate(label)}</dt>
              <dd className={`help-settings-value${isPassword ? " help-settings-value--muted" : ""}`}>
                <span className="help-settings-value__text">{shown}</span>
                {!isPassword && (
                  <HelpCopyButton value={shown} copyKey={`${group.key}-${label}`} copied={copied} onCopy={onCopy} />
                )}
              </dd>
            </div>
          );
        })}
      </dl>
    </section>
  );
}
