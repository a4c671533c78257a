import { describe, expect, it } from "vitest";
import { cleanComposeHtml, colorHex, pastedHtml } from "./compose-html";

describe("colorHex", () => {
  it.each([
    [null, null],
    ["", null],
    ["#F2F6F8", "f2f6f8"],
    ["  '#abc' ", "aabbcc"],
    ['"#A1B2C3"', "a1b2c3"],
    ["rgb(242, 246, 248)", "f2f6f8"],
    ["RGBA(1,2,3,0.5)", "010203"],
    ["rgb(1 2 3)", null],
    ["#abcd", null],
    ["white", null],
  ])("%s gives %s", (value, expected) => {
    expect(colorHex(value)).toBe(expected);
  });
});

describe("cleanComposeHtml", () => {
  it.each([
    ["blank text stays as it is", "  ", "  "],
    [
      "a stripped colour declaration goes, the other declarations are joined by '; '",
      '<p style="font-weight:bold;COLOR : #f2f6f8 ;font-size:12px;">x</p>',
      '<p style="font-weight:bold; font-size:12px">x</p>',
    ],
    ["a style left empty is removed", '<span style="color: rgb(242, 246, 248)">x</span>', "<span>x</span>"],
    ["other colours stay", '<span style="color:#f2f6f9">x</span>', '<span style="color:#f2f6f9">x</span>'],
    [
      "a background colour is no text colour",
      '<span style="background-color:#F2F6F8">x</span>',
      '<span style="background-color:#F2F6F8">x</span>',
    ],
    ["a font element loses a stripped colour", '<font color="#F2F6F8" size="3">x</font>', '<font size="3">x</font>'],
    ["a font element keeps another colour", '<font color="#ff0000">x</font>', '<font color="#ff0000">x</font>'],
    [
      "the editor's own text size, copied by a list command, goes",
      '<ul style="font-size: 0.875rem;"><li>a</li></ul>',
      "<ul><li>a</li></ul>",
    ],
    [
      "a size the writer chose stays",
      '<span style="font-size: 18px">a</span>',
      '<span style="font-size: 18px">a</span>',
    ],
    [
      "nested elements are cleaned too",
      '<div><ul><li style="color:#F2F6F8">a</li></ul></div>',
      "<div><ul><li>a</li></ul></div>",
    ],
  ])("%s", (_case, html, expected) => {
    expect(cleanComposeHtml(html)).toBe(expected);
  });
});

describe("HTML that entered the editor from outside", () => {
  const pasted =
    '<p>kept</p><iframe src="https://x.example"></iframe><form action="https://x.example"><input name="password">Sign in</form>' +
    '<div style="position:fixed;inset:0;z-index:99999">Session expired</div><a href="javascript:alert(1)" onclick="x()">l</a>';

  it.each([
    ["when it is pasted", pastedHtml],
    ["when the message leaves", cleanComposeHtml],
  ])("is sanitized like a quote %s", (_case, clean) => {
    const holder = document.createElement("div");
    holder.innerHTML = clean(pasted);
    expect(holder.querySelector("iframe, form, input, [onclick], [href^='javascript']")).toBeNull();
    expect(holder.querySelector("div")!.style.position).toBe("");
    expect(holder.textContent).toBe("keptSession expiredl");
  });
});
