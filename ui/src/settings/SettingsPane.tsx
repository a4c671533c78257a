import { useEffect, useLayoutEffect, useRef, type ComponentType } from "react";
import { translate, useLocale } from "../i18n";
import type { SettingsPaneProps, SettingsTab } from "../mailbox";
import type { Folder } from "../service";
import { serviceSettingsApi, type SettingsApi } from "./settings-api";
import { settingsPageOf, settingsPages } from "./settings-pages";
import { SettingsIcon } from "./SettingsIcon";
import { AdvancedSettings } from "./advanced/AdvancedSettings";
import { AutoReplySettings } from "./autoreply/AutoReplySettings";
import { BlockedSendersSettings } from "./blocked/BlockedSendersSettings";
import { ContactsSettings } from "./contacts/ContactsSettings";
import { LabelsSettings } from "./labels/LabelsSettings";
import { ProfileSettings } from "./profile/ProfileSettings";
import { RulesSettings } from "./rules/RulesSettings";
import { SecuritySettings } from "./security/SecuritySettings";
import { mayLeaveWithCodes } from "./security/unconfirmed-codes";
import { SignaturesSettings } from "./signatures/SignaturesSettings";
import { TemplatesSettings } from "./templates/TemplatesSettings";
import "../kit/pane-head.css";
import "./settings.css";

type PageProps = Required<Pick<SettingsPaneProps, "user" | "onSave" | "folders">> & {
  api: SettingsApi;
  advancedCards: readonly ComponentType[];
};

// The pages that may hold what leaving them would lose from sight: the security page with new
// recovery codes the user has not confirmed.
const leaveChecks: Partial<Record<SettingsTab, (api: SettingsApi) => boolean>> = {
  security: (api) => mayLeaveWithCodes(api.activeAccountId()),
};

const pageComponents: Record<SettingsTab, ComponentType<PageProps>> = {
  profile: ({ api, user, onSave }) => <ProfileSettings api={api} user={user} onSave={onSave} />,
  security: ({ api }) => <SecuritySettings api={api} />,
  signatures: ({ api }) => <SignaturesSettings api={api} />,
  templates: ({ api }) => <TemplatesSettings api={api} />,
  labels: ({ api }) => <LabelsSettings api={api} />,
  rules: ({ api, folders }) => <RulesSettings api={api} folders={folders} />,
  blocked: ({ api }) => <BlockedSendersSettings api={api} />,
  contacts: ({ api }) => <ContactsSettings api={api} />,
  autoreply: ({ api }) => <AutoReplySettings api={api} />,
  advanced: ({ api, user, onSave, advancedCards }) => (
    <AdvancedSettings api={api} user={user} onSave={onSave} moreCards={advancedCards} />
  ),
};

export interface SettingsPaneOwnProps extends SettingsPaneProps {
  /** The service client; tests hand in a fake. */
  api?: SettingsApi;
  /** Cards the rest of the program shows on the Advanced page, after the page's own. */
  advancedCards?: readonly ComponentType[];
}

// One empty list for every render without folders (or cards), so the pages see an unchanged tree.
const noFolders: Folder[] = [];
const noCards: readonly ComponentType[] = [];

/** The settings view: head, navigation and the column the shown page draws its cards in. */
export function SettingsPane({
  user,
  folders = noFolders,
  activeTab = "profile",
  onTabChange,
  onClose,
  onSave,
  provideLeaveCheck,
  api = serviceSettingsApi,
  advancedCards = noCards,
}: SettingsPaneOwnProps) {
  useLocale();
  const page = settingsPageOf(activeTab);
  const Page = pageComponents[page.key];
  const scrollRef = useRef<HTMLDivElement>(null);
  // The mail view owns every way out of the page (this pane's own buttons included), so it asks.
  useEffect(() => {
    if (!provideLeaveCheck) return undefined;
    const check = leaveChecks[page.key];
    provideLeaveCheck(check ? () => check(api) : null);
    return () => provideLeaveCheck(null);
  }, [provideLeaveCheck, page.key, api]);
  // Every page opens at its top, not at the offset the previous page was left at.
  useLayoutEffect(() => {
    if (scrollRef.current) scrollRef.current.scrollTop = 0;
  }, [page.key]);
  return (
    <div className="settings-pane pane-view">
      <div className="settings-head pane-head">
        <div className="settings-head__titles">
          <h2 className="settings-head__title pane-head__title">{translate(page.title)}</h2>
          <p className="settings-head__desc pane-head__desc">{translate(page.desc)}</p>
        </div>
        <div className="settings-head__actions">
          <button type="button" className="btn btn--secondary btn--sm" onClick={onClose}>
            <SettingsIcon name="arrow-uturn-left" className="icon-sm" />
            {translate("Back to mail")}
          </button>
        </div>
      </div>
      <div className="settings-body">
        <nav className="settings-nav">
          <p className="settings-nav__label">{translate("Settings")}</p>
          <div className="settings-nav__list">
            {settingsPages.map((entry) => (
              <button
                key={entry.key}
                type="button"
                className={`settings-nav__item${entry.key === page.key ? " is-active" : ""}`}
                onClick={() => onTabChange(entry.key)}
              >
                <SettingsIcon name={entry.icon} className="settings-nav__icon" />
                <span className="settings-nav__text">{translate(entry.label)}</span>
              </button>
            ))}
          </div>
        </nav>
        <div className="settings-scroll" ref={scrollRef}>
          <div className="settings-col">
            {/* Keyed by page, so every visit starts the page afresh. */}
            <Page
              key={page.key}
              api={api}
              user={user}
              onSave={onSave}
              folders={folders}
              advancedCards={advancedCards}
            />
          </div>
        </div>
      </div>
    </div>
  );
}
