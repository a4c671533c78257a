// Injected before the page loads: the in-memory shell stands where the native one would be, and its
// controller is reachable from the test as window.__orvantaShellDouble.
import { installFakeShell, type FakeShell } from "../../ui/src/host/fake-shell";

declare global {
  interface Window {
    __orvantaShellDouble?: FakeShell;
  }
}

window.__orvantaShellDouble = installFakeShell(window);
