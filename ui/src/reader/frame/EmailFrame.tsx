// One message body in its sandboxed frame, sized to its content so that the reading pane scrolls.
// The frame lives on from message to message; frame-showing.ts decides how each body reaches it.
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState } from "react";
import { flushSync } from "react-dom";
import { translate } from "../../i18n";
import { serviceOrigin } from "../../page/build-settings";
import { useResolvedTheme } from "../../page/theme";
import { openExternalUrl } from "./external-url";
import { buildFrameDocument, frameContent, frameScriptUrl, newFrameId, showMessage } from "./frame-document";
import { bodyDigest, frameHeights } from "./frame-heights";
import { fallbackHeight, frameFallbackDelay, frameMessageEffect, measuredWidth } from "./frame-messages";
import { framePolicy } from "./frame-policy";
import { firstShowing, hidesFrame, showBody, takeReport, takeTaken, type BuildDocument } from "./frame-showing";
import { frameStyle } from "./frame-style";

export interface EmailFrameProps {
  html: string;
  title: string;
}

export function EmailFrame({ html, title }: EmailFrameProps) {
  const theme = useResolvedTheme();
  const [frameId] = useState(newFrameId);
  const [scriptUrl] = useState(() => frameScriptUrl());
  const [policy] = useState(() => framePolicy({ scriptUrl, pageUrl: window.location.href, serviceOrigin }));
  const build = useCallback<BuildDocument>(
    (body, shown) => buildFrameDocument({ body, frameId, shown, scriptUrl, policy }),
    [frameId, scriptUrl, policy],
  );
  // The document the frame last finished loading, pictures and all.
  const [loadedDocument, setLoadedDocument] = useState<string | null>(null);
  const frameRef = useRef<HTMLIFrameElement>(null);
  const style = useMemo(() => frameStyle(html, theme), [html, theme]);
  const { background, color, accent, muted, colorScheme, bodyHtml } = style;
  // The colours and the body decide what the frame shows; a designed body therefore stays as it
  // is when the theme changes.
  const body = useMemo(
    () => frameContent({ chrome: style.chrome, background, color, accent, muted, colorScheme, bodyHtml }),
    [background, color, accent, muted, colorScheme, bodyHtml],
  );
  const digest = useMemo(() => bodyDigest(body), [body]);
  // The width at the frame's last report (measuredWidth): the one a remembered height must be for.
  const width = useRef<number | null>(null);
  const [state, setState] = useState(() => firstShowing(body, build));
  const knownHeight = width.current === null ? null : frameHeights.heightOf(digest, width.current);
  const current = showBody(state, body, build, knownHeight);
  if (current !== state) setState(current);

  // A body handed over goes to the frame before the page paints again.
  const handedOver = useRef(-1);
  // The body the frame's reports are about now, by its number, and its digest.
  const measured = useRef({ shown: -1, digest: "" });
  useLayoutEffect(() => {
    measured.current = { shown: current.shown, digest };
    if (!current.handedOver || handedOver.current === current.shown) return;
    handedOver.current = current.shown;
    const message = showMessage(current.body, frameId, current.shown, current.knownHeight !== null);
    frameRef.current?.contentWindow?.postMessage(message, "*");
  });

  useEffect(() => {
    const onMessage = (event: MessageEvent) => {
      // Only this frame's own window may speak for it: the id alone could be copied by another.
      if (!frameRef.current || event.source !== frameRef.current.contentWindow) return;
      const effect = frameMessageEffect(event.data, frameId);
      if (effect?.kind === "height") {
        if (effect.shown === measured.current.shown) {
          width.current = measuredWidth(frameRef.current);
          frameHeights.remember(measured.current.digest, width.current, effect.height);
        }
        // Drawn within this task: a frame the engine paints before React's next task would show
        // the body hidden, or at the height before.
        flushSync(() => setState((previous) => takeReport(previous, effect.height, effect.shown)));
      } else if (effect?.kind === "taken") {
        // Drawn within this task too: the rendering the script writes the body in must show it.
        flushSync(() => setState((previous) => takeTaken(previous, effect.shown)));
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
    const timer = window.setTimeout(
      () => setState((previous) => ({ ...previous, fallbackDue: true })),
      frameFallbackDelay,
    );
    return () => window.clearTimeout(timer);
  }, [waiting, current.shown]);

  // A frame still loading may yet report (its script runs before the frame has loaded), so the
  // fallback waits for the load: on a busy machine a late report still comes before it.
  const loaded = loadedDocument === current.document;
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
      srcDoc={current.document}
      sandbox="allow-scripts allow-popups allow-popups-to-escape-sandbox"
      referrerPolicy="no-referrer"
      onLoad={(event) => setLoadedDocument(event.currentTarget.srcdoc)}
      style={{
        height: `${current.height}px`,
        background,
        visibility: hidesFrame(current) ? "hidden" : undefined,
      }}
    />
  );
}
