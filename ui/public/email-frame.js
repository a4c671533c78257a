// Runs inside every message frame, loaded by URL (the frame's policy admits no inline script).
// It tells the page how tall the message is and hands link clicks to the page, which opens them
// outside the program. Its input is the wrapper's frame id and body number, then whatever later
// body the page hands it; it talks to the page by posted messages alone, since the sandbox gives
// the frame an opaque origin.
(function () {
  "use strict";
  var wrap = document.getElementById("mo-wrap");
  if (!wrap) return;
  var frameId = wrap.getAttribute("data-frame-id") || "";
  // The number of the body shown: every report names it, so the page can tell a report about
  // the body before from one about the body it handed over last.
  var shown = Number(wrap.getAttribute("data-shown")) || 0;

  // The page sizes the frame to every report, up to this height (largestHeight on the page's
  // side); the body scrolls only past it. Without this script nothing would size the frame, so
  // the document leaves its body scrollable until the script says otherwise.
  var largestHeight = 16777216;
  var root = document.documentElement;
  root.classList.add("mo-fitted");

  function post(message) {
    message.frameId = frameId;
    if (typeof message.shown !== "number") message.shown = shown;
    try {
      window.parent.postMessage(message, "*");
    } catch (ignored) {
      // A frame already detached from the page has no one to tell.
    }
  }

  function px(style, name) {
    return parseFloat(style.getPropertyValue(name)) || 0;
  }

  // The wrapper's content, never the body's scroll height: under the page's scroll fallback that
  // shrinks to the visible height and would hold the frame at its size. Around the wrapper come
  // the body's own margins, border and padding (a message may give its body some), so the height
  // is the whole document's. The wrapper is its own formatting context: its first and last
  // block's margins and its floats count inside it.
  function sendHeight() {
    var body = document.body;
    var style = getComputedStyle(body);
    var box = wrap.getBoundingClientRect();
    var content = Math.max(wrap.scrollHeight, wrap.offsetHeight, box.height);
    // Under a scale the wrapper's own measures may be in its unscaled pixels; its width on the
    // page is the body's content width, which gives the factor whatever the engine reports.
    if (scale !== 1 && box.width > 0)
      content *= (body.clientWidth - px(style, "padding-left") - px(style, "padding-right")) / box.width;
    var above =
      body.getBoundingClientRect().top + window.scrollY + px(style, "border-top-width") + px(style, "padding-top");
    var below = px(style, "padding-bottom") + px(style, "border-bottom-width") + px(style, "margin-bottom");
    var height = Math.ceil(above + content + below);
    root.classList.toggle("mo-fitted", height <= largestHeight);
    post({ type: "mailorvanta-email-height", height: height });
  }

  // A width written in fixed units (a width attribute in pixels, or an inline width or min-width
  // in px, pt, cm, mm or in) wider than the room: the mark of a layout designed at that width.
  var fixedUnits = /^\s*[\d.]+\s*(px|pt|cm|mm|in)?\s*$/i;
  function declaresFixedWidth(element, room) {
    var attribute = element.getAttribute("width");
    if (attribute && fixedUnits.test(attribute) && parseFloat(attribute) > room) return true;
    var style = element.style;
    return [style.width, style.minWidth].some(function (value) {
      return /(px|pt|cm|mm|in)$/i.test(value) && element.getBoundingClientRect().width > room;
    });
  }
  function designedAtFixedWidth(block, room) {
    for (var node = block; node && node !== wrap; node = node.parentElement) {
      if (declaresFixedWidth(node, room)) return true;
    }
    var inside = block.querySelectorAll("[width], [style]");
    for (var i = 0; i < inside.length; i += 1) {
      if (declaresFixedWidth(inside[i], room)) return true;
    }
    return false;
  }

  // A table or <pre> wider than the frame only because of what it holds (columns of figures, a
  // long log line) scrolls sideways in a box of its own, so one wide block leaves the rest of
  // the message at its size. The innermost such block is boxed first (the latest in document
  // order): the tables of a layout around it then fit again and stay as they are. Runs unscaled.
  function holdWideBlocks() {
    var room = wrap.clientWidth;
    var blocks = wrap.querySelectorAll("table, pre");
    for (var i = blocks.length - 1; i >= 0; i -= 1) {
      var block = blocks[i];
      if (block.closest(".mo-scroll-x") || block.getBoundingClientRect().width <= room) continue;
      if (designedAtFixedWidth(block, room)) continue;
      var box = document.createElement("div");
      box.className = "mo-scroll-x";
      block.parentNode.insertBefore(box, block);
      box.appendChild(block);
    }
  }

  // What is still wider than the frame is a layout designed at a fixed width (a 600 px
  // newsletter in a narrower pane): it is scaled down to the frame's width rather than scrolled
  // sideways, since a horizontal scroll bar would cover its last lines and the pane, not the
  // frame, is what scrolls. The message's own media queries still see the frame's real width,
  // so responsive designs take their narrow layout first. Scaling gives the message more room
  // in its own pixels, into which layouts of a relative width grow again; a few rounds bring
  // those to rest as well.
  var scale = 1;
  function fitWidth() {
    wrap.style.removeProperty("zoom");
    scale = 1;
    holdWideBlocks();
    for (var round = 0; round < 8; round += 1) {
      var room = wrap.clientWidth;
      var needed = wrap.scrollWidth;
      if (room <= 0 || needed <= room) return;
      scale = Math.floor(((scale * room) / (needed + 1)) * 1000) / 1000;
      wrap.style.setProperty("zoom", String(scale));
    }
  }

  function refit() {
    fitWidth();
    sendHeight();
  }

  // In the dark frame, message text whose colour was chosen for a white page (grey, or a black
  // the recolouring did not catch, such as a font element's colour) is lightened until it reads
  // against the background it actually stands on, to at least 4.5:1.
  function channels(text) {
    var m = /rgba?\(([^)]*)\)/.exec(text);
    if (!m) return null;
    var parts = m[1]
      .split(/[\s,\/]+/)
      .filter(Boolean)
      .map(parseFloat);
    return { r: parts[0], g: parts[1], b: parts[2], a: parts.length > 3 ? parts[3] : 1 };
  }
  function luminance(c) {
    var lin = [c.r, c.g, c.b].map(function (v) {
      v /= 255;
      return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
    });
    return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2];
  }
  function contrast(a, b) {
    var la = luminance(a);
    var lb = luminance(b);
    return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
  }
  function backgroundOf(element) {
    for (var node = element; node && node.nodeType === 1; node = node.parentElement) {
      var c = channels(getComputedStyle(node).backgroundColor);
      if (c && c.a >= 0.5) return c;
    }
    return channels(getComputedStyle(document.body).backgroundColor) || { r: 0, g: 0, b: 0, a: 1 };
  }
  function ownText(element) {
    for (var node = element.firstChild; node; node = node.nextSibling) {
      if (node.nodeType === 3 && /\S/.test(node.nodeValue)) return true;
    }
    return false;
  }
  var readable = 4.5;
  function readableText() {
    var scheme = document.querySelector('meta[name="color-scheme"]');
    if (!scheme || scheme.getAttribute("content") !== "dark") return;
    var elements = [wrap].concat(Array.prototype.slice.call(wrap.querySelectorAll("*")));
    for (var i = 0; i < elements.length; i += 1) {
      var element = elements[i];
      if (!ownText(element)) continue;
      var color = channels(getComputedStyle(element).color);
      var ground = backgroundOf(element);
      if (!color || contrast(color, ground) >= readable) continue;
      // Towards white on a dark ground, towards black on a light one, a tenth at a time.
      var target = luminance(ground) < 0.18 ? 255 : 0;
      var base = color;
      for (var step = 1; step <= 10 && contrast(color, ground) < readable; step += 1) {
        var share = step / 10;
        color = {
          r: base.r + (target - base.r) * share,
          g: base.g + (target - base.g) * share,
          b: base.b + (target - base.b) * share,
          a: 1,
        };
      }
      element.style.setProperty(
        "color",
        "rgb(" + [color.r, color.g, color.b].map(Math.round).join(",") + ")",
        "important",
      );
    }
  }

  // Capture phase, so the message's own markup cannot stop the click first.
  document.addEventListener(
    "click",
    function (event) {
      if (event.defaultPrevented || event.button !== 0) return;
      var target = event.target;
      var anchor = target && target.closest ? target.closest("a") : null;
      if (!anchor) return;
      // An SVG link may name its address the older way, and its href property is an object.
      var written = anchor.getAttribute("href") || anchor.getAttributeNS("http://www.w3.org/1999/xlink", "href") || "";
      if (written === "" || written.charAt(0) === "#") return;
      event.preventDefault();
      post({
        type: "mailorvanta-open-url",
        url: typeof anchor.href === "string" && anchor.href ? anchor.href : written,
      });
    },
    true,
  );

  var mutations = null;
  if (typeof MutationObserver === "function") {
    mutations = new MutationObserver(function (records) {
      for (var i = 0; i < records.length; i += 1) {
        if (records[i].type === "attributes" || records[i].addedNodes.length > 0) {
          sendHeight();
          return;
        }
      }
    });
    mutations.observe(document.body, {
      childList: true,
      subtree: true,
      attributes: true,
      attributeFilter: ["style", "class", "hidden", "aria-hidden"],
    });
  }

  // The body's box stops growing with the content, so the wrapper is the one to watch.
  if (typeof ResizeObserver === "function") new ResizeObserver(sendHeight).observe(wrap);

  window.addEventListener("load", refit);
  window.addEventListener("resize", refit);

  // Each picture that answers, loaded or not, may change the height. Pictures answer in bursts
  // (a cached body's all at once): one fitting per animation frame serves the whole burst, where
  // one per picture would lay the long body out again for each. Listened for once, on the
  // document, so no picture is held by a listener of its own.
  var pictureRefit = 0;
  function refitForPictures() {
    if (pictureRefit) return;
    pictureRefit = requestAnimationFrame(function () {
      pictureRefit = 0;
      refit();
    });
  }
  document.addEventListener("load", refitForPictures, true);
  document.addEventListener("error", refitForPictures, true);

  var later = [];
  // Measures the body now and a few times after, for what settles without telling (fonts, late
  // layout).
  function measureBody() {
    readableText();
    refit();
    later.forEach(clearTimeout);
    later = [50, 500, 1500].map(function (delay) {
      return setTimeout(refit, delay);
    });
  }

  // Another body from the page, in the parts its own frame document is built of. The content is
  // written as markup into this document, under the policy already in force, where none of its
  // scripts runs; what the body before had left (its nodes, the colours lifted, the boxes and the
  // scale) goes with it.
  var styleSheet = document.getElementById("mo-style");
  var schemeMeta = document.querySelector('meta[name="color-scheme"]');
  function setOrRemove(element, name, value) {
    if (value) element.setAttribute(name, value);
    else element.removeAttribute(name);
  }
  function write(data) {
    shown = data.shown;
    if (styleSheet) styleSheet.textContent = data.css;
    if (schemeMeta) schemeMeta.setAttribute("content", data.colorScheme);
    var body = document.body;
    setOrRemove(body, "style", data.bodyStyle);
    setOrRemove(body, "class", data.bodyClass);
    setOrRemove(body, "dir", data.bodyDir);
    wrap.removeAttribute("style");
    // The last body's pictures give up their images now: elements the script has touched live
    // on until the script engine collects them, and their decoded pictures with them.
    var pictures = wrap.querySelectorAll("[src], [srcset]");
    for (var k = 0; k < pictures.length; k += 1) {
      pictures[k].removeAttribute("srcset");
      pictures[k].removeAttribute("src");
    }
    wrap.innerHTML = data.content;
    // Read without a layout while the document is at its top, as it nearly always is.
    if (window.scrollX || window.scrollY) window.scrollTo(0, 0);
    // The writing needs no measure of its own, nor do the last body's timers: the caller measures.
    if (mutations) mutations.takeRecords();
    measureBody();
  }

  // A body whose height the page knows is written in the next animation frame, not now: the page
  // shows the frame at that height when it hears the body was taken, and the engine then runs
  // this frame's animation frame and paints in the same rendering, so the body is written, laid
  // out and painted at once, and never a rendering before or after the page's word. Until then
  // the last body stays, with its own number on its reports.
  var taken = null;
  function writeTaken() {
    var data = taken;
    taken = null;
    if (data) write(data);
  }
  window.addEventListener("message", function (event) {
    var data = event.data;
    if (event.source !== window.parent || !data || data.type !== "mailorvanta-email-show") return;
    if (data.frameId !== frameId || typeof data.shown !== "number") return;
    var texts = [data.content, data.css, data.colorScheme, data.bodyStyle, data.bodyClass, data.bodyDir];
    for (var t = 0; t < texts.length; t += 1) if (typeof texts[t] !== "string") return;
    if (data.heightKnown !== true) {
      taken = null;
      write(data);
      return;
    }
    if (!taken) requestAnimationFrame(writeTaken);
    taken = data;
    post({ type: "mailorvanta-email-taken", shown: data.shown });
  });

  measureBody();
})();
