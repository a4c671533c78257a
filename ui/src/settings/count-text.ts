// A text that holds a number: the singular key for one, the plural key otherwise (English rules).
import { translate } from "../i18n";

export const countText = (count: number, one: string, many: string): string =>
  translate(count === 1 ? one : many, { count });

export const usesText = (count: number): string => countText(count, "{count} use", "{count} uses");

export const recoveryCodesLeftText = (count: number): string =>
  countText(count, "{count} unused recovery code remains.", "{count} unused recovery codes remain.");
