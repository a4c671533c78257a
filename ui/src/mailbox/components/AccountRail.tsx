import { useState, type FocusEvent, type MouseEvent } from "react";
import { translate } from "../../i18n";
import type { GlyphName } from "../../kit/glyphs";
import type { AccountSummary } from "../../service";
import { badgeText, initialOf, maxRailAccounts, unreadOf } from "../presentation";
import { Glyph } from "../../kit/Glyph";
import { useBodyClass } from "../../kit/use-body-class";
import { isKeyboardFocus } from "../../kit/use-tooltip";
import "./account-rail.css";

/** The link the interface root intercepts to sign in one more account. */
export const addAccountPath = "/login?mode=mail&add=1";

export interface AccountRailProps {
  /** The accounts to show, in order (already derived: see `railAccountList`); only the first ten are shown. */
  accounts: readonly AccountSummary[];
  /** The address of the active account (see `activeRailAddress`). */
  activeAddress: string;
  activeView: "mail" | "settings" | "help";
  /** A click on an account (also the active one: the caller decides). */
  onSelect: (email: string) => void;
  /** A right-click on an account: ask whether to remove it. */
  onRemove: (account: AccountSummary) => void;
  onOpenHelp: () => void;
  onOpenSettings: () => void;
  /** Asked before the add-account link goes to the root; false: the click is cancelled. */
  mayLeaveView?: () => boolean;
}

/**
 * When a rail button's tooltip shows: on hover and keyboard focus, not after a press, which opens
 * a view beside the rail while the pointer still rests on the button: the tooltip would stay over
 * the sidebar's entries.
 */
function useRailTip() {
  const [shown, setShown] = useState(false);
  const anchor = {
    onMouseEnter: () => setShown(true),
    onMouseLeave: () => setShown(false),
    onMouseDown: () => setShown(false),
    onFocus: (event: FocusEvent<HTMLElement>) => setShown(isKeyboardFocus(event.currentTarget)),
    onBlur: () => setShown(false),
  };
  return { shown, anchor };
}

function RailTooltip({ title, subtitle, shown }: { title: string; subtitle?: string; shown: boolean }) {
  return (
    <span className={`rail-tip${shown ? " is-shown" : ""}`} role="tooltip">
      <span className="rail-tip__title">{title}</span>
      {subtitle ? <span className="rail-tip__subtitle">{subtitle}</span> : null}
    </span>
  );
}

interface RailAccountButtonProps {
  account: AccountSummary;
  isActive: boolean;
  onSelect: (email: string) => void;
  onRemove: (account: AccountSummary) => void;
}

function RailAccountButton({ account, isActive, onSelect, onRemove }: RailAccountButtonProps) {
  const unread = unreadOf(account.unreadCount);
  const tip = useRailTip();
  const onContextMenu = (event: MouseEvent) => {
    // The web view's own menu would offer reload and inspect: the rail's right-click is ours.
    event.preventDefault();
    onRemove(account);
  };
  return (
    <button
      type="button"
      className={`rail-account${isActive ? " is-active" : ""}`}
      aria-current={isActive ? "true" : undefined}
      onClick={() => onSelect(account.email)}
      onContextMenu={onContextMenu}
      {...tip.anchor}
    >
      <span className="rail-account__avatar">
        {account.photo ? (
          <img src={account.photo} alt="" />
        ) : (
          <span className="rail-account__initials">{initialOf(account.name, account.email)}</span>
        )}
      </span>
      {unread > 0 ? (
        <span className="rail-account__badge" aria-label={translate("{n} unread", { n: unread })}>
          {badgeText(unread)}
        </span>
      ) : null}
      <RailTooltip
        title={account.name || account.email}
        subtitle={account.name ? account.email : undefined}
        shown={tip.shown}
      />
    </button>
  );
}

interface RailButtonProps {
  icon: GlyphName;
  label: string;
  isActive: boolean;
  onClick: () => void;
}

function RailButton({ icon, label, isActive, onClick }: RailButtonProps) {
  const tip = useRailTip();
  return (
    <button
      type="button"
      className={`rail-btn${isActive ? " is-active" : ""}`}
      aria-label={label}
      onClick={onClick}
      {...tip.anchor}
    >
      <Glyph name={icon} className="rail-btn__icon" />
      <RailTooltip title={label} shown={tip.shown} />
    </button>
  );
}

/** The narrow column of signed-in accounts left of the sidebar. */
export function AccountRail({
  accounts,
  activeAddress,
  activeView,
  onSelect,
  onRemove,
  onOpenHelp,
  onOpenSettings,
  mayLeaveView,
}: AccountRailProps) {
  // The window chrome narrows its drag region to match the rail.
  useBodyClass("has-account-rail");
  const shown = accounts.slice(0, maxRailAccounts);
  const addTip = useRailTip();
  return (
    <nav className="account-rail" aria-label={translate("Accounts")}>
      <div className="account-rail__accounts">
        {shown.map((account) => (
          <RailAccountButton
            key={account.email}
            account={account}
            isActive={account.email === activeAddress}
            onSelect={onSelect}
            onRemove={onRemove}
          />
        ))}
        {accounts.length < maxRailAccounts ? (
          <a
            className="rail-add"
            href={addAccountPath}
            aria-label={translate("Add account")}
            onClick={(event) => {
              // The root takes the click unless it was cancelled here.
              if (mayLeaveView && !mayLeaveView()) event.preventDefault();
            }}
            {...addTip.anchor}
          >
            <Glyph name="plus" className="icon-md" />
            <RailTooltip title={translate("Add account")} shown={addTip.shown} />
          </a>
        ) : null}
      </div>
      <div className="account-rail__bottom">
        <RailButton
          icon="question-mark-circle"
          label={translate("Help")}
          isActive={activeView === "help"}
          onClick={onOpenHelp}
        />
        <RailButton
          icon="cog"
          label={translate("Settings")}
          isActive={activeView === "settings"}
          onClick={onOpenSettings}
        />
      </div>
    </nav>
  );
}
