#!/usr/bin/env bash
# Makes the game's one font, Vazirmatn Bold (npm package vazirmatn, SIL OFL 1.1): Latin, both
# sets of digits and the Arabic presentation forms, so display-ready Persian draws without a
# shaper. It is cut down to the characters the game shows (tools/art/font_chars.py) and
# written as the UI font and as every language's "font", one identical file. Needs npm (the
# fetch, pinned so reruns are byte-stable) and fontTools (python3-fonttools) for the subset.
set -euo pipefail

VAZIRMATN_VERSION=33.0.3

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
assets="$root/assets"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

py=${PYTHON:-python3}
# A python of its own (pyenv, a venv) may lack Debian's fontTools; the system one has it.
"$py" -c 'import fontTools.subset' 2>/dev/null || py=/usr/bin/python3
"$py" -c 'import fontTools.subset' 2>/dev/null ||
  { echo "need fontTools (apt-get install python3-fonttools)" >&2; exit 1; }

npm install --silent --no-audit --no-fund --prefix "$tmp" "vazirmatn@$VAZIRMATN_VERSION" >/dev/null
pkg="$tmp/node_modules/vazirmatn"

"$py" "$here/font_chars.py" "$assets" >"$tmp/chars.txt"
# Persian is stored shaped, so the shaping features go; kerning stays for the Latin pairs.
# Name records 0-6 (copyright, names, version) and 13-14 (the licence) are kept.
"$py" -m fontTools.subset "$pkg/fonts/ttf/Vazirmatn-Bold.ttf" \
  --unicodes-file="$tmp/chars.txt" --layout-features=kern --name-IDs=0,1,2,3,4,5,6,13,14 \
  --output-file="$tmp/font.ttf"

mkdir -p "$assets/fonts" "$assets/LICENSES"
cp "$tmp/font.ttf" "$assets/fonts/Vazirmatn-Bold.ttf"
# Every font the language list names (each language's own folder), never a path out of assets/.
list="$assets/Languages/languages.json"
fonts_txt=$("$py" -c 'import json, pathlib, sys
for entry in json.load(open(sys.argv[1], encoding="utf-8"))["languages"]:
    font = pathlib.PurePosixPath(entry["font"])
    if font.is_absolute() or ".." in font.parts or font.suffix != ".ttf":
        sys.exit(f"{sys.argv[1]}: font {str(font)!r} is no .ttf path under assets/")
    print(font)' "$list")
mapfile -t fonts <<<"$fonts_txt"
for font in "${fonts[@]}"; do
  mkdir -p "$(dirname "$assets/$font")"
  cp "$tmp/font.ttf" "$assets/$font"
done
cp "$pkg/OFL.txt" "$assets/LICENSES/vazirmatn.txt"

"$py" "$here/check_font.py" "$assets" "$assets/fonts/Vazirmatn-Bold.ttf" "${fonts[@]/#/$assets/}"
echo "font: $(wc -c <"$tmp/font.ttf") bytes, $(wc -l <"$tmp/chars.txt") characters"
