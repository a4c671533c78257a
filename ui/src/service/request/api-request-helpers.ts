// Short forms of the request core's calls that the endpoint tables below repeat.
import { apiRequest } from "./request-core";

/** A path value: folder names, search texts and uuids travel percent-encoded. */
export const encoded = (value: string | number): string => encodeURIComponent(String(value));

export const getJson = <T = unknown>(path: string): Promise<T | null> => apiRequest<T>(path);

/** A change with a JSON body, or without a body when none is given. */
export const sendJson = <T = unknown>(method: "POST" | "PUT" | "DELETE", path: string, body?: unknown): Promise<T | null> =>
  apiRequest<T>(path, { method, body: body === undefined ? undefined : JSON.stringify(body) });
