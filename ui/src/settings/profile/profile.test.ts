import { describe, expect, it } from "vitest";
import { avatarLetter, isProfileDirty, profileFormOf, profileUpdateOf } from "./profile-form";
import { signatureText } from "../../service";
import { fittedSize } from "./scaled-photo";

describe("the profile form", () => {
  const user = { email: "anna@x.test", name: "Anna", signature: "A.", recoveryEmail: "" };

  const withPhoto = { ...user, photo: "data:image/png;base64,x" };
  it.each([
    ["the user's own values", user, { name: "Anna", signature: "A.", photo: "", recoveryEmail: "" }, false],
    [
      "a missing member left empty",
      { email: "anna@x.test" },
      { name: "", signature: "", photo: "", recoveryEmail: "" },
      false,
    ],
    ["a name with spaces added", user, { ...profileFormOf(user), name: " Anna " }, true],
    ["the photo removed", withPhoto, { ...profileFormOf(withPhoto), photo: "" }, true],
  ])("with %s is dirty: %s", (_case, saved, form, dirty) => {
    expect(isProfileDirty(form, saved)).toBe(dirty);
  });

  it("with no user is empty and clean", () => {
    const form = profileFormOf(null);
    expect(form).toEqual({ name: "", signature: "", photo: "", recoveryEmail: "" });
    expect(isProfileDirty(form, null)).toBe(false);
  });

  it.each([
    ["émile", "anna@x.test", "É"],
    ["", "anna@x.test", "A"],
    ["", undefined, "W"],
  ])("the avatar letter of %j and %j is %j", (name, email, letter) => {
    expect(avatarLetter(name, email)).toBe(letter);
  });
});

describe("the profile signature as its text", () => {
  it.each([
    // Plain text stays exactly as stored, its line feeds, blanks and signs included.
    ["plain lines", "Best regards,\nAnna", "Best regards,\nAnna"],
    ["plain text with signs", "Tom & Jerry <tom@x.test>  ", "Tom & Jerry <tom@x.test>  "],
    ["an empty signature", "", ""],
    // Markup shows the lines it draws.
    [
      "a paragraph with a break",
      "<p>Anna Lindqvist<br>Product Manager · Orvanta Demo</p>",
      "Anna Lindqvist\nProduct Manager · Orvanta Demo",
    ],
    [
      "blocks one after another",
      "<div>Anna</div><div><b>Orvanta</b> Demo</div><p>+994 12</p>",
      "Anna\nOrvanta Demo\n+994 12",
    ],
    ["a block after loose text", "Anna<div>Orvanta</div>", "Anna\nOrvanta"],
    ["the source's own line feeds and indents", "<p>\n  Anna\n  Lindqvist\n</p>", "Anna Lindqvist"],
    ["an empty line kept", "Anna<br><br>Orvanta", "Anna\n\nOrvanta"],
    ["entities decoded", "<p>R&amp;D&nbsp;team &lt;lab&gt;</p>", "R&D team <lab>"],
    ["a link's text", '<p>Web: <a href="https://x.test">x.test</a></p>', "Web: x.test"],
    ["preformatted text as it is", "<pre>a  b\n  c</pre>", "a  b\n  c"],
    [
      "nothing of images, styles or scripts",
      '<p>Anna<img src="https://x.test/logo.png"></p><style>p{}</style><script>alert(1)</script>',
      "Anna",
    ],
  ])("%s", (_case, stored, text) => {
    expect(signatureText(stored)).toBe(text);
  });

  const user = { email: "anna@x.test", name: "Anna", signature: "<p>Anna<br>Orvanta</p>" };
  it("is what the form shows and edits, and the untouched form is clean", () => {
    expect(profileFormOf(user).signature).toBe("Anna\nOrvanta");
    expect(isProfileDirty(profileFormOf(user), user)).toBe(false);
  });

  it.each([
    ["an untouched signature goes back as the service keeps it", { name: "Anna L" }, "<p>Anna<br>Orvanta</p>"],
    ["an edited one goes as typed", { signature: "Anna\nOrvanta Demo" }, "Anna\nOrvanta Demo"],
    ["an emptied one goes empty", { signature: "" }, ""],
  ])("on save: %s", (_case, changes, sent) => {
    expect(profileUpdateOf({ ...profileFormOf(user), ...changes }, user).signature).toBe(sent);
  });
});

describe("a stored photo's size", () => {
  it.each([
    [
      [100, 80],
      [100, 80],
    ],
    [
      [256, 256],
      [256, 256],
    ],
    [
      [1024, 768],
      [256, 192],
    ],
    [
      [600, 3000],
      [51, 256],
    ],
    [
      [5000, 1],
      [256, 1],
    ],
  ])("%j is drawn at %j", ([width, height], [fittedWidth, fittedHeight]) => {
    expect(fittedSize(width!, height!)).toEqual({ width: fittedWidth, height: fittedHeight });
  });
});
