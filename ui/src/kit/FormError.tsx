import { Glyph } from "./Glyph";
import "./form.css";

/** A form's error box, announced when it appears; nothing while the message is empty. */
export function FormError({ message }: { message: string }) {
  if (!message) return null;
  return (
    <div className="login-error" role="alert">
      <Glyph className="login-error__icon" name="exclamation-triangle" />
      <span>{message}</span>
    </div>
  );
}
