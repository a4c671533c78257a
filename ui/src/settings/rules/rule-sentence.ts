// A rule as a readable sentence: "If <field> <match> “value” → <action> <target>".
import type { Label } from "../../service";
import { findLabel, ruleActions, ruleFields, ruleMatchTypes, type Rule } from "./rule-form";

export interface RuleSentence {
  /** English texts, translated where they are shown. */
  field: string;
  matchType: string;
  action: string;
  value: string;
  /** Shown as it is (a folder's shown name, a label's name, an address). */
  target: string;
}

const labelOf = (table: readonly { value: string; label: string }[], value: string, raw: string) =>
  table.find((entry) => entry.value === value)?.label ?? raw;

/** A value the tables lack reads with its first underscore as a space ("starts_with" → "starts with"). */
const spaced = (value: string) => value.replace("_", " ");

export function ruleSentence(
  rule: Rule,
  labels: readonly Label[],
  folderLabel: (name: string) => string,
): RuleSentence {
  let target = rule.actionValue;
  if (rule.action === "move") target = folderLabel(rule.actionValue);
  else if (rule.action === "label") target = findLabel(labels, rule.actionValue)?.name ?? rule.actionValue;
  return {
    field: labelOf(ruleFields, rule.matchField, rule.matchField),
    matchType: labelOf(ruleMatchTypes, rule.matchType, spaced(rule.matchType)),
    action: labelOf(ruleActions, rule.action, spaced(rule.action)),
    value: rule.matchValue,
    target,
  };
}
