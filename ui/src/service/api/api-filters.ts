// The inbox rule methods of `api`.
import { getJson, sendJson } from "../request/request-core";
import * as v from "valibot";
import { FilterSchema, SavedFilterSchema } from "../records";

type Id = number | string;
type JsonObject = Record<string, unknown>;

export const filterEndpoints = {
  getFilters: () => getJson("/filters", v.array(FilterSchema)),
  createFilter: (filter: JsonObject) => sendJson("POST", "/filters", filter, SavedFilterSchema),
  updateFilter: (id: Id, filter: JsonObject) => sendJson("PUT", `/filters/${id}`, filter, SavedFilterSchema),
  deleteFilter: (id: Id) => sendJson("DELETE", `/filters/${id}`),
};
