// The other messages of the conversation, each collapsed to a head that shows its preview when opened.
import { translate } from "../i18n";
import { Glyph } from "../kit/Glyph";
import type { MessageSummary } from "../service";
import { senderName, threadDate } from "./reader-text";
import { SenderAvatar } from "./SenderAvatar";

export const threadEntryKey = (entry: MessageSummary): string => String(entry.uid ?? entry.id);

export interface ThreadMessageProps {
  msg: MessageSummary;
  isExpanded: boolean;
  onToggle: () => void;
}

export function ThreadMessage({ msg, isExpanded, onToggle }: ThreadMessageProps) {
  return (
    <div className="thread-msg">
      <button type="button" className="thread-msg__head" onClick={onToggle} aria-expanded={isExpanded}>
        <SenderAvatar from={msg.from} uid={msg.uid} size="sm" />
        <span className="thread-msg__name">{senderName(msg.from)}</span>
        <span className="thread-msg__date">{threadDate(msg.date)}</span>
        <Glyph name="chevron-down" className={`thread-msg__chevron${isExpanded ? " is-open" : ""}`} />
      </button>
      {isExpanded && (
        <div className="thread-msg__body">
          <p className="thread-msg__text">{msg.contentPreview || msg.subject}</p>
        </div>
      )}
    </div>
  );
}

export interface ThreadViewProps {
  entries: readonly MessageSummary[];
  openUid: MessageSummary["uid"];
  expanded: ReadonlySet<string>;
  onToggle: (key: string) => void;
}

export function ThreadView({ entries, openUid, expanded, onToggle }: ThreadViewProps) {
  return (
    <div className="reading-thread">
      <p className="reading-thread__heading">{translate("{n} messages in this thread", { n: entries.length })}</p>
      {entries
        .filter((entry) => entry.uid !== openUid)
        .map((entry) => {
          const key = threadEntryKey(entry);
          return <ThreadMessage key={key} msg={entry} isExpanded={expanded.has(key)} onToggle={() => onToggle(key)} />;
        })}
    </div>
  );
}
