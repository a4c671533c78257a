// A chosen photo, scaled down before it is stored: it travels in the profile request and sits in
// the cached user, and the web view's storage for the page is small.

/** The longest side of a stored photo, in pixels. */
export const photoSide = 256;

export function readAsDataUrl(file: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result));
    reader.onerror = () => reject(reader.error ?? new Error("The photo could not be read"));
    reader.readAsDataURL(file);
  });
}

/** The size a picture is drawn at: its own when it fits, else shrunk to fit the square, same shape. */
export function fittedSize(width: number, height: number, side = photoSide): { width: number; height: number } {
  const scale = Math.min(1, side / Math.max(width, height));
  return { width: Math.max(1, Math.round(width * scale)), height: Math.max(1, Math.round(height * scale)) };
}

function loadImage(url: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error("The photo is not a picture the web view can draw"));
    image.src = url;
  });
}

/** The photo as a data URL no larger than the square; a picture that cannot be drawn stays as read. */
export async function scaledPhoto(file: Blob): Promise<string> {
  const original = await readAsDataUrl(file);
  try {
    const image = await loadImage(original);
    const size = fittedSize(image.naturalWidth, image.naturalHeight);
    if (size.width === image.naturalWidth && size.height === image.naturalHeight) return original;
    const canvas = document.createElement("canvas");
    canvas.width = size.width;
    canvas.height = size.height;
    const context = canvas.getContext("2d");
    if (!context) return original;
    context.drawImage(image, 0, 0, size.width, size.height);
    return canvas.toDataURL("image/png");
  } catch {
    return original;
  }
}
