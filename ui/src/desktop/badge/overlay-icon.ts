// The taskbar overlay: its label for a total, and the small red disc drawn for a label.

/** No label at 0; "9+" for every total from 10 to 99. */
export function overlayLabel(total: number): string | null {
  if (total <= 0) return null;
  if (total > 99) return "99+";
  if (total > 9) return "9+";
  return String(total);
}

const fontFamily = "system-ui,Segoe UI,sans-serif";
const fontSizeFor = (label: string): number => (label.length <= 1 ? 18 : label.length === 2 ? 14 : 11);

export type CanvasFactory = () => HTMLCanvasElement;

/** The overlay icon as PNG bytes, base64; empty when the page cannot draw or encode it. */
export async function drawOverlayIcon(
  label: string,
  makeCanvas: CanvasFactory = () => document.createElement("canvas"),
): Promise<string> {
  const canvas = makeCanvas();
  canvas.width = 32;
  canvas.height = 32;
  const context = canvas.getContext("2d");
  if (!context) return "";
  context.fillStyle = "#E11D48";
  context.beginPath();
  context.arc(16, 16, 15.5, 0, Math.PI * 2);
  context.fill();
  context.fillStyle = "#FFFFFF";
  context.textAlign = "center";
  context.textBaseline = "middle";
  context.font = `bold ${fontSizeFor(label)}px ${fontFamily}`;
  context.fillText(label, 16, 16.5);
  const url = canvas.toDataURL("image/png");
  const comma = url.indexOf(",");
  return url.startsWith("data:image/png") && comma > 0 ? url.slice(comma + 1) : "";
}
