import { translate } from "../i18n";
import { connectionSettings, mailAppSetup } from "./help-content";
import { HelpConnectionCard } from "./HelpConnectionCard";
import { HelpIcon } from "./HelpIcon";

export interface HelpClientSetupProps {
  copied: string;
  onCopy: (value: string, copyKey: string) => void;
  user: { email?: string } | null;
}

/** The mail-app topic's guide: how to connect another mail app, with copyable settings. */
export function HelpClientSetup({ copied, onCopy, user }: HelpClientSetupProps) {
  return (
    <div className="help-client-setup">
      <div className="help-client-intro">
        <h4>{translate(mailAppSetup.heading)}</h4>
        <p>{translate(mailAppSetup.intro)}</p>
      </div>
      <div className="help-connection-grid">
        {connectionSettings.map((group) => (
          <HelpConnectionCard key={group.key} group={group} copied={copied} onCopy={onCopy} user={user} />
        ))}
      </div>
      <div className="help-setup-note">
        <HelpIcon name="exclamation-triangle" className="icon-sm" />
        <p>
          <strong>{translate(mailAppSetup.noteHeading)}</strong> {translate(mailAppSetup.note)}
        </p>
      </div>
      <ol className="help-steps">
        {mailAppSetup.steps.map((step, index) => (
          <li key={step}>
            <span className="help-steps__number">{index + 1}</span>
            <span>{translate(step)}</span>
          </li>
        ))}
      </ol>
    </div>
  );
}
