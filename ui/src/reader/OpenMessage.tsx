// The open message: toolbar, header, labels, thread, body in its frame, attachments. It is a chunk of
// its own (with the frame, printing and the HTML sanitizer), loaded the first time a message opens.
import { useEffect, useLayoutEffect, useRef, useState } from "react";
import { translate } from "../i18n";
import { ConfirmDialog } from "../kit/ConfirmDialog";
import { isExternalSender, addressDomain } from "../kit/mail-text";
import { Glyph } from "../kit/Glyph";
import type { ReadingPaneProps } from "../mailbox";
import type { MessageDetail } from "../service";
import { AttachmentList } from "./attachments/AttachmentList";
import { SaveFailureNotice } from "./attachments/SaveFailureNotice";
import { SavedFileNotice } from "./attachments/SavedFileNotice";
import { EmailFrame } from "./frame/EmailFrame";
import { LabelChips } from "./labels/LabelChips";
import { LabelsMenu } from "./labels/LabelsMenu";
import { useMessageLabels } from "./labels/use-message-labels";
import type { ReaderApi } from "./reader-api";
import { buildPrintDocument } from "./print/print-document";
import { printEmail } from "./print/print-in-page";
import { headerDate, isSpamFolder, messageBodyHtml, messageFolder } from "./reader-text";
import { ReaderToolbar } from "./ReaderToolbar";
import { ReadingLoading } from "./ReadingLoading";
import { SenderBlock } from "./SenderBlock";
import { ThreadView } from "./ThreadView";
import { usePopoverEscape } from "./use-popover-escape";

export interface ReadingPaneExtraProps {
  /** The labels' requests and the attachments' bytes. */
  api: ReaderApi;
}

export interface OpenMessageProps extends ReadingPaneProps, ReadingPaneExtraProps {
  message: MessageDetail;
  expanded: ReadonlySet<string>;
  onToggleThreadEntry: (key: string) => void;
}

const yieldToEventLoop = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

export function OpenMessage(props: OpenMessageProps) {
  const { message, folder, folders = [], labels = [], user, threadMessages, expanded } = props;
  const [moveOpen, setMoveOpen] = useState(false);
  const [moreOpen, setMoreOpen] = useState(false);
  const [labelsOpen, setLabelsOpen] = useState(false);
  const [detailsOpen, setDetailsOpen] = useState(false);
  const [blockAddress, setBlockAddress] = useState<string | null>(null);
  const [blockRunning, setBlockRunning] = useState(false);

  const ownFolder = messageFolder(message, folder);
  // The pane lives on from message to message: what was open or scrolled for the last one closes
  // and goes back to the top for the next.
  const messageKey = `${ownFolder}/${message.uid}`;
  const [openKey, setOpenKey] = useState(messageKey);
  if (openKey !== messageKey) {
    setOpenKey(messageKey);
    setMoveOpen(false);
    setMoreOpen(false);
    setDetailsOpen(false);
  }
  const scrollRef = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    if (scrollRef.current) scrollRef.current.scrollTop = 0;
  }, [messageKey]);
  const { applied, toggle } = useMessageLabels({
    uid: message.uid,
    folder: ownFolder,
    api: props.api,
    onLabelsChanged: props.onLabelsChanged,
  });
  useEffect(() => setLabelsOpen(false), [message.uid, ownFolder]);

  usePopoverEscape(
    [
      moveOpen ? () => setMoveOpen(false) : null,
      moreOpen ? () => setMoreOpen(false) : null,
      labelsOpen ? () => setLabelsOpen(false) : null,
      detailsOpen ? () => setDetailsOpen(false) : null,
    ],
    blockAddress !== null,
  );

  const confirmBlock = async () => {
    if (blockAddress === null) return;
    setBlockRunning(true);
    await yieldToEventLoop();
    try {
      await props.onBlockSender(blockAddress);
    } catch {
      // The mail view has logged it; the dialog closes all the same.
    }
    setBlockRunning(false);
    setBlockAddress(null);
  };

  const userEmail = user?.email ?? "";
  const senderAddress = message.from?.address ?? "";
  const showExternal = Boolean(user?.warnExternalEmail) && isExternalSender(senderAddress, userEmail);
  const attachments = message.attachments ?? [];

  return (
    <div className={props.loading ? "pane is-loading" : "pane"}>
      <ReaderToolbar
        message={message}
        folder={folder}
        folders={folders}
        inSpam={isSpamFolder(folder, folders)}
        total={props.total}
        selectedIndex={props.selectedIndex}
        moveOpen={moveOpen}
        moreOpen={moreOpen}
        setMoveOpen={setMoveOpen}
        setMoreOpen={setMoreOpen}
        onReply={props.onReply}
        onReplyAll={props.onReplyAll}
        onForward={props.onForward}
        onDelete={props.onDelete}
        onMove={props.onMove}
        onMarkSpam={props.onMarkSpam}
        onNotSpam={props.onNotSpam}
        onMarkRead={props.onMarkRead}
        onBlock={() => setBlockAddress(senderAddress)}
        onPrint={() => printEmail(buildPrintDocument(message))}
        onNavigate={props.onNavigate}
      />
      <div className="scroll-y" ref={scrollRef}>
        <div className="reading-body">
          <div className="reading-subject-row">
            <h1 className="reading-subject">{message.subject || translate("Untitled")}</h1>
            <span className="reading-date">{headerDate(message.date)}</span>
          </div>
          <SenderBlock
            message={message}
            detailsOpen={detailsOpen}
            setDetailsOpen={setDetailsOpen}
            onToggleStar={props.onToggleStar}
            labelsMenu={
              <LabelsMenu
                labels={labels}
                applied={applied}
                open={labelsOpen}
                setOpen={setLabelsOpen}
                onToggle={(l) => void toggle(l)}
              />
            }
            labelChips={<LabelChips applied={applied} onRemove={(l) => void toggle(l)} />}
          />
          {showExternal && (
            <div className="reading-external" role="status">
              <Glyph name="exclamation-triangle" className="icon-md reading-external__icon" />
              <span className="reading-external__text">
                {translate(
                  "External sender: this message came from outside {domain}. Take care with links, attachments and requests for information.",
                  { domain: addressDomain(userEmail) ?? "" },
                )}
              </span>
            </div>
          )}
          {threadMessages.length > 0 && (
            <ThreadView
              entries={threadMessages}
              openUid={message.uid}
              expanded={expanded}
              onToggle={props.onToggleThreadEntry}
            />
          )}
          <EmailFrame html={messageBodyHtml(message)} title={message.subject || translate("Email content")} />
        </div>
      </div>
      <SaveFailureNotice />
      <SavedFileNotice />
      {attachments.length > 0 && (
        <AttachmentList attachments={attachments} folder={ownFolder} uid={message.uid} api={props.api} />
      )}
      {props.loading && <ReadingLoading />}
      <ConfirmDialog
        open={blockAddress !== null}
        title={translate("Block sender")}
        message={translate("Block {email}? Their future messages will skip your inbox.", { email: blockAddress ?? "" })}
        confirmLabel={translate("Block sender")}
        busy={blockRunning}
        onConfirm={() => void confirmBlock()}
        onCancel={() => {
          if (!blockRunning) setBlockAddress(null);
        }}
      />
    </div>
  );
}
