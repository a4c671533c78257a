// The contact methods of `api`: saved contacts and the recipient suggestions.
import { encoded, getJson, sendJson } from "../request/request-core";

type Id = number | string;

function prefixedQuery(path: string, text: string): string {
  return text ? `${path}?q=${encoded(text)}` : path;
}

export const contactEndpoints = {
  getContacts: (text = "") => getJson<unknown>(prefixedQuery("/contacts", text)),
  createContact: ({ email, name }: { email: string; name?: string }) => sendJson("POST", "/contacts", { email, name }),
  deleteContact: (id: Id) => sendJson("DELETE", `/contacts/${id}`),
  getRecipientSuggestions: (text = "") =>
    getJson<{ name: string; email: string; source: string }[]>(prefixedQuery("/recipient-suggestions", text)),
};
