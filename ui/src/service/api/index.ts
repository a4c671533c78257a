// The mail service client `api`: its endpoints by concern, and the send.
export { api } from "./api";
