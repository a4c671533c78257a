// One message body in its sandboxed frame, sized to its content so that the reading pane scrolls.
import { useEffect, useMemo, useRef, useState } from "react";
import { translate } from "../../i18n";
import { serviceOrigin } from "../../page/build-settings";
import { useResolvedTheme } from "../../page/theme";
import { openExternalUrl } from "./external-url";
import { buildFrameDocument, frameScriptUrl, newFrameId } from "./frame-document";
import { fallbackHeight, frameFallbackDelay, frameMessageEffect, startHeight } from "./frame-messages";
import { framePolicy } from "./frame-policy";
import { frameStyle } from "./frame-style";

export interface EmailFrameProps {
  html: string;
  title: string;
}

interface FrameState {
  body: string;
  height: number;
  reported: boolean;
  /** The fallback delay has passed without a report. */
  fallbackDue: boolean;
}

const freshState = (body: string): FrameState => ({ body, height: startHeight, reported: false, fallbackDue: false });

export function EmailFrame({ html, title }: EmailFrameProps) {
  const theme = useResolvedTheme();
  const [frameId] = useState(newFrameId);
  const [scriptUrl] = useState(() => frameScriptUrl());
  const [policy] = useState(() => framePolicy({ scriptUrl, pageUrl: window.location.href, serviceOrigin }));
  // The document the frame last finished loading, pictures and all.
  const [loadedDocument, setLoadedDocument] = useState<string | null>(null);
  const frameRef = useRef<HTMLIFrameElement>(null);
  const style = useMemo(() => frameStyle(html, theme), [html, theme]);
  const [state, setState] = useState(() => freshState(style.bodyHtml));
  // A new body starts again from the start height, before its first report.
  const current = state.body === style.bodyHtml ? state : freshState(style.bodyHtml);
  if (current !== state) setState(current);

  useEffect(() => {
    const onMessage = (event: MessageEvent) => {
      // Only this frame's own window may speak for it: the id alone could be copied by another.
      if (!frameRef.current || event.source !== frameRef.current.contentWindow) return;
      const effect = frameMessageEffect(event.data, frameId);
      if (effect?.kind === "height") {
        setState((previous) => ({ ...previous, height: effect.height, reported: true }));
      } else if (effect?.kind === "open") {
        openExternalUrl(effect.url);
      }
    };
    window.addEventListener("message", onMessage);
    return () => window.removeEventListener("message", onMessage);
  }, [frameId]);

  const { background, color, accent, muted, colorScheme, bodyHtml } = style;
  const srcDoc = useMemo(
    () =>
      buildFrameDocument({
        style: { chrome: style.chrome, background, color, accent, muted, colorScheme, bodyHtml },
        frameId,
        scriptUrl,
        policy,
      }),
    // The colours and the body decide the document; a designed body therefore keeps its document
    // (and does not reload) when the theme changes.
    [background, color, accent, muted, colorScheme, bodyHtml, frameId, scriptUrl, policy],
  );

  const waiting = !current.reported;
  useEffect(() => {
    if (!waiting) return undefined;
    const timer = window.setTimeout(
      () => setState((previous) => ({ ...previous, fallbackDue: true })),
      frameFallbackDelay,
    );
    return () => window.clearTimeout(timer);
  }, [waiting, style.bodyHtml]);

  // A frame still loading may yet report (its script runs before the frame has loaded), so the
  // fallback waits for the load: on a busy machine a late report still comes before it.
  const loaded = loadedDocument === srcDoc;
  useEffect(() => {
    if (!waiting || !loaded) return undefined;
    const fallback = () => {
      const frame = frameRef.current;
      const height = frame ? fallbackHeight(frame) : null;
      if (height !== null) setState((previous) => ({ ...previous, height }));
    };
    if (current.fallbackDue) fallback();
    window.addEventListener("resize", fallback);
    return () => window.removeEventListener("resize", fallback);
  }, [waiting, loaded, current.fallbackDue]);

  return (
    <iframe
      ref={frameRef}
      className="email-frame"
      title={title || translate("Email content")}
      srcDoc={srcDoc}
      sandbox="allow-scripts allow-popups allow-popups-to-escape-sandbox"
      referrerPolicy="no-referrer"
      onLoad={(event) => setLoadedDocument(event.currentTarget.srcdoc)}
      style={{ height: `${current.height}px`, background }}
    />
  );
}
