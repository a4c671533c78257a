// The sign-in screen: e-mail and password, then a two-factor or recovery code.
export { SignInScreen } from "./SignInScreen";
export type { SignInScreenProps } from "./SignInScreen";
export type { SignInApi } from "./sign-in-ops";
