// Test page: the shared dialogs in states no screen shows yet, over the real chrome, for screenshots.
// ?dialog=confirm|confirm-busy|confirm-primary|about  &theme=light|dark
// ?view=mailbox[&cleanup=1][&impersonated=1]: the mail view's components (mailbox-gallery.tsx)
import { createRoot } from "react-dom/client";
import { DesktopChrome } from "../../../ui/src/app/chrome/DesktopChrome";
import { AboutDialog } from "../../../ui/src/app/about/AboutDialog";
import { ConfirmDialog } from "../../../ui/src/kit/ConfirmDialog";
import { MailboxGallery } from "./mailbox-gallery";
import "../../../ui/src/styles/index.css";

const query = new URLSearchParams(location.search);
const dialog = query.get("dialog") ?? "confirm";
document.documentElement.setAttribute("data-theme", query.get("theme") === "dark" ? "dark" : "light");
const ignore = () => undefined;

const root = createRoot(document.getElementById("root")!);
if (query.get("view") === "mailbox")
  root.render(
    <MailboxGallery cleanup={query.get("cleanup") === "1"} impersonated={query.get("impersonated") === "1"} />,
  );
else
  root.render(
    <div className="desktop-root desktop-root--login">
      <DesktopChrome variant="login" />
      <ConfirmDialog
        open={dialog.startsWith("confirm")}
        title="Delete permanently?"
        message="This removes the message from the server. It will not go to Trash."
        confirmLabel={dialog === "confirm-primary" ? "Confirm" : "Delete permanently"}
        variant={dialog === "confirm-primary" ? "primary" : "danger"}
        busy={dialog === "confirm-busy"}
        onConfirm={ignore}
        onCancel={ignore}
      />
      <AboutDialog open={dialog === "about"} onClose={ignore} onOpenLink={ignore} />
    </div>,
  );
