// The contact methods of `api`: saved contacts and the recipient suggestions.
import { encoded, getJson, sendJson } from "../request/request-core";
import * as v from "valibot";
import { ContactListAnswerSchema, RecipientSuggestionSchema } from "../records";

type Id = number | string;

function prefixedQuery(path: string, text: string): string {
  return text ? `${path}?q=${encoded(text)}` : path;
}

export const contactEndpoints = {
  getContacts: (text = "") => getJson(prefixedQuery("/contacts", text), ContactListAnswerSchema),
  createContact: ({ email, name }: { email: string; name?: string }) => sendJson("POST", "/contacts", { email, name }),
  deleteContact: (id: Id) => sendJson("DELETE", `/contacts/${id}`),
  getRecipientSuggestions: (text = "") =>
    getJson(prefixedQuery("/recipient-suggestions", text), v.array(RecipientSuggestionSchema)),
};
