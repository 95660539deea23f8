#!/usr/bin/env bash
# Rasterises the 32 nations' flags from the npm package flag-icons (MIT)
# into assets/flags/<code>.png (120x90). Needs node/npm, rsvg-convert;
# optipng is used when present. Pinned so reruns are byte-stable.
set -euo pipefail

FLAG_ICONS_VERSION=7.6.0
# Team order used by the game's catalogue.
CODES=(qa ec sn nl gb-eng ir us gb-wls ar sa mx pl fr au dk tn es cr de jp be ca ma hr br rs ch cm pt gh uy kr)

root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/assets/flags"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

command -v rsvg-convert >/dev/null || { echo "need rsvg-convert (apt-get install librsvg2-bin)" >&2; exit 1; }
npm install --silent --no-audit --no-fund --prefix "$tmp" "flag-icons@$FLAG_ICONS_VERSION" >/dev/null
pkg="$tmp/node_modules/flag-icons"

mkdir -p "$out" "$root/assets/LICENSES"
for code in "${CODES[@]}"; do
  svg="$pkg/flags/4x3/$code.svg"
  [[ -f "$svg" ]] || { echo "missing flag $code" >&2; exit 1; }
  rsvg-convert -w 120 -h 90 "$svg" -o "$out/$code.png"
done
if command -v optipng >/dev/null; then optipng -quiet -o5 -strip all "$out"/*.png; fi
cp "$pkg/LICENSE" "$root/assets/LICENSES/flag-icons.txt"
echo "flags: ${#CODES[@]} written to $out"
