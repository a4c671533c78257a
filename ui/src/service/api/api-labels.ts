// The label methods of `api`; they keep the cached label list current.
import { getActiveAccountId } from "../accounts/accounts";
import { getJson, sendJson } from "../request/request-core";
import { cacheLabels, removeCachedLabel, upsertCachedLabel } from "../cache/cache-mail";
import * as v from "valibot";
import { LabelSchema, type Label } from "../records";

type Id = number | string;

export const labelEndpoints = {
  async getLabels(): Promise<Label[] | null> {
    const account = getActiveAccountId();
    const labels = await getJson("/labels", v.array(LabelSchema));
    if (Array.isArray(labels)) cacheLabels(labels, account);
    return labels;
  },

  async createLabel({ name, color }: { name: string; color?: string }): Promise<Label | null> {
    const label = await sendJson("POST", "/labels", { name, color }, LabelSchema);
    if (label && label.id !== undefined && label.id !== null) upsertCachedLabel(label);
    return label;
  },

  async deleteLabel(id: Id): Promise<unknown> {
    const answer = await sendJson("DELETE", `/labels/${id}`);
    removeCachedLabel(id);
    return answer;
  },
};
