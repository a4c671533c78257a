import { ServiceError, type Reply, type Router } from "../http/router.ts";
import { fileBytes } from "../sample/files.ts";
import type { ServiceState } from "../store/service-state.ts";
import type { AttachmentDef, FileRecipe } from "../store/types.ts";
import { attachmentPath } from "../store/views.ts";

// Files the web view loads by itself, without the bearer header: attachments (by signed link),
// the pictures of the sample newsletters and profile photos.

export function fileRoutes(router: Router, state: ServiceState): void {
  router.get("/files/attachments/:accountId/:uuid/:partId", (ctx) => {
    const { accountId, uuid, partId } = ctx.params as { accountId: string; uuid: string; partId: string };
    if (!state.links.verify(attachmentPath(accountId, uuid, partId), ctx.url.searchParams.get("sig"))) {
      throw new ServiceError(403, "Invalid or expired link");
    }
    const attachment = state
      .byAccountId(accountId)
      ?.findByUuid(uuid)
      ?.attachments.find((a) => a.partId === partId);
    if (!attachment) throw new ServiceError(404, "Attachment not found");
    return attachmentReply(attachment);
  });

  router.get("/files/images/:name", (ctx) => {
    const match = /^(banner|story)-(\d{1,2})\.png$/.exec(ctx.params["name"] as string);
    if (!match) throw new ServiceError(404, "Not found");
    const seed = Number(match[2]);
    const recipe: FileRecipe =
      match[1] === "banner"
        ? { kind: "png", seed: seed + 20, width: 600, height: 200 }
        : { kind: "png", seed, width: 120, height: 80 };
    return fileReply(fileBytes(recipe), "image/png", "inline");
  });

  router.get("/files/photos/:name", (ctx) => {
    if (ctx.params["name"] !== "team.png") throw new ServiceError(404, "Not found");
    return fileReply(fileBytes({ kind: "png", seed: 5, width: 96, height: 96 }), "image/png", "inline");
  });
}

/** An attachment's bytes: pictures shown in place, other files saved. */
export function attachmentReply(attachment: AttachmentDef): Reply {
  const disposition = attachment.contentType.startsWith("image/") ? "inline" : "attachment";
  return fileReply(
    fileBytes(attachment.recipe),
    attachment.contentType,
    `${disposition}; ${filenameParameter(attachment.filename)}`,
  );
}

function fileReply(bytes: Buffer, contentType: string, disposition: string): Reply {
  return {
    status: 200,
    body: bytes,
    headers: {
      "content-type": contentType,
      "content-disposition": disposition,
      "x-content-type-options": "nosniff",
      "content-security-policy": "sandbox",
      "cache-control": "private, max-age=3600",
    },
  };
}

/** An ASCII fallback name and the exact UTF-8 name (RFC 6266). */
function filenameParameter(name: string): string {
  const ascii = name.replace(/[^\x20-\x7e]|["\\]/g, "_");
  return `filename="${ascii}"; filename*=UTF-8''${encodeURIComponent(name)}`;
}
