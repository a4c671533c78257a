import { render, screen } from "@testing-library/react";
import { createRef } from "react";
import { describe, expect, it } from "vitest";
import { FormError } from "./FormError";
import { FormField } from "./FormField";

describe("FormField", () => {
  it("labels its input, keeps the form classes and hands the input its properties and ref", () => {
    const ref = createRef<HTMLInputElement>();
    render(
      <FormField
        ref={ref}
        id="field-code"
        label="Code"
        name="code"
        required
        placeholder="123456"
        readOnly
        value="42"
      />,
    );
    const input = screen.getByLabelText("Code");
    expect(input).toBe(ref.current);
    expect(input).toHaveAttribute("id", "field-code");
    expect(input).toHaveClass("admin-input", { exact: true });
    expect(input).toHaveAttribute("name", "code");
    expect(input).toBeRequired();
    expect(input).toHaveValue("42");
    const label = input.closest("label")!;
    expect(label).toHaveClass("admin-field", { exact: true });
    expect(label.querySelector(".admin-field__label")).toHaveTextContent("Code");
  });
});

describe("FormError", () => {
  it.each([
    ["an empty message shows nothing", "", null],
    ["a message is announced", "Sign-in failed", "Sign-in failed"],
  ])("%s", (_name, message, shown) => {
    const { container } = render(<FormError message={message} />);
    if (shown === null) {
      expect(container).toBeEmptyDOMElement();
      return;
    }
    expect(screen.getByRole("alert")).toHaveClass("login-error", { exact: true });
    expect(screen.getByRole("alert")).toHaveTextContent(shown);
  });
});
