#!/usr/bin/env bash
# Copies the UI font (Latin + Arabic presentation forms, so pre-shaped
# Persian renders without a shaper) from Debian's fonts-dejavu-core, and the
# per-language "font" assets: English keeps DejaVu Sans Bold, Persian takes
# Nazli Bold from fonts-farsiweb (it covers presentation forms A and B).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
persian=/usr/share/fonts/truetype/farsiweb/nazlib.ttf
[[ -f "$font" ]] || { echo "missing $font (apt-get install fonts-dejavu-core)" >&2; exit 1; }
[[ -f "$persian" ]] || { echo "missing $persian (apt-get install fonts-farsiweb)" >&2; exit 1; }
mkdir -p "$root/assets/fonts" "$root/assets/LICENSES"
cp "$font" "$root/assets/fonts/DejaVuSans-Bold.ttf"
cp /usr/share/doc/fonts-dejavu-core/copyright "$root/assets/LICENSES/dejavu-fonts.txt"
mkdir -p "$root/assets/Languages/Assets/EN" "$root/assets/Languages/Assets/FA"
cp "$font" "$root/assets/Languages/Assets/EN/font.ttf"
cp "$persian" "$root/assets/Languages/Assets/FA/font.ttf"
cp /usr/share/doc/fonts-farsiweb/copyright "$root/assets/LICENSES/farsiweb-fonts.txt"
python3 "$here/check_font.py" "$root/assets/fonts/DejaVuSans-Bold.ttf" \
  "$root/assets/Languages/Assets/EN/font.ttf" "$root/assets/Languages/Assets/FA/font.ttf"
