import { crc32, deflateSync } from "node:zlib";
import type { FileRecipe } from "../store/types.ts";

// Attachment and picture bytes, made from small recipes: PNG pictures, one-page PDFs (optionally
// padded to a given size, for the large messages) and text files.

const cache = new Map<string, Buffer>();

export function fileBytes(recipe: FileRecipe): Buffer {
  if (recipe.kind === "bytes") return recipe.data;
  const key = JSON.stringify(recipe);
  const hit = cache.get(key);
  if (hit) return hit;
  const bytes = makeFile(recipe);
  // Large padded files are rebuilt on demand rather than kept in memory.
  if (bytes.length < 1_000_000) cache.set(key, bytes);
  return bytes;
}

/** The size of a recipe's bytes; for padded PDFs without building them. */
export function fileSize(recipe: FileRecipe): number {
  if (recipe.kind === "pdf" && recipe.padToBytes !== undefined) return recipe.padToBytes;
  return fileBytes(recipe).length;
}

function makeFile(recipe: FileRecipe): Buffer {
  switch (recipe.kind) {
    case "png":
      return png(recipe.width, recipe.height, recipe.seed);
    case "pdf":
      return pdf(recipe.title, recipe.lines, recipe.padToBytes);
    case "text":
      return Buffer.from(recipe.text, "utf8");
    case "bytes":
      return recipe.data;
  }
}

/** A soft diagonal gradient in a hue chosen by the seed, with a lighter band across it. */
function png(width: number, height: number, seed: number): Buffer {
  const hue = (seed * 47) % 360;
  const [r0, g0, b0] = hslToRgb(hue, 0.55, 0.45);
  const [r1, g1, b1] = hslToRgb((hue + 40) % 360, 0.6, 0.7);
  const raw = Buffer.alloc((width * 3 + 1) * height);
  for (let y = 0; y < height; y += 1) {
    const row = y * (width * 3 + 1);
    raw[row] = 0;
    for (let x = 0; x < width; x += 1) {
      const t = (x / width + y / height) / 2;
      const band = Math.abs(y - height * 0.6) < height * 0.08 ? 0.25 : 0;
      const mix = Math.min(1, t + band);
      const o = row + 1 + x * 3;
      raw[o] = Math.round(r0 + (r1 - r0) * mix);
      raw[o + 1] = Math.round(g0 + (g1 - g0) * mix);
      raw[o + 2] = Math.round(b0 + (b1 - b0) * mix);
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8; // bit depth
  header[9] = 2; // truecolour
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    pngChunk("IHDR", header),
    pngChunk("IDAT", deflateSync(raw)),
    pngChunk("IEND", Buffer.alloc(0)),
  ]);
}

function pngChunk(type: string, data: Buffer): Buffer {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const typed = Buffer.concat([Buffer.from(type, "ascii"), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(typed));
  return Buffer.concat([length, typed, crc]);
}

function hslToRgb(h: number, s: number, l: number): [number, number, number] {
  const c = (1 - Math.abs(2 * l - 1)) * s;
  const x = c * (1 - Math.abs(((h / 60) % 2) - 1));
  const m = l - c / 2;
  const [r, g, b] =
    h < 60
      ? [c, x, 0]
      : h < 120
        ? [x, c, 0]
        : h < 180
          ? [0, c, x]
          : h < 240
            ? [0, x, c]
            : h < 300
              ? [x, 0, c]
              : [c, 0, x];
  return [Math.round((r + m) * 255), Math.round((g + m) * 255), Math.round((b + m) * 255)];
}

/** A one-page PDF with a title and lines of ASCII text; a trailing comment pads it to size. */
function pdf(title: string, lines: string[], padToBytes?: number): Buffer {
  const escape = (t: string) => t.replace(/[^\x20-\x7e]/g, "?").replace(/([\\()])/g, "\\$1");
  const text = [`BT /F1 18 Tf 72 740 Td (${escape(title)}) Tj ET`]
    .concat(lines.map((line, i) => `BT /F1 11 Tf 72 ${708 - i * 16} Td (${escape(line)}) Tj ET`))
    .join("\n");
  const objects = [
    "<< /Type /Catalog /Pages 2 0 R >>",
    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
    `<< /Length ${Buffer.byteLength(text)} >>\nstream\n${text}\nendstream`,
    "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
  ];
  let body = "%PDF-1.4\n";
  const offsets: number[] = [];
  objects.forEach((obj, i) => {
    offsets.push(Buffer.byteLength(body));
    body += `${i + 1} 0 obj\n${obj}\nendobj\n`;
  });
  const xref = Buffer.byteLength(body);
  body += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`;
  body += offsets.map((o) => `${String(o).padStart(10, "0")} 00000 n \n`).join("");
  body += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  const bytes = Buffer.from(body, "latin1");
  if (padToBytes === undefined || padToBytes <= bytes.length + 2) return bytes;
  // Bytes after %%EOF are ignored by readers; a comment line keeps the file well formed.
  const pad = Buffer.alloc(padToBytes - bytes.length, 0x20);
  pad[0] = 0x25; // "%"
  pad[pad.length - 1] = 0x0a;
  return Buffer.concat([bytes, pad]);
}
