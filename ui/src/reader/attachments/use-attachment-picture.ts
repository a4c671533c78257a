// A picture attachment's thumbnail as a blob URL of its fetched bytes, released when the card goes
// or its address changes.
import { useEffect, useState } from "react";
import type { AttachmentFetcher } from "./save-attachment";

/** The blob URL, null while loading, or "failed". */
export function useAttachmentPicture(url: string | null, fetcher: AttachmentFetcher) {
  const [picture, setPicture] = useState<{ url: string | null; link: string | null | "failed" }>({ url, link: null });
  useEffect(() => {
    if (!url) return undefined;
    let live = true;
    let link: string | null = null;
    fetcher(url).then(
      (blob) => {
        if (!live) return;
        link = URL.createObjectURL(blob);
        setPicture({ url, link });
      },
      () => live && setPicture({ url, link: "failed" }),
    );
    return () => {
      live = false;
      if (link) URL.revokeObjectURL(link);
    };
  }, [url, fetcher]);
  return picture.url === url ? picture.link : null;
}
