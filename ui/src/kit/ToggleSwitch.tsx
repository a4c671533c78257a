import type { ChangeEvent } from "react";
import "./toggle-switch.css";

export interface ToggleSwitchProps {
  checked: boolean;
  onChange: (event: ChangeEvent<HTMLInputElement>) => void;
  title: string;
  desc?: string;
  disabled?: boolean;
}

/** A switch over a real checkbox, so a click anywhere on the label and the keyboard both toggle it. */
export function ToggleSwitch({ checked, onChange, title, desc, disabled = false }: ToggleSwitchProps) {
  return (
    <label className="switch">
      <input type="checkbox" className="switch__input" checked={checked} onChange={onChange} disabled={disabled} />
      <span className="switch__track" aria-hidden="true">
        <span className="switch__thumb" />
      </span>
      <span className="switch__text">
        <span className="switch__title">{title}</span>
        {desc !== undefined ? <span className="switch__desc">{desc}</span> : null}
      </span>
    </label>
  );
}
