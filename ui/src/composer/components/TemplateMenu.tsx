import { translate } from "../../i18n";
import type { Template } from "../model/compose-api";
import { PickerEmptyLink, PickerItem, PickerPopover } from "./PickerPopover";

export interface TemplateMenuProps {
  templates: readonly Template[];
  onInsert: (template: Template) => void;
}

export function TemplateMenu({ templates, onInsert }: TemplateMenuProps) {
  return (
    <PickerPopover title={translate("Templates")} icon="document-text">
      {(close) =>
        templates.length === 0 ? (
          <PickerEmptyLink href="/settings/templates" text={translate("No templates yet. Create one in Settings.")} />
        ) : (
          templates.map((template) => (
            <PickerItem
              key={String(template.id)}
              name={String(template.name ?? "")}
              preview={template.subject || String(template.body ?? "").slice(0, 60)}
              onClick={() => {
                onInsert(template);
                close();
              }}
            />
          ))
        )
      }
    </PickerPopover>
  );
}
