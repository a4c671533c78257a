// The template methods of `api`.
import { getJson, sendJson } from "../request/request-core";
import { AnyListSchema } from "../records";

type Id = number | string;
type JsonObject = Record<string, unknown>;

export const templateEndpoints = {
  getTemplates: () => getJson("/templates", AnyListSchema),
  createTemplate: ({ name, subject, body, category }: { name: string; subject?: string; body?: string; category?: string }) =>
    sendJson("POST", "/templates", { name, subject, body, category }),
  updateTemplate: (id: Id, template: JsonObject) => sendJson("PUT", `/templates/${id}`, template),
  deleteTemplate: (id: Id) => sendJson("DELETE", `/templates/${id}`),
  useTemplate: (id: Id) => sendJson("POST", `/templates/${id}/use`),
};
