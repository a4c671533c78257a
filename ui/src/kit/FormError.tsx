import "./form.css";

/** A form's error box, announced when it appears; nothing while the message is empty. */
export function FormError({ message }: { message: string }) {
  if (!message) return null;
  return (
    <div className="login-error" role="alert">
      <img className="login-error__icon" src="/img/icons/exclamation-triangle.svg" alt="" />
      <span>{message}</span>
    </div>
  );
}
