// The attachments of the open message: a card for each, and "Download all".
import { useEffect, useState } from "react";
import { translate } from "../../i18n";
import { Glyph } from "../../kit/Glyph";
import { attachmentAddress, type Attachment } from "../../service";
import { formatFileSize } from "../../kit/size-text";
import type { ReaderApi } from "../reader-api";
import { saveAttachment, type AttachmentFetcher } from "./save-attachment";
import { useAttachmentPicture } from "./use-attachment-picture";

type Uid = number | string;

export interface AttachmentCardProps {
  att: Attachment;
  folder: string;
  uid: Uid;
  fetcher: AttachmentFetcher;
}

function ImagePreview({ picture, name, onClose }: { picture: string; name: string; onClose: () => void }) {
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Escape") onClose();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [onClose]);
  return (
    <div className="modal-backdrop img-preview" onClick={onClose}>
      <div className="img-preview__inner" onClick={(event) => event.stopPropagation()}>
        <button
          type="button"
          className="btn btn--secondary btn--icon-sm img-preview__close"
          aria-label={translate("Close preview")}
          onClick={onClose}
        >
          <Glyph name="x-mark" className="icon-xl" />
        </button>
        <img className="img-preview__img" src={picture} alt={name} />
      </div>
    </div>
  );
}

export function AttachmentCard({ att, folder, uid, fetcher }: AttachmentCardProps) {
  const url = attachmentAddress(att, uid, folder);
  const picture = useAttachmentPicture(att.isImage ? url : null, fetcher);
  const [previewOpen, setPreviewOpen] = useState(false);
  const [thumbFailed, setThumbFailed] = useState(false);
  const shownPicture = picture && picture !== "failed" && !thumbFailed ? picture : null;

  return (
    <div className="attachment">
      {att.isImage ? (
        <button type="button" className="attachment__thumb" onClick={() => setPreviewOpen(true)}>
          {shownPicture && (
            <img
              className="attachment__img"
              src={shownPicture}
              alt={att.filename}
              onError={() => setThumbFailed(true)}
            />
          )}
        </button>
      ) : (
        <div className="attachment__icon-wrap">
          <Glyph name="document" className="attachment__icon" />
        </div>
      )}
      <div className="attachment__info">
        <span className="attachment__name">{att.filename}</span>
        <span className="attachment__meta">
          <span className="attachment__size">{formatFileSize(att.size)}</span>
          <a
            className="attachment__download"
            href={url}
            download={att.filename}
            onClick={(event) => {
              event.preventDefault();
              void saveAttachment(url, att.filename, fetcher);
            }}
          >
            {translate("Download")}
          </a>
        </span>
      </div>
      {previewOpen && shownPicture && (
        <ImagePreview picture={shownPicture} name={att.filename} onClose={() => setPreviewOpen(false)} />
      )}
    </div>
  );
}

export interface AttachmentListProps {
  attachments: readonly Attachment[];
  folder: string;
  uid: Uid;
  api: Pick<ReaderApi, "getAttachment">;
}

export function AttachmentList({ attachments, folder, uid, api }: AttachmentListProps) {
  const count = attachments.length;
  // The client's own method: the same function on every render, so no thumbnail is fetched again.
  const fetcher = api.getAttachment;
  const downloadAll = async () => {
    for (const att of attachments) await saveAttachment(attachmentAddress(att, uid, folder), att.filename, fetcher);
  };
  return (
    <div className="reading-attachments">
      <div className="reading-attachments__head">
        <span className="reading-attachments__title">
          {count === 1 ? translate("{count} attachment", { count }) : translate("{count} attachments", { count })}
        </span>
        <button type="button" className="reading-attachments__download-all" onClick={() => void downloadAll()}>
          <Glyph name="arrow-down-tray" className="icon-sm" />
          {translate("Download all")}
        </button>
      </div>
      <div className="reading-attachments__grid">
        {attachments.map((att) => (
          <AttachmentCard key={att.partId} att={att} folder={folder} uid={uid} fetcher={fetcher} />
        ))}
      </div>
    </div>
  );
}
