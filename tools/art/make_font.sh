#!/usr/bin/env bash
# Copies the UI font (Latin + Arabic presentation forms, so pre-shaped
# Persian renders without a shaper) from Debian's fonts-dejavu-core.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
[[ -f "$font" ]] || { echo "missing $font (apt-get install fonts-dejavu-core)" >&2; exit 1; }
mkdir -p "$root/assets/fonts" "$root/assets/LICENSES"
cp "$font" "$root/assets/fonts/DejaVuSans-Bold.ttf"
cp /usr/share/doc/fonts-dejavu-core/copyright "$root/assets/LICENSES/dejavu-fonts.txt"
python3 "$here/check_font.py" "$root/assets/fonts/DejaVuSans-Bold.ttf"
