// One message body in its sandboxed frame, sized to its content so that the reading pane scrolls.
import { useEffect, useMemo, useRef, useState } from "react";
import { translate } from "../../i18n";
import { useResolvedTheme } from "../../page/theme";
import { openExternalUrl } from "./external-url";
import { buildFrameDocument, frameScriptUrl, newFrameId } from "./frame-document";
import { fallbackHeight, frameFallbackDelay, frameMessageEffect, startHeight } from "./frame-messages";
import { frameStyle } from "./frame-style";

export interface EmailFrameProps {
  html: string;
  title: string;
}

interface FrameState {
  body: string;
  height: number;
  reported: boolean;
  scrollFallback: boolean;
}

const freshState = (body: string): FrameState => ({ body, height: startHeight, reported: false, scrollFallback: false });

export function EmailFrame({ html, title }: EmailFrameProps) {
  const theme = useResolvedTheme();
  const [frameId] = useState(newFrameId);
  const [scriptUrl] = useState(() => frameScriptUrl());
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

  const waiting = !current.reported;
  useEffect(() => {
    if (!waiting) return undefined;
    const fallback = () => {
      const frame = frameRef.current;
      const region = frame?.closest(".scroll-y");
      if (!frame || !region) return;
      const height = fallbackHeight(frame);
      setState((previous) => ({
        ...previous,
        height: height ?? previous.height,
        scrollFallback: true,
      }));
    };
    const timer = window.setTimeout(fallback, frameFallbackDelay);
    window.addEventListener("resize", fallback);
    return () => {
      window.clearTimeout(timer);
      window.removeEventListener("resize", fallback);
    };
  }, [waiting, style.bodyHtml]);

  const { background, color, accent, muted, colorScheme, bodyHtml } = style;
  const srcDoc = useMemo(
    () =>
      buildFrameDocument({
        style: { chrome: style.chrome, background, color, accent, muted, colorScheme, bodyHtml },
        frameId,
        scriptUrl,
        scrollFallback: current.scrollFallback,
      }),
    // The colours, the body and the fallback decide the document; a designed body therefore
    // keeps its document (and does not reload) when the theme changes.
    [background, color, accent, muted, colorScheme, bodyHtml, frameId, scriptUrl, current.scrollFallback],
  );

  return (
    <iframe
      ref={frameRef}
      className="email-frame"
      title={title || translate("Email content")}
      srcDoc={srcDoc}
      sandbox="allow-scripts allow-popups allow-popups-to-escape-sandbox"
      referrerPolicy="no-referrer"
      style={{ height: `${current.height}px`, background }}
    />
  );
}
