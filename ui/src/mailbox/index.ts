// The mail view, as the interface root mounts it.
export { Mailbox } from "./Mailbox";
