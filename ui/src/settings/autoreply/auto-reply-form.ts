// The auto-reply form: its start before any answer, and the stored settings laid over it.

export interface AutoReplyForm {
  enabled: boolean;
  subject: string;
  body: string;
  startDate: string;
  endDate: string;
  contactsOnly: boolean;
  /** Members this page does not know travel back to the service unchanged. */
  [member: string]: unknown;
}

/** The subject stays English: it is what the service stores and sends, not interface text. */
export const initialAutoReply: AutoReplyForm = {
  enabled: false,
  subject: "Out of Office",
  body: "",
  startDate: "",
  endDate: "",
  contactsOnly: false,
};

/** Every member of the answer replaces the form's; members only the form has keep their value. */
export function withStoredAutoReply(form: AutoReplyForm, answer: unknown): AutoReplyForm {
  return typeof answer === "object" && answer !== null && !Array.isArray(answer)
    ? { ...form, ...(answer as object) }
    : form;
}

/** A date input's value: a missing or null date shows empty. */
export const dateValue = (value: unknown): string => (typeof value === "string" ? value : "");

/** Both dates set and the end before the start: such an auto-reply would never run. */
export function endsBeforeStart(form: AutoReplyForm): boolean {
  const start = dateValue(form.startDate);
  const end = dateValue(form.endDate);
  // Input dates are written YYYY-MM-DD, so their texts sort as the dates do.
  return start !== "" && end !== "" && end < start;
}
