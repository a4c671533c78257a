// The help center, as the entry hands it to the mail view.
export { HelpCenter, type HelpCenterProps } from "./HelpCenter";
