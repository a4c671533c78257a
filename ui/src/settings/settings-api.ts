// The service client as the settings pages reach it: the real one in the program, a fake in tests.
import { createContext, useContext } from "react";
import { api, type Api } from "../service";

export type SettingsApi = Api;

export const SettingsApiContext = createContext<SettingsApi>(api);

export function useSettingsApi(): SettingsApi {
  return useContext(SettingsApiContext);
}

/** A failure the page shows its own text for still goes to the developer console. */
export function logFailure(what: string, failure: unknown): void {
  console.error(what, failure);
}
