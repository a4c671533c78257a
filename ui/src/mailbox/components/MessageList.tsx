import { useCallback, useLayoutEffect, useRef, useState } from "react";
import { translate } from "../../i18n";
import { toggleTheme, useResolvedTheme } from "../../page/theme";
import type { Folder, MessageSummary } from "../../service";
import { folderLabel, messageRowFolder as rowFolderOf, messageRowKey } from "../presentation";
import { BulkActionBar } from "./BulkActionBar";
import { EmailRow } from "./EmailRow";
import { Glyph } from "../../kit/Glyph";
import { useTooltip } from "../../kit/use-tooltip";
import { MoreSpinner } from "./MoreSpinner";
import { ScrollSentinel } from "./ScrollSentinel";
import { SearchField } from "./SearchField";
import "./message-list.css";

type Uid = MessageSummary["uid"];

export interface MessageListProps {
  /** The rows, in the order shown. */
  messages: readonly MessageSummary[];
  /** The account whose mail is listed: a list of another account opens at its top. */
  account?: string;
  /** The open message's uid and folder (uids repeat across folders). */
  selectedUid: Uid | null;
  selectedFolder?: string | null;
  /** Open a row: its uid and its own folder (set in views that mix folders). */
  onSelect: (uid: Uid, folder?: string) => void;
  /** A list load runs: the spinner shows while there are no rows, and no next page is asked for. */
  loading: boolean;
  /** The header's name, shown through `folderLabel`. */
  folderName: string;
  /** Pages loaded so far and pages that exist: a sentinel after the rows asks for `page + 1`. */
  page: number;
  totalPages: number;
  /** Messages under the current filter, shown in the header. */
  total: number;
  /** Shown on the Unread tab when above 0. */
  unreadCount: number;
  onPageChange: (page: number) => void;
  searchQuery: string;
  /** The search to apply, 400 ms after typing stops; "" clears it (fewer than 3 characters). */
  onSearch: (text: string) => void;
  activeFilter: "all" | "unread";
  onFilterChange: (filter: "all" | "unread") => void;
  /** The checked rows, by `messageRowKey` (folder, NUL, uid). */
  selectedUids: ReadonlySet<string>;
  /** Always a new set of `messageRowKey`s. */
  onSelectedUidsChange: (keys: Set<string>) => void;
  onBulkDelete: () => void;
  onBulkMarkRead: () => void;
  onBulkMarkUnread: () => void;
  onBulkSpam: () => void;
  /** Missing: the trash button deletes permanently (`onBulkDelete`). */
  onBulkTrash?: () => void;
  /** true stars, false unstars the checked rows. */
  onBulkStar: (flag: boolean) => void;
  onBulkMove: (folder: string) => void;
  folders?: readonly Folder[];
  /** The shown folder: left out of the move targets, and the folder of rows that carry none. */
  currentFolder: string;
  /** A row's star: the row names its message by its folder and uid. */
  onToggleStar: (uid: Uid, folder: string) => void;
  onRefresh: () => void;
  /** A manual refresh runs: the refresh button spins and does nothing. */
  refreshing: boolean;
  onEditDraft?: (msg: MessageSummary) => void;
  showReadFilters?: boolean;
  showRecipients?: boolean;
  isDraftsFolder?: boolean;
}

const filters = [
  { key: "all", label: "All" },
  { key: "unread", label: "Unread" },
] as const;

/** The middle column: header, search, filters or bulk bar, and the rows with endless paging. */
export function MessageList(props: MessageListProps) {
  const {
    messages,
    selectedUid,
    selectedFolder = null,
    loading,
    page,
    totalPages,
    total,
    unreadCount,
    activeFilter,
    selectedUids,
    currentFolder,
    refreshing,
    showReadFilters = true,
    showRecipients = false,
    isDraftsFolder = false,
  } = props;
  const dark = useResolvedTheme() === "dark";
  const listRef = useRef<HTMLDivElement>(null);
  const [scrolled, setScrolled] = useState(false);
  // Another folder, filter or account is another list: it opens at its top, not at the old offset.
  // A list just mounted is at its top already: setting its offset would lay the whole page out
  // before its first paint.
  const shownList = useRef<string | null>(null);
  useLayoutEffect(() => {
    const list = `${currentFolder}\u0000${activeFilter}\u0000${props.account ?? ""}`;
    if (shownList.current !== null && shownList.current !== list) {
      if (listRef.current) listRef.current.scrollTop = 0;
      setScrolled(false);
    }
    shownList.current = list;
  }, [currentFolder, activeFilter, props.account]);

  // Row callbacks stay the same across renders, so a row re-renders only when its own data changes.
  const latest = useRef(props);
  latest.current = props;
  const onSelect = useCallback((uid: Uid, folder?: string) => latest.current.onSelect(uid, folder), []);
  const onToggleStar = useCallback(
    (row: MessageSummary) => latest.current.onToggleStar(row.uid, rowFolderOf(row, latest.current.currentFolder)),
    [],
  );
  const onEditDraft = useCallback((msg: MessageSummary) => latest.current.onEditDraft?.(msg), []);
  const onCheck = useCallback((msg: MessageSummary) => {
    const { selectedUids: checked, currentFolder: folder, onSelectedUidsChange } = latest.current;
    const key = messageRowKey(msg, folder);
    const next = new Set(checked);
    if (next.has(key)) next.delete(key);
    else next.add(key);
    onSelectedUidsChange(next);
  }, []);

  // The rows the next page was last asked for under: asking again waits for a new list of rows.
  const askedWith = useRef<readonly MessageSummary[] | null>(null);
  const onIntersect = useCallback(() => {
    const { loading: busy, page: current, totalPages: pages, messages: rows, onPageChange } = latest.current;
    if (busy || current >= pages || askedWith.current === rows) return;
    askedWith.current = rows;
    onPageChange(current + 1);
    // A new callback per change of the rows re-creates the observer, which reports again at once:
    // a sentinel still in view after a page arrived asks for the next one.
  }, [messages]);

  const checkedShown = messages.filter((msg) => selectedUids.has(messageRowKey(msg, currentFolder)));
  const allFlagged = checkedShown.length > 0 && checkedShown.every((msg) => msg.isFlagged);
  const selecting = selectedUids.size > 0;
  const countText = `${total.toLocaleString()} ${translate(total === 1 ? "message" : "messages")}`;
  const themeLabel = translate(dark ? "Switch to light mode" : "Switch to dark mode");
  const themeTip = useTooltip(themeLabel);

  return (
    <section className="panel panel--list">
      <header className={`list-header${isDraftsFolder ? " list-header--drafts" : ""}`}>
        <div className="list-header__top" data-orvanta-drag-region="deep">
          <div className="list-header__titles">
            <h1 className="list-header__greeting">{folderLabel(props.folderName)}</h1>
            <p className="list-header__count">{countText}</p>
          </div>
          <div className="list-header__actions">
            <button
              type="button"
              className="btn btn--theme"
              aria-label={themeLabel}
              onClick={toggleTheme}
              {...themeTip.anchor}
            >
              <Glyph name={dark ? "sun" : "moon"} className="icon-lg" />
            </button>
            {themeTip.tooltip}
            <button
              type="button"
              className="btn btn--refresh"
              aria-label={translate("Refresh")}
              onClick={() => {
                if (!refreshing) props.onRefresh();
              }}
            >
              <Glyph name="arrow-path" className={`icon-lg${refreshing ? " animate-spin" : ""}`} />
            </button>
          </div>
        </div>
        <SearchField searchQuery={props.searchQuery} onSearch={props.onSearch} drafts={isDraftsFolder} />
      </header>
      {selecting || showReadFilters ? (
        <div className={`list-filters${selecting ? " list-filters--selecting" : ""}`}>
          {selecting ? (
            <BulkActionBar
              count={selectedUids.size}
              allFlagged={allFlagged}
              folders={props.folders ?? []}
              currentFolder={currentFolder}
              onClear={() => props.onSelectedUidsChange(new Set())}
              onSelectAll={() =>
                props.onSelectedUidsChange(new Set(messages.map((msg) => messageRowKey(msg, currentFolder))))
              }
              onMarkRead={props.onBulkMarkRead}
              onMarkUnread={props.onBulkMarkUnread}
              onToggleStar={() => props.onBulkStar(!allFlagged)}
              onSpam={props.onBulkSpam}
              onTrash={props.onBulkTrash ?? props.onBulkDelete}
              onDelete={props.onBulkDelete}
              onMove={props.onBulkMove}
            />
          ) : (
            filters.map(({ key, label }) => (
              <button
                key={key}
                type="button"
                className={`btn btn--sm filter-tab ${activeFilter === key ? "btn--tertiary is-active" : "btn--ghost"}`}
                onClick={() => props.onFilterChange(key)}
              >
                {key === "unread" && unreadCount > 0 ? `${translate(label)} · ${unreadCount}` : translate(label)}
              </button>
            ))
          )}
        </div>
      ) : null}
      <div className={`list-filter-fade${scrolled ? " is-visible" : ""}`} />
      <div className="email-list" ref={listRef} onScroll={(event) => setScrolled(event.currentTarget.scrollTop > 0)}>
        {messages.length === 0 ? (
          loading ? (
            <div className="email-list__loading">
              <span className="spinner spinner--md" aria-hidden="true" />
            </div>
          ) : (
            <div className="email-list__empty">
              <span className="empty-badge">
                <Glyph name="inbox" className="empty-badge__icon" />
              </span>
              <p className="email-list__empty-title">{translate("All caught up")}</p>
              <p className="email-list__empty-text">{translate("No messages in this folder.")}</p>
            </div>
          )
        ) : (
          <>
            {messages.map((msg) => {
              const key = messageRowKey(msg, currentFolder);
              return (
                <EmailRow
                  key={key}
                  msg={msg}
                  isSelected={
                    selectedUid !== null &&
                    String(msg.uid) === String(selectedUid) &&
                    rowFolderOf(msg, currentFolder) === (selectedFolder ?? currentFolder)
                  }
                  isChecked={selectedUids.has(key)}
                  onSelect={onSelect}
                  onCheck={onCheck}
                  onToggleStar={onToggleStar}
                  onEditDraft={props.onEditDraft ? onEditDraft : undefined}
                  showRecipients={showRecipients}
                />
              );
            })}
            {page < totalPages ? (
              <>
                <ScrollSentinel onIntersect={onIntersect} root={listRef} />
                <MoreSpinner root={listRef} />
              </>
            ) : null}
          </>
        )}
      </div>
    </section>
  );
}
