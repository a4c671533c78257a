// Failures as one line of text in the current language: known English texts of the service and of
// this client are rebuilt from their translated patterns, wrapped texts are unwrapped.
import { translate } from "../../i18n";
import { ServiceRefusalError } from "./request-errors";
import { isShowableBody, serviceErrorMember } from "./service-error-member";

export interface LocalizeErrorOptions {
  /** The fallback is already in the current language: use it unchanged. */
  fallbackTranslated?: boolean;
}

const defaultFallback = "Something went wrong";

type Rule = readonly [pattern: RegExp, build: (match: RegExpMatchArray) => string];

// Each pattern matches the whole trimmed text; the first that matches wins.
const numberedRules: readonly Rule[] = [
  [
    /^This message has (\d+) recipients, above the per-message limit of (\d+)\. Split it into smaller batches or contact support about bulk sending\.$/,
    ([, count, limit]) =>
      translate(
        "This message has {count} recipients, above the per-message limit of {limit}. Split it into smaller batches or contact support about bulk sending.",
        { count, limit },
      ),
  ],
  [
    /^You have reached your ([^\n]+)\. Please wait about (\d+) minute\(s\) before sending again\.$/,
    ([, limit, minutes]) =>
      translate("You have reached your {limit}. Please wait about {minutes} minute(s) before sending again.", {
        limit: translate(limit),
        minutes,
      }),
  ],
  [
    /^Cannot reach the mail server \(permission\): ([\s\S]+)$/,
    ([, detail]) => translate("Cannot reach the mail server (permission): {detail}", { detail }),
  ],
  [
    /^Cannot reach the mail server: ([\s\S]+)$/,
    ([, detail]) => translate("Cannot reach the mail server: {detail}", { detail }),
  ],
  [/^Sign-in failed \((\d+)\)$/, ([, status]) => translate("Sign-in failed ({status})", { status })],
  [/^Verification failed \((\d+)\)$/, ([, status]) => translate("Verification failed ({status})", { status })],
  [/^Empty response \((\d+)\)$/, ([, status]) => translate("Empty response ({status})", { status })],
  [/^Invalid JSON \((\d+)\)$/, ([, status]) => translate("Invalid JSON ({status})", { status })],
  [/^Request failed \((\d+)\)$/, ([, status]) => translate("Request failed ({status})", { status })],
];

const apiErrorPattern = /^API error \d+:\s*([\s\S]*)$/;
const sendPrefixPattern = /^Failed to send (?:the )?message:\s*([\s\S]*\S[\s\S]*)$/i;

export function localizeError(text: unknown, fallback = defaultFallback, options: LocalizeErrorOptions = {}): string {
  const fallbackText = options.fallbackTranslated ? fallback : translate(fallback);
  if (text === null || text === undefined) return fallbackText;
  const trimmed = String(text).trim();
  if (trimmed === "") return fallbackText;

  for (const [pattern, build] of numberedRules) {
    const match = trimmed.match(pattern);
    if (match) return build(match);
  }

  const apiError = trimmed.match(apiErrorPattern);
  if (apiError) {
    const remainder = apiError[1].trim();
    if (remainder === "") return fallbackText;
    const inner = serviceErrorMember(remainder) ?? (isShowableBody(remainder) ? remainder : null);
    return inner === null ? fallbackText : localizeError(inner, fallback, options);
  }

  const sendFailure = trimmed.match(sendPrefixPattern);
  if (sendFailure) return localizeError(sendFailure[1].trim(), fallback, options);

  return translate(trimmed);
}

const nonBlankText = (value: unknown): value is string => typeof value === "string" && value.trim() !== "";

/** Any failure (an error, a text, an object the service returned) as a message for the user. */
export function errorText(failure: unknown, fallback = defaultFallback): string {
  // A refusal shows the service's own words, not the request's failure text around them; one that
  // only names its status tells the user less than the caller's own text.
  if (failure instanceof ServiceRefusalError) {
    return failure.reason === null ? translate(fallback) : localizeError(failure.reason, fallback);
  }
  if (failure instanceof Error && failure.message) return localizeError(failure.message, fallback);
  if (nonBlankText(failure)) return localizeError(failure, fallback);
  if (typeof failure === "object" && failure !== null) {
    const record = failure as Record<string, unknown>;
    const found = [record.message, record.error, record.msg].find(nonBlankText);
    if (found !== undefined) return localizeError(found, fallback);
  }
  return translate(fallback);
}
