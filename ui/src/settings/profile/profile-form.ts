// The profile form: the four fields the page edits, whether they changed, and the avatar letter.
import type { MailUser } from "../../mailbox";

export interface ProfileForm {
  name: string;
  signature: string;
  photo: string;
  recoveryEmail: string;
}

const fields = ["name", "signature", "photo", "recoveryEmail"] as const;

const text = (value: unknown): string => (typeof value === "string" ? value : "");

export function profileFormOf(user: MailUser | null): ProfileForm {
  return {
    name: text(user?.name),
    signature: text(user?.signature),
    photo: text(user?.photo),
    recoveryEmail: text(user?.recoveryEmail),
  };
}

/** A missing value and an empty text are the same. */
export function isProfileDirty(form: ProfileForm, user: MailUser | null): boolean {
  const saved = profileFormOf(user);
  return fields.some((field) => form[field] !== saved[field]);
}

export function avatarLetter(name: string, email: unknown): string {
  const source = name || text(email) || "W";
  return source.charAt(0).toUpperCase();
}
