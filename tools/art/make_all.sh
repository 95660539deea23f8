#!/usr/bin/env bash
# Regenerates every art asset: sprites (SVG -> PNG), manifest, flags, font.
# Needs python3, rsvg-convert (librsvg2-bin), fontconfig, fonts-dejavu-core;
# pngquant (the backdrops and full-screen pictures); optipng (lossless) shrinks the PNGs
# when installed; flags and the font also need npm, the font python3-fonttools.
#   tools/art/make_all.sh            everything
#   SKIP_FLAGS=1 tools/art/make_all.sh   offline: keep the committed flags and font
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
sprites="$root/assets/sprites"
# The SVGs are intermediate; set ART_SVG_DIR to keep them for inspection.
if [[ -n "${ART_SVG_DIR:-}" ]]; then
  svg=$ART_SVG_DIR
else
  svg=$(mktemp -d)
  trap 'rm -rf "$svg"' EXIT
fi

for tool in python3 rsvg-convert fc-query pngquant; do
  command -v "$tool" >/dev/null || { echo "missing $tool (apt-get install python3 librsvg2-bin fontconfig pngquant)" >&2; exit 1; }
done

if [[ "${SKIP_FLAGS:-0}" != 1 ]]; then
  "$root/tools/flags/make_flags.sh"
fi

mkdir -p "$sprites"
list=$(python3 "$here/draw_sprites.py" "$svg")
# Drop PNGs of sprites that no longer exist so the manifest stays the truth.
for f in "$sprites"/*.png; do
  [[ -e "$f" ]] || continue
  grep -q "^$(basename "$f" .png) " <<<"$list" || rm -v "$f"
done
while read -r name w h; do
  if [[ $name == pitch_* ]]; then
    # The backdrops are opaque (no seam shows the screen behind) and quantised to 256
    # colours: a third of the size, and the match's first picture decodes them much sooner.
    rsvg-convert -b '#1d3557' -w "$w" -h "$h" "$svg/$name.svg" -o "$sprites/$name.png"
    pngquant --quality 85-100 --speed 1 --strip --force --skip-if-larger \
      --output "$sprites/$name.png" "$sprites/$name.png" || true
  else
    rsvg-convert -w "$w" -h "$h" "$svg/$name.svg" -o "$sprites/$name.png"
  fi
done <<<"$list"

if command -v optipng >/dev/null; then
  optipng -quiet -o5 -strip all "$sprites"/*.png
fi

# The full-screen pictures are composed from the sprites just drawn.
python3 "$here/pictures.py"
if [[ "${SKIP_FLAGS:-0}" != 1 ]]; then
  "$here/make_font.sh"
fi
python3 "$here/check_assets.py"
echo "sprites: $(wc -l <<<"$list") written to $sprites"
