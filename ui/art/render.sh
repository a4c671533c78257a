#!/usr/bin/env bash
# Renders the program's pictures in ui/public from the SVG sources beside this script.
# Run by hand after changing a source; the outputs are committed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
public="$here/../public"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Application icon: a diagonal blue tile with rounded corners, the envelope mark on top.
convert -size 512x512 -define gradient:angle=135 gradient:'#2fa8ff-#0a5bd3' "$tmp/tile.png"
convert -size 512x512 xc:none -fill white -draw "roundrectangle 16,16 495,495 116,116" "$tmp/mask.png"
convert "$tmp/tile.png" "$tmp/mask.png" -alpha off -compose CopyOpacity -composite "$tmp/tile-rounded.png"
convert -background none "$here/app-icon-mark.svg" "$tmp/mark.png"
convert "$tmp/tile-rounded.png" "$tmp/mark.png" -compose over -composite "$tmp/icon-512.png"
convert "$tmp/icon-512.png" -resize 144x144 -strip -depth 8 -define png:compression-level=9 "$public/img/app-icon.png"
convert "$tmp/icon-512.png" -resize 64x64 -strip -depth 8 -define png:compression-level=9 "$public/favicon.png"

# Logotype for the dark theme: the light variant of the vector logotype, at three times its shown height.
convert -background none -density 288 "$here/logotype-light.svg" -strip -depth 8 -define png:compression-level=9 "$public/img/logotype-light.png"
cp "$here/logotype.svg" "$public/img/logotype.svg"

# Sign-in picture: a deep blue field lit from the lower right, with soft envelope planes.
convert -size 1600x1200 -define gradient:angle=160 gradient:'#0b2a4a-#061524' "$tmp/hero-base.png"
# The glow's centre sits at (1250, 1000): a large radial gradient cropped around it.
convert -size 3200x2400 radial-gradient:'#2a7fd6-#000000' -crop 1600x1200+350+200 +repage "$tmp/hero-glow.png"
convert -background none "$here/hero-shapes.svg" "$tmp/hero-shapes.png"
convert "$tmp/hero-base.png" "$tmp/hero-glow.png" -compose screen -composite "$tmp/hero-shapes.png" -compose over -composite \
  -strip -quality 72 "$public/img/hero.webp"

# Sender logos: our own marks for the brands the list recognises, a letter on a colour each
# (key, tile colour, letter, letter colour), drawn with ImageMagick's own primitives.
mkdir -p "$public/img/senders"
while read -r key tile letter ink; do
  convert -size 160x160 xc:none -fill "$tile" -draw "roundrectangle 8,8 151,151 36,36" \
    -font DejaVu-Sans-Bold -pointsize 84 -fill "$ink" -gravity center -annotate +0+3 "$letter" \
    -strip -define webp:lossless=true "$public/img/senders/$key.webp"
done <<'MARKS'
apple #2b2b30 A #ffffff
google #3b7ded G #ffffff
dhl #f5c400 D #c8102e
temu #f26b0f T #ffffff
aliexpress #e23b2a A #ffffff
instagram #c8347a I #ffffff
meta #1769e0 M #ffffff
azerpost #0d6e8a P #ffffff
MARKS
