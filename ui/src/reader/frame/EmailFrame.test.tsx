import { act, render } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { EmailFrame } from "./EmailFrame";

const frameOf = (container: HTMLElement) => container.querySelector<HTMLIFrameElement>("iframe.email-frame")!;
const idOf = (frame: HTMLIFrameElement) => /data-frame-id="([^"]+)"/.exec(frame.srcdoc)![1]!;

function post(data: unknown, source: MessageEventSource | null) {
  act(() => {
    window.dispatchEvent(new MessageEvent("message", { data, source }));
  });
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  vi.useRealTimers();
  delete window.__orvantaOpenExternal;
});

describe("EmailFrame", () => {
  it("is a sandboxed frame without same-origin rights, starting at 480 pixels", () => {
    const { container } = render(<EmailFrame html="<p>Hi</p>" title="" />);
    const frame = frameOf(container);
    expect(frame.getAttribute("sandbox")).toBe("allow-scripts allow-popups allow-popups-to-escape-sandbox");
    expect(frame.getAttribute("referrerpolicy")).toBe("no-referrer");
    expect(frame.title).toBe("Email content");
    expect(frame.style.height).toBe("480px");
  });

  it("takes height reports from its own window only", () => {
    const { container } = render(<EmailFrame html="<p>Hi</p>" title="t" />);
    const frame = frameOf(container);
    const data = { type: "mailorvanta-email-height", height: 900, frameId: idOf(frame) };
    post(data, window);
    expect(frame.style.height).toBe("480px");
    post(data, frame.contentWindow);
    expect(frame.style.height).toBe("900px");
    post({ ...data, height: 100 }, frame.contentWindow);
    expect(frame.style.height).toBe("160px");
  });

  it("opens allowed links that its frame asks for, and drops other schemes", () => {
    const opened: string[] = [];
    window.__orvantaOpenExternal = (url) => opened.push(url);
    const { container } = render(<EmailFrame html="<p>Hi</p>" title="t" />);
    const frame = frameOf(container);
    for (const url of [" https://example.test/a ", "javascript:alert(1)", "file:///etc/passwd", "MAILTO:ann@x.test"]) {
      post({ type: "mailorvanta-open-url", url, frameId: idOf(frame) }, frame.contentWindow);
    }
    post({ type: "mailorvanta-open-url", url: "https://other.test/", frameId: idOf(frame) }, window);
    expect(opened).toEqual(["https://example.test/a", "MAILTO:ann@x.test"]);
  });

  it("goes back to 480 pixels for another body and keeps its id", () => {
    const { container, rerender } = render(<EmailFrame html="<p>one</p>" title="t" />);
    const frame = frameOf(container);
    const id = idOf(frame);
    post({ type: "mailorvanta-email-height", height: 1200, frameId: id }, frame.contentWindow);
    rerender(<EmailFrame html="<p>two</p>" title="t" />);
    expect(frameOf(container).style.height).toBe("480px");
    expect(idOf(frameOf(container))).toBe(id);
  });

  it("without a report fills the scrolling region after 1,200 ms and lets the body scroll", () => {
    const region = document.createElement("div");
    region.className = "scroll-y";
    document.body.append(region);
    Object.defineProperty(region, "clientHeight", { value: 700 });
    const { container } = render(<EmailFrame html="<p>Hi</p>" title="t" />, { container: region });
    const frame = frameOf(container);
    frame.getBoundingClientRect = () => ({ top: 100 }) as DOMRect;
    act(() => vi.advanceTimersByTime(1199));
    expect(frame.style.height).toBe("480px");
    expect(frame.srcdoc).toContain("overflow-y:hidden");
    act(() => vi.advanceTimersByTime(1));
    expect(frame.style.height).toBe("588px");
    expect(frame.srcdoc).toContain("overflow-y:auto");
    // A later report still sizes the frame to its content.
    post({ type: "mailorvanta-email-height", height: 300, frameId: idOf(frame) }, frame.contentWindow);
    expect(frame.style.height).toBe("300px");
    region.remove();
  });

  it("runs the fallback at once on a window resize, and not at all once a report came", () => {
    const region = document.createElement("div");
    region.className = "scroll-y";
    document.body.append(region);
    Object.defineProperty(region, "clientHeight", { value: 212 });
    const { container } = render(<EmailFrame html="<p>Hi</p>" title="t" />, { container: region });
    const frame = frameOf(container);
    act(() => {
      window.dispatchEvent(new Event("resize"));
    });
    // 212 - 0 - 12 leaves 200 pixels, too little: the height stays, the body scrolls.
    expect(frame.style.height).toBe("480px");
    expect(frame.srcdoc).toContain("overflow-y:auto");
    region.remove();

    const { container: second } = render(<EmailFrame html="<p>Hi</p>" title="t" />);
    const other = frameOf(second);
    post({ type: "mailorvanta-email-height", height: 320, frameId: idOf(other) }, other.contentWindow);
    act(() => vi.advanceTimersByTime(5000));
    expect(other.srcdoc).toContain("overflow-y:hidden");
  });
});
