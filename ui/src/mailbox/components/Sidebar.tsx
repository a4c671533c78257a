import { useEffect, useState, type MouseEvent, type ReactNode } from "react";
import { translate } from "../../i18n";
import { ConfirmDialog } from "../../kit/ConfirmDialog";
import { serviceOrigin } from "../../page/build-settings";
import { openExternal } from "../../page/external-links";
import { logoutEvent } from "../../page/page-events";
import type { AccountSummary, Folder, Label, Quota } from "../../service";
import { activeRailAddress, initialOf, railAccountList, sidebarSections } from "../presentation";
import { AccountRail } from "./AccountRail";
import { FolderTreeItem, LabelFolderItem } from "./FolderTreeItem";
import { Glyph } from "../../kit/Glyph";
import { LanguageMenu } from "./LanguageMenu";
import { StorageWarning } from "./StorageWarning";
import { useAccountActions } from "./use-account-actions";
import { useFoldedNames } from "./use-folded-names";
import { useFoldedSidebar } from "./use-folded-sidebar";
import "./sidebar.css";

/** The user fields the sidebar reads. */
export interface SidebarUser {
  email?: string;
  name?: string;
  photo?: string;
  impersonator?: unknown;
  adminPortalAvailable?: boolean;
}

export interface SidebarProps {
  /** The folder tree, already merged with the defaults (`withDefaultFolders`). */
  folders: readonly Folder[];
  labels?: readonly Label[];
  /** The folder the list shows; null while settings or help is shown, so nothing is marked. */
  currentFolder: string | null;
  /** A folder's name, or "__label_<id>" for a label. */
  onSelectFolder: (name: string) => void;
  user: SidebarUser | null;
  quota: Quota | null;
  onOpenCleanup: () => void;
  onCompose: () => void;
  onOpenHelp: () => void;
  onOpenSettings: () => void;
  accounts?: readonly AccountSummary[];
  /** May return a promise; its failure is shown under the profile button. */
  onSwitchAccount: (email: string) => unknown;
  onRemoveAccount: (email: string) => Promise<unknown>;
  /** Asked before a way out the root carries out (adding an account); false: stay. Default: always. */
  mayLeaveView?: () => boolean;
  activeView?: "mail" | "settings" | "help";
}

/**
 * Pages of the service itself (leaving impersonation, the admin portal): they exist only on the
 * service's origin, so they open there, in the system browser; on the program's own origin they
 * would just reload the interface.
 */
function ServiceLink({ path, className, children }: { path: string; className: string; children: ReactNode }) {
  const href = `${serviceOrigin}${path}`;
  const onClick = (event: MouseEvent) => {
    // The page-wide link handler may already have sent it out.
    if (event.defaultPrevented) return;
    event.preventDefault();
    openExternal(href);
  };
  return (
    <a className={className} href={href} onClick={onClick}>
      {children}
    </a>
  );
}

/** A section of folder entries, with a heading row unless it is the system section. */
function SidebarSection({ modifier, heading, children }: { modifier: string; heading?: string; children: ReactNode }) {
  return (
    <div className={`sidebar__section sidebar__section--${modifier}`}>
      {heading ? (
        <div className="sidebar__heading-row">
          <span className="sidebar__heading-text">{heading}</span>
        </div>
      ) : null}
      <ul className="folder-list">{children}</ul>
    </div>
  );
}

/** The left column: profile, folders, labels, the storage warning, compose and the footer; the rail before it. */
export function Sidebar(props: SidebarProps) {
  const { folders, labels = [], currentFolder, user, quota, activeView = "mail" } = props;
  const [logoutOpen, setLogoutOpen] = useState(false);
  // A folded sidebar shows no nested folders and no names: on demand it unfolds over the list.
  const folded = useFoldedSidebar();
  const [unfoldedWish, setUnfolded] = useState(false);
  const unfolded = folded && unfoldedWish;
  const names = useFoldedNames(folded && !unfolded);
  const onSelectFolder = (name: string) => {
    setUnfolded(false);
    props.onSelectFolder(name);
  };
  useEffect(() => {
    if (!unfolded) return undefined;
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key === "Escape") setUnfolded(false);
    };
    window.addEventListener("keydown", onKeyDown);
    return () => window.removeEventListener("keydown", onKeyDown);
  }, [unfolded]);
  const accounts = railAccountList(props.accounts ?? [], user);
  const activeAddress = activeRailAddress(accounts, user);
  const impersonated = Boolean(user?.impersonator);
  const account = useAccountActions({
    accounts,
    activeAddress,
    userEmail: user?.email ?? "",
    onSwitchAccount: props.onSwitchAccount,
    onRemoveAccount: props.onRemoveAccount,
  });
  const { system, custom } = sidebarSections(folders);
  const shownName = user?.name || user?.email || translate("Workspace");

  const logOut = () => {
    setLogoutOpen(false);
    window.dispatchEvent(new Event(logoutEvent));
  };

  return (
    <>
      {impersonated ? null : (
        <AccountRail
          accounts={accounts}
          activeAddress={activeAddress}
          activeView={activeView}
          onSelect={account.switchTo}
          onRemove={account.askRemoval}
          onOpenHelp={props.onOpenHelp}
          onOpenSettings={props.onOpenSettings}
          mayLeaveView={props.mayLeaveView}
        />
      )}
      <aside className={`panel panel--sidebar${unfolded ? " is-unfolded" : ""}`} {...names.handlers}>
        {impersonated ? (
          <div className="impersonation-banner">
            <span className="impersonation-banner__text">
              {translate("Viewing as {email}", { email: user?.email ?? "" })}
            </span>
            <ServiceLink path="/impersonation/exit" className="impersonation-banner__exit">
              {translate("Exit")}
            </ServiceLink>
          </div>
        ) : null}
        <div className="sidebar__scroll">
          <div className="sidebar__profile-wrap">
            <button
              type="button"
              className="profile-btn"
              aria-label={translate("Profile")}
              onClick={() => props.onOpenSettings()}
            >
              {user?.photo ? (
                <span className="avatar avatar--md avatar--photo">
                  <img src={user.photo} alt="" />
                </span>
              ) : (
                <span className="avatar avatar--md avatar--accent">{initialOf(user?.name, user?.email)}</span>
              )}
              <span className="profile-btn__info">
                <span className="profile-btn__name">{shownName}</span>
                {user?.name && user.email ? <span className="profile-btn__email">{user.email}</span> : null}
              </span>
            </button>
            {account.error ? (
              <p className="account-menu__error" role="alert">
                {account.error}
              </p>
            ) : null}
          </div>
          <button
            type="button"
            className={`folder-item sidebar__unfold${unfolded ? " is-active" : ""}`}
            aria-expanded={unfolded}
            onClick={() => setUnfolded(!unfolded)}
          >
            <Glyph name="chevron-right" className="folder-item__icon icon-md sidebar__unfold-icon" />
            <span className="folder-item__label">{translate("All folders")}</span>
          </button>
          <SidebarSection modifier="folders">
            {system.map((folder) => (
              <FolderTreeItem
                key={folder.name}
                folder={folder}
                depth={0}
                currentFolder={currentFolder}
                onSelectFolder={onSelectFolder}
              />
            ))}
          </SidebarSection>
          {custom.length > 0 ? (
            <SidebarSection modifier="custom" heading={translate("Folders")}>
              {custom.map((folder) => (
                <FolderTreeItem
                  key={folder.name}
                  folder={folder}
                  depth={0}
                  currentFolder={currentFolder}
                  onSelectFolder={onSelectFolder}
                />
              ))}
            </SidebarSection>
          ) : null}
          {labels.length > 0 ? (
            <SidebarSection modifier="labels" heading={translate("Labels")}>
              {labels.map((label) => (
                <LabelFolderItem
                  key={label.id}
                  label={label}
                  currentFolder={currentFolder}
                  onSelectFolder={onSelectFolder}
                />
              ))}
            </SidebarSection>
          ) : null}
        </div>
        <div className="sidebar__bottom">
          <StorageWarning quota={quota} onOpenCleanup={props.onOpenCleanup} />
          <div className="sidebar__compose-wrap">
            <button type="button" className="btn-compose" onClick={props.onCompose}>
              <Glyph name="pencil" className="icon-md" />
              <span>{translate("Compose email")}</span>
            </button>
          </div>
          <div className="sidebar__footer">
            <LanguageMenu />
            {user?.adminPortalAvailable === true ? (
              <ServiceLink path="/admin/from-webmail" className="folder-item">
                <Glyph name="wrench-screwdriver" className="folder-item__icon icon-md" />
                <span className="folder-item__label">{translate("Admin panel")}</span>
              </ServiceLink>
            ) : null}
            {impersonated ? (
              <>
                <button
                  type="button"
                  className={`folder-item${activeView === "help" ? " is-active" : ""}`}
                  onClick={props.onOpenHelp}
                >
                  <Glyph name="chat-bubble-left-right" className="folder-item__icon icon-md" />
                  <span className="folder-item__label">{translate("Help")}</span>
                </button>
                <button
                  type="button"
                  className={`folder-item${activeView === "settings" ? " is-active" : ""}`}
                  onClick={() => props.onOpenSettings()}
                >
                  <Glyph name="cog" className="folder-item__icon icon-md" />
                  <span className="folder-item__label">{translate("Settings")}</span>
                </button>
              </>
            ) : null}
            <button type="button" className="folder-item" onClick={() => setLogoutOpen(true)}>
              <Glyph name="arrow-uturn-left" className="folder-item__icon icon-md" />
              <span className="folder-item__label">{translate("Log out all accounts")}</span>
            </button>
          </div>
        </div>
      </aside>
      {unfolded ? <div className="scrim" onClick={() => setUnfolded(false)} /> : null}
      {names.tooltip}
      <ConfirmDialog {...account.removalDialog} />
      <ConfirmDialog
        open={logoutOpen}
        variant="danger"
        title={translate("Log out all accounts?")}
        message={
          accounts.length > 1
            ? translate("All {n} signed-in mailboxes will be signed out on this device.", { n: accounts.length })
            : translate("You will be signed out on this device and will need your password to get back in.")
        }
        confirmLabel={translate("Log out")}
        onConfirm={logOut}
        onCancel={() => setLogoutOpen(false)}
      />
    </>
  );
}
