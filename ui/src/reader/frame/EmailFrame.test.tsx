import { act, render } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { EmailFrame } from "./EmailFrame";
import { frameHeights } from "./frame-heights";

const frameOf = (container: HTMLElement) => container.querySelector<HTMLIFrameElement>("iframe.email-frame")!;
const idOf = (frame: HTMLIFrameElement) => /data-frame-id="([^"]+)"/.exec(frame.srcdoc)![1]!;
/** The number of the body the frame's document was built for. */
const shownOf = (frame: HTMLIFrameElement) => Number(/data-shown="(\d+)"/.exec(frame.srcdoc)![1]);

function post(data: unknown, source: MessageEventSource | null) {
  act(() => {
    window.dispatchEvent(new MessageEvent("message", { data, source }));
  });
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  vi.useRealTimers();
  frameHeights.clear();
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
    const data = { type: "mailorvanta-email-height", height: 900, frameId: idOf(frame), shown: shownOf(frame) };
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
    post({ type: "mailorvanta-email-height", height: 1200, frameId: id, shown: 0 }, frame.contentWindow);
    rerender(<EmailFrame html="<p>two</p>" title="t" />);
    expect(frameOf(container).style.height).toBe("480px");
    expect(idOf(frameOf(container))).toBe(id);
  });

  /** A frame whose script has reported its first body, with what the page posts to it. */
  function running(html = "<p>one</p>") {
    const rendered = render(<EmailFrame html={html} title="t" />);
    const frame = frameOf(rendered.container);
    post({ type: "mailorvanta-email-height", height: 700, frameId: idOf(frame), shown: 0 }, frame.contentWindow);
    const sent = vi.spyOn(frame.contentWindow!, "postMessage").mockImplementation(() => undefined);
    const report = (height: number, shown: number) =>
      post({ type: "mailorvanta-email-height", height, frameId: idOf(frame), shown }, frame.contentWindow);
    return { ...rendered, frame, sent, report };
  }

  it("hands a later body to its running script in the same document, out of sight until that body's report", () => {
    const { frame, sent, report, rerender } = running();
    const document = frame.srcdoc;
    rerender(<EmailFrame html="<p>two</p>" title="t" />);
    expect(frame.srcdoc).toBe(document);
    expect(sent).toHaveBeenCalledTimes(1);
    const [message, target] = sent.mock.calls[0]!;
    expect(target).toBe("*");
    expect(message).toMatchObject({ type: "mailorvanta-email-show", frameId: idOf(frame), shown: 1 });
    expect((message as { content: string }).content).toContain("<p>two</p>");
    expect(frame.style.visibility).toBe("hidden");
    expect(frame.style.height).toBe("480px");
    // Drawn again while it waits, the page does not hand the body over a second time.
    rerender(<EmailFrame html="<p>two</p>" title="t" />);
    expect(sent).toHaveBeenCalledTimes(1);
    // A report about the body before, still on its way, neither sizes nor shows the frame.
    report(1500, 0);
    expect([frame.style.height, frame.style.visibility]).toEqual(["480px", "hidden"]);
    report(900, 1);
    expect([frame.style.height, frame.style.visibility]).toEqual(["900px", ""]);
  });

  it("shows a body measured before at this width at that height once its script has taken it", () => {
    const { frame, sent, report, rerender } = running();
    const taken = (shown: number) =>
      post({ type: "mailorvanta-email-taken", frameId: idOf(frame), shown }, frame.contentWindow);
    const shownAt = () => [frame.style.height, frame.style.visibility];
    const heightKnown = () => sent.mock.calls.map(([message]) => (message as { heightKnown: boolean }).heightKnown);
    rerender(<EmailFrame html="<p>two</p>" title="t" />);
    // Never measured: taken or not, it waits for its report.
    taken(1);
    expect(shownAt()).toEqual(["480px", "hidden"]);
    report(900, 1);
    rerender(<EmailFrame html="<p>one</p>" title="t" />);
    expect(heightKnown()).toEqual([false, true]);
    expect(shownAt()).toEqual(["480px", "hidden"]);
    // Word about the body before changes nothing.
    taken(1);
    expect(shownAt()).toEqual(["480px", "hidden"]);
    taken(2);
    expect(shownAt()).toEqual(["700px", ""]);
    // The script's report comes after the rendering it wrote the body in, and counts as any does.
    report(710, 2);
    expect(shownAt()).toEqual(["710px", ""]);
    // In a wider pane a height measured in the narrower one is not taken.
    Object.defineProperty(frame, "clientWidth", { configurable: true, value: 500 });
    report(720, 2);
    rerender(<EmailFrame html="<p>two</p>" title="t" />);
    expect(heightKnown()).toEqual([false, true, false]);
  });

  it("hands over the same body in the other theme's colours", () => {
    const { sent, rerender } = running("Plain words");
    act(() => document.documentElement.setAttribute("data-theme", "dark"));
    rerender(<EmailFrame html="Plain words" title="t" />);
    document.documentElement.removeAttribute("data-theme");
    expect(sent.mock.calls.map(([message]) => (message as { colorScheme: string }).colorScheme)).toEqual(["dark"]);
  });

  it("keeps a handed-over body out of sight until its report, however late, and shows it then", () => {
    const { frame, report, rerender } = running();
    rerender(<EmailFrame html="<p>two</p>" title="t" />);
    act(() => vi.advanceTimersByTime(5000));
    expect(frame.style.visibility).toBe("hidden");
    report(640, 1);
    expect([frame.style.height, frame.style.visibility]).toEqual(["640px", ""]);
  });

  it("writes a new document for a new body while its script has not reported, and its reports then count", () => {
    const { container, rerender } = render(<EmailFrame html="<p>one</p>" title="t" />);
    const frame = frameOf(container);
    const sent = vi.spyOn(frame.contentWindow!, "postMessage");
    rerender(<EmailFrame html="<p>two</p>" title="t" />);
    expect(sent).not.toHaveBeenCalled();
    expect(frame.srcdoc).toContain("<p>two</p>");
    expect(shownOf(frame)).toBe(1);
    expect(frame.style.visibility).toBe("");
    post({ type: "mailorvanta-email-height", height: 640, frameId: idOf(frame), shown: 0 }, frame.contentWindow);
    expect(frame.style.height).toBe("480px");
    post({ type: "mailorvanta-email-height", height: 640, frameId: idOf(frame), shown: 1 }, frame.contentWindow);
    expect(frame.style.height).toBe("640px");
  });

  /** A frame in a scrolling region 700 pixels high whose top lies 100 pixels below the region's. */
  function inRegion(regionHeight = 700) {
    const region = document.createElement("div");
    region.className = "scroll-y";
    document.body.append(region);
    Object.defineProperty(region, "clientHeight", { configurable: true, value: regionHeight });
    const rendered = render(<EmailFrame html="<p>Hi</p>" title="t" />, { container: region });
    const frame = frameOf(rendered.container);
    frame.getBoundingClientRect = () => ({ top: 100 }) as DOMRect;
    return { region, frame, rendered };
  }
  const loadFrame = (frame: HTMLIFrameElement) => act(() => void frame.dispatchEvent(new Event("load")));

  it("without a report fills the scrolling region after 1,200 ms, keeping its document", () => {
    const { region, frame } = inRegion();
    loadFrame(frame);
    const loaded = frame.srcdoc;
    act(() => vi.advanceTimersByTime(1199));
    expect(frame.style.height).toBe("480px");
    act(() => vi.advanceTimersByTime(1));
    expect(frame.style.height).toBe("588px");
    // The same document stays in the frame: nothing of the message loads a second time.
    expect(frame.srcdoc).toBe(loaded);
    // A later report still sizes the frame to its content.
    post(
      { type: "mailorvanta-email-height", height: 300, frameId: idOf(frame), shown: shownOf(frame) },
      frame.contentWindow,
    );
    expect(frame.style.height).toBe("300px");
    region.remove();
  });

  it("waits for a frame still loading, which may yet report, before it falls back", () => {
    const { region, frame } = inRegion();
    act(() => vi.advanceTimersByTime(5000));
    act(() => {
      window.dispatchEvent(new Event("resize"));
    });
    expect(frame.style.height).toBe("480px");
    loadFrame(frame);
    expect(frame.style.height).toBe("588px");
    region.remove();

    const late = inRegion();
    act(() => vi.advanceTimersByTime(3000));
    post(
      { type: "mailorvanta-email-height", height: 900, frameId: idOf(late.frame), shown: shownOf(late.frame) },
      late.frame.contentWindow,
    );
    loadFrame(late.frame);
    act(() => vi.advanceTimersByTime(3000));
    expect(late.frame.style.height).toBe("900px");
    late.region.remove();
  });

  it("runs the fallback at once on a window resize once loaded, and not at all once a report came", () => {
    const { region, frame } = inRegion(312);
    loadFrame(frame);
    act(() => {
      window.dispatchEvent(new Event("resize"));
    });
    // 312 - 100 - 12 leaves 200 pixels, too little: the height stays.
    expect(frame.style.height).toBe("480px");
    Object.defineProperty(region, "clientHeight", { value: 313 });
    act(() => {
      window.dispatchEvent(new Event("resize"));
    });
    expect(frame.style.height).toBe("201px");
    region.remove();

    const second = inRegion();
    loadFrame(second.frame);
    post(
      { type: "mailorvanta-email-height", height: 320, frameId: idOf(second.frame), shown: shownOf(second.frame) },
      second.frame.contentWindow,
    );
    act(() => vi.advanceTimersByTime(5000));
    act(() => {
      window.dispatchEvent(new Event("resize"));
    });
    expect(second.frame.style.height).toBe("320px");
    second.region.remove();
  });
});
