import type { RootSession } from "../../app/root/root-parts";
import { getAccountToken, listAccounts } from "./accounts";
import { signOutAll } from "./sign-out";

/** The stored sessions as the interface root asks for them. */
export const rootSession: RootSession = {
  getAccountToken: () => getAccountToken(),
  listAccounts,
  signOutAll,
};
