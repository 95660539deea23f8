#!/usr/bin/env bash
# Where a window's resident memory goes: the game runs in a scene under a virtual display
# (Xvfb, 1280x720 unless --size says otherwise, dummy audio) for a few seconds, then its
# mappings are summed by kind from /proc/PID/smaps: the heap, large anonymous blocks (pictures
# and frames), the X shared image, the program and its libraries.
#
#   tools/bench/memory_breakdown.sh [--scene Scene1|MainMenu] [--seconds S] [--size WxH]
#                                   [--bin PATH] [-- ARGS...]
#
# Installs nothing: without Xvfb it says so and exits. Extra ARGS go to the game.
set -euo pipefail
cd "$(dirname "$0")/../.."

scene=Scene1
seconds=5
size=1280x720
bin=build/release/kickline
extra=()
while [[ $# -gt 0 ]]; do
  case $1 in
    --scene) scene=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    --bin) bin=$2; shift 2 ;;
    --) shift; extra=("$@"); break ;;
    *) echo "memory_breakdown: unknown argument $1" >&2; exit 2 ;;
  esac
done
[[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "memory_breakdown: --seconds takes a whole number" >&2; exit 2; }
[[ $size =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || { echo "memory_breakdown: --size takes WIDTHxHEIGHT, e.g. 3840x2160" >&2; exit 2; }
if ! command -v Xvfb >/dev/null; then
  echo "memory_breakdown: Xvfb is not installed (Debian package xvfb); nothing measured."
  exit 0
fi
[[ -x $bin ]] || { echo "memory_breakdown: no $bin; build the release preset first" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

display=
for n in $(seq 141 190); do
  if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then display=:$n; break; fi
done
[[ -n $display ]] || { echo "memory_breakdown: no free display number" >&2; exit 1; }
Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER

"$bin" --scene "$scene" --size "$size" --data-dir "$work/data" "${extra[@]}" >"$work/run.log" 2>&1 &
game_pid=$!
sleep "$seconds"
[[ -r /proc/$game_pid/smaps ]] || { echo "memory_breakdown: the game stopped; its log:" >&2; cat "$work/run.log" >&2; exit 1; }
cp "/proc/$game_pid/smaps" "$work/smaps"
hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$game_pid/status")

echo "$scene in a $size window after ${seconds} s: peak resident $(awk -v k="$hwm" 'BEGIN {printf "%.1f", k / 1024}') MiB"
awk -v bin="$(realpath "$bin")" '
  /^[0-9a-f]+-[0-9a-f]+ / { name = (NF >= 6) ? $6 : ""; next }
  /^Rss:/ {
    kb = $2
    if (name == "[heap]") kind = "heap (main malloc arena: small blocks, and large ones once glibc raised its threshold)"
    else if (name == "") kind = (kb >= 1024) ? "large blocks (pictures, scaled copies, frames)" : "other anonymous (thread stacks, small maps)"
    else if (name ~ /^\/SYSV/) kind = "X shared image (the window framebuffer)"
    else if (name ~ /^\[/) kind = "stack and kernel maps"
    else if (name == bin) kind = "the program"
    else { kind = "libraries"; lib[name] += kb }
    sum[kind] += kb
    if (kind ~ /^large/) big[++n] = kb
  }
  END {
    for (k in sum) printf "  %7.1f MiB  %s\n", sum[k] / 1024, k | "sort -rn"
    close("sort -rn")
    printf "  large blocks:"
    for (i = 1; i <= n; i++) printf " %.1f", big[i] / 1024
    printf " MiB\n  largest libraries:\n"
    for (l in lib) printf "  %7.2f MiB  %s\n", lib[l] / 1024, l | "sort -rn | head -8"
  }' "$work/smaps"
