// The composer's form data as the send request carries it: JSON of its text fields, or, with a
// file, multipart bytes built here (the web view cannot hand a FormData body with files to the
// shell's HTTP client).

/** True when any entry is a file (not a text); checked by kind, so forms of other realms count too. */
export function formHasFile(form: FormData): boolean {
  for (const [, value] of form.entries()) {
    if (typeof value !== "string") return true;
  }
  return false;
}

/** The text entries as an object; files are skipped and the last of several equal names wins. */
export function formToObject(form: FormData): Record<string, string> {
  const object: Record<string, string> = {};
  for (const [name, value] of form.entries()) {
    if (typeof value === "string") object[name] = value;
  }
  return object;
}

export interface MultipartBody {
  contentType: string;
  bytes: Uint8Array;
}

// The HTML form encoding's escapes for names and file names inside the quoted header values.
const escapeHeaderValue = (text: string): string =>
  text.replace(/"/g, "%22").replace(/\r/g, "%0D").replace(/\n/g, "%0A");

function randomBoundary(): string {
  const bytes = crypto.getRandomValues(new Uint8Array(16));
  return `----OrvantaFormBoundary${Array.from(bytes, (byte) => byte.toString(16).padStart(2, "0")).join("")}`;
}

/** Every entry in form order as multipart/form-data, files with their names and types. */
export async function encodeMultipart(form: FormData, boundary = randomBoundary()): Promise<MultipartBody> {
  const encoder = new TextEncoder();
  const parts: Uint8Array[] = [];
  for (const [name, value] of form.entries()) {
    let head = `--${boundary}\r\nContent-Disposition: form-data; name="${escapeHeaderValue(name)}"`;
    if (typeof value === "string") {
      parts.push(encoder.encode(`${head}\r\n\r\n`), encoder.encode(value));
    } else {
      head += `; filename="${escapeHeaderValue(value.name)}"\r\nContent-Type: ${value.type || "application/octet-stream"}`;
      parts.push(encoder.encode(`${head}\r\n\r\n`), new Uint8Array(await value.arrayBuffer()));
    }
    parts.push(encoder.encode("\r\n"));
  }
  parts.push(encoder.encode(`--${boundary}--\r\n`));
  const bytes = new Uint8Array(parts.reduce((total, part) => total + part.length, 0));
  let offset = 0;
  for (const part of parts) {
    bytes.set(part, offset);
    offset += part.length;
  }
  return { contentType: `multipart/form-data; boundary=${boundary}`, bytes };
}
