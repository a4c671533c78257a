// The profile form: the four fields the page edits, whether they changed, what a save sends, and
// the avatar letter.
import type { MailUser } from "../../mailbox";
import { signatureText } from "../../service";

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
    signature: signatureText(text(user?.signature)),
    photo: text(user?.photo),
    recoveryEmail: text(user?.recoveryEmail),
  };
}

/** A missing value and an empty text are the same. */
export function isProfileDirty(form: ProfileForm, user: MailUser | null): boolean {
  const saved = profileFormOf(user);
  return fields.some((field) => form[field] !== saved[field]);
}

/**
 * The four fields a save sends, as typed. A signature left as it was shown goes back as the service
 * keeps it, so saving a new name does not flatten the signature's markup into its text.
 */
export function profileUpdateOf(form: ProfileForm, user: MailUser | null): ProfileForm {
  const stored = text(user?.signature);
  return { ...form, signature: form.signature === signatureText(stored) ? stored : form.signature };
}

export function avatarLetter(name: string, email: unknown): string {
  const source = name || text(email) || "W";
  return source.charAt(0).toUpperCase();
}
