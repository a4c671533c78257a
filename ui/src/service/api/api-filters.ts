// The inbox rule methods of `api`.
import { getJson, sendJson } from "../request/request-core";
import { AnyListSchema } from "../records";

type Id = number | string;
type JsonObject = Record<string, unknown>;

export const filterEndpoints = {
  getFilters: () => getJson("/filters", AnyListSchema),
  createFilter: (filter: JsonObject) => sendJson("POST", "/filters", filter),
  updateFilter: (id: Id, filter: JsonObject) => sendJson("PUT", `/filters/${id}`, filter),
  deleteFilter: (id: Id) => sendJson("DELETE", `/filters/${id}`),
};
