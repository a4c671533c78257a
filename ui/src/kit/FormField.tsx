import type { ComponentProps } from "react";
import "./form.css";

export type FormFieldProps = Omit<ComponentProps<"input">, "className" | "id"> & {
  /** The input's id, which the label points at. */
  id: string;
  label: string;
};

/** A labelled input; every other property, the ref included, goes to the input. */
export function FormField({ id, label, ...input }: FormFieldProps) {
  return (
    <label className="admin-field" htmlFor={id}>
      <span className="admin-field__label">{label}</span>
      <input className="admin-input" id={id} {...input} />
    </label>
  );
}
