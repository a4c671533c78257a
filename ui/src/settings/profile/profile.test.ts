import { describe, expect, it } from "vitest";
import { avatarLetter, isProfileDirty, profileFormOf } from "./profile-form";
import { fittedSize } from "./scaled-photo";

describe("the profile form", () => {
  const user = { email: "anna@x.test", name: "Anna", signature: "A.", recoveryEmail: "" };

  const withPhoto = { ...user, photo: "data:image/png;base64,x" };
  it.each([
    ["the user's own values", user, { name: "Anna", signature: "A.", photo: "", recoveryEmail: "" }, false],
    ["a missing member left empty", { email: "anna@x.test" }, { name: "", signature: "", photo: "", recoveryEmail: "" }, false],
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
