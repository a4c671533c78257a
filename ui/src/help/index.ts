// The help center, as the entry hands it to the mail view: loaded the first time help opens.
export { HelpCenter } from "./help-on-demand";
