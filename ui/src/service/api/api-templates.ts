// The template methods of `api`.
import { getJson, sendJson } from "../request/request-core";
import * as v from "valibot";
import { TemplateSchema } from "../records";

type Id = number | string;
type JsonObject = Record<string, unknown>;

export const templateEndpoints = {
  getTemplates: () => getJson("/templates", v.array(TemplateSchema)),
  createTemplate: ({
    name,
    subject,
    body,
    category,
  }: {
    name: string;
    subject?: string;
    body?: string;
    category?: string;
  }) => sendJson("POST", "/templates", { name, subject, body, category }, TemplateSchema),
  updateTemplate: (id: Id, template: JsonObject) => sendJson("PUT", `/templates/${id}`, template, TemplateSchema),
  deleteTemplate: (id: Id) => sendJson("DELETE", `/templates/${id}`),
  useTemplate: (id: Id) => sendJson("POST", `/templates/${id}/use`),
};
