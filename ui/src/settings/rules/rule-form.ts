// Inbox rules: their tables, the form, the move targets, and the action's target kept consistent.
import type { Filter, Folder, Label } from "../../service";

export interface Rule {
  name: string;
  matchField: string;
  matchType: string;
  matchValue: string;
  action: string;
  actionValue: string;
  enabled: boolean;
}

type Choice = { value: string; label: string };

export const ruleFields: readonly Choice[] = [
  { value: "from", label: "From" },
  { value: "to", label: "To" },
  { value: "subject", label: "Subject" },
  { value: "body", label: "Body" },
  { value: "any", label: "Any" },
];

export const ruleMatchTypes: readonly Choice[] = [
  { value: "contains", label: "Contains" },
  { value: "equals", label: "Equals" },
  { value: "starts_with", label: "Starts with" },
  { value: "ends_with", label: "Ends with" },
];

export const ruleActions: readonly Choice[] = [
  { value: "move", label: "Move to folder" },
  { value: "label", label: "Apply label" },
  { value: "mark_read", label: "Mark as read" },
  { value: "delete", label: "Delete" },
  { value: "star", label: "Star" },
  { value: "forward", label: "Forward to" },
];

export const defaultRule: Rule = {
  name: "",
  matchField: "from",
  matchType: "contains",
  matchValue: "",
  action: "move",
  actionValue: "",
  enabled: true,
};

export const labelActionValue = (label: Label): string => `label:${label.id}`;

/** The label a rule's value names: by "label:" and id, or (an older rule) by its name. */
export function findLabel(labels: readonly Label[], value: string): Label | undefined {
  return labels.find((label) => labelActionValue(label) === value || label.name === value);
}

/** The folder tree in pre-order, without the favourites pseudo-folder. */
export function moveTargets(folders: readonly Folder[]): Folder[] {
  const flat = (list: readonly Folder[]): Folder[] =>
    list.flatMap((folder) => [folder, ...flat(Array.isArray(folder.children) ? folder.children : [])]);
  return flat(folders).filter((folder) => folder.role !== "favorites");
}

export function isValidRule(rule: Rule): boolean {
  if (rule.name.trim() === "") return false;
  return !((rule.action === "move" || rule.action === "label") && rule.actionValue === "");
}

/** The target after the folders, the labels or the value changed: a target that exists, where one can. */
export function consistentTarget(rule: Rule, targets: readonly Folder[], labels: readonly Label[]): Rule {
  if (rule.action === "move" && targets.length > 0 && !targets.some((t) => t.name === rule.actionValue)) {
    return { ...rule, actionValue: targets[0]!.name };
  }
  if (rule.action === "label" && labels.length > 0) {
    const value = labelActionValue(findLabel(labels, rule.actionValue) ?? labels[0]!);
    if (value !== rule.actionValue) return { ...rule, actionValue: value };
  }
  return rule;
}

/** The form after the user picked another action: a target that suits it, or none. */
export function withAction(rule: Rule, action: string, targets: readonly Folder[], labels: readonly Label[]): Rule {
  let actionValue = "";
  if (action === "move") {
    actionValue = targets.some((t) => t.name === rule.actionValue) ? rule.actionValue : (targets[0]?.name ?? "");
  } else if (action === "label") {
    const label = findLabel(labels, rule.actionValue) ?? labels[0];
    actionValue = label ? labelActionValue(label) : "";
  } else if (action === "forward" && rule.action === "forward") {
    actionValue = rule.actionValue;
  }
  return { ...rule, action, actionValue };
}

/** The seven members a rule is edited and sent with. */
export function ruleOf(filter: Filter): Rule {
  const { name, matchField, matchType, matchValue, action, actionValue, enabled } = filter;
  return { name, matchField, matchType, matchValue, action, actionValue, enabled };
}

export const filterList = (answer: unknown): Filter[] => (Array.isArray(answer) ? (answer as Filter[]) : []);
