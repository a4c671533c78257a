// The interface's window as the shared scenarios drive it: the browser with the shell double, or
// the real program through WebDriver. Scripts are function bodies; `arguments` holds the values.

export type Json = null | boolean | number | string | Json[] | { [key: string]: Json };

export interface AppWindow {
  /** Runs a function body in the page and returns its value (a promise is awaited). */
  run<T = Json>(script: string, ...args: Json[]): Promise<T>;
  /** Types into the first element matching `selector`, as a user would. */
  type(selector: string, text: string): Promise<void>;
  click(selector: string): Promise<void>;
  /** Waits until `script` returns a truthy value. */
  waitFor(script: string): Promise<void>;
  reload(): Promise<void>;
  /** Ends the window and opens the interface again on the same stored data. */
  restart(): Promise<void>;
  /** Runs the service probe in the page as it is now (again after every load). */
  installProbe(): Promise<void>;
}
