// Templates: the form, its categories and what may be saved.
import type { Template } from "../../service";

export interface TemplateForm {
  name: string;
  subject: string;
  body: string;
  category: string;
}

export const emptyTemplate: TemplateForm = { name: "", subject: "", body: "", category: "general" };

export const templateFieldMaxLength = 255;

/** Values and English labels, in the order the select offers them. */
export const templateCategories: readonly { value: string; label: string }[] = [
  { value: "general", label: "General" },
  { value: "sales", label: "Sales" },
  { value: "support", label: "Support" },
  { value: "follow-up", label: "Follow-up" },
];

/** The English label of a category; one the table lacks reads as "General". */
export function categoryLabel(category: unknown): string {
  return templateCategories.find((c) => c.value === category)?.label ?? "General";
}

/** A name, and a subject or a message; spaces alone count as empty. */
export function isValidTemplate(form: TemplateForm): boolean {
  return form.name.trim() !== "" && (form.subject.trim() !== "" || form.body.trim() !== "");
}

/** A template opened for editing; its own category stays even when the table lacks it. */
export function templateFormOf(template: Template): TemplateForm {
  return {
    name: template.name ?? "",
    subject: template.subject ?? "",
    body: template.body ?? "",
    category: template.category ?? "general",
  };
}
