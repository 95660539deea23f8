#!/usr/bin/env bash
# CPU in a window, peak resident memory and launch to first picture, for Kickline and
# optionally for another game's command, under a virtual display (Xvfb, 1280x720, dummy
# audio), each run pinned to one core; medians of RUNS runs. Each run lasts 12 s and gives two
# CPU figures: the first 10 s from launch (start-up included), and the 10 s from 2 s to 12 s,
# when both games are in play (start-up and menus behind them).
#
#   tools/bench/side_by_side.sh [--runs N] [--scene Scene1|MainMenu] [--bin PATH]
#                               [--keys "KEY..."] [-- OTHER CMD...]
#
# Kickline is build/release/kickline unless --bin says otherwise (build it with
# `cmake --preset release && cmake --build --preset release`); it starts straight in the scene.
# --keys are pressed (xdotool) in the other game's window as soon as it shows, to take it from
# its menu into play: for slimevolley, `--keys "Return Return"` (Play, then Start game, two
# players without input). Installs nothing: without Xvfb it says so and exits. Launch to first
# picture is read from Kickline's log; for another game it is the time until its first window
# is mapped, when xwininfo is there.
set -euo pipefail
cd "$(dirname "$0")/../.."

runs=5
scene=Scene1
bin=build/release/kickline
other=()
keys=
while [[ $# -gt 0 ]]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --scene) scene=$2; shift 2 ;;
    --bin) bin=$2; shift 2 ;;
    --keys) keys=$2; shift 2 ;;
    --) shift; other=("$@"); break ;;
    *) echo "side_by_side: unknown argument $1" >&2; exit 2 ;;
  esac
done
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "side_by_side: --runs takes a positive number" >&2; exit 2; }

if ! command -v Xvfb >/dev/null; then
  echo "side_by_side: Xvfb is not installed (Debian package xvfb); nothing measured."
  exit 0
fi
[[ -x $bin ]] || { echo "side_by_side: no $bin; build the release preset first" >&2; exit 1; }
if [[ -n $keys && ${#other[@]} -eq 0 ]]; then
  echo "side_by_side: --keys are for the other game; name it after --" >&2; exit 2
fi
if [[ -n $keys ]] && ! command -v xdotool >/dev/null; then
  echo "side_by_side: --keys needs xdotool (Debian package xdotool)" >&2; exit 1
fi

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody uses.
display=
for n in $(seq 90 140); do
  if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then display=:$n; break; fi
done
[[ -n $display ]] || { echo "side_by_side: no free display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
core=$(( $(nproc) - 1 ))

median() { sort -g | awk '{a[NR]=$1} END {if (NR) print a[int((NR+1)/2)]; else print "n/a"}'; }
now() { date +%s.%N; }

# One run of a command for 12 s: "cpu-first-10s cpu-2s-to-12s peak-MiB launch-ms". CPU counts
# the process and the children it waited for (Kickline's renderer probe); the peak is the
# process's own (VmHWM), so a short-lived helper does not count as the game's footprint.
measure() {
  local log=$work/run.log start first launch=n/a pid hwm=0 cpu=0 at2=0 at10=0 ticks stat tick=0
  ticks=$(getconf CLK_TCK)
  start=$(now)
  taskset -c "$core" "$@" >"$log" 2>&1 &
  pid=$!
  [[ -n ${send_keys:-} ]] && press_keys "$pid" &
  for tick in $(seq 1 60); do
    sleep 0.2
    [[ -r /proc/$pid/status ]] || break
    hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo "$hwm")
    stat=$(cut -d')' -f2- "/proc/$pid/stat" 2>/dev/null) &&
      cpu=$(awk -v t="$ticks" '{printf "%.2f", ($12 + $13 + $14 + $15) / t}' <<<"$stat")
    (( tick == 10 )) && at2=$cpu
    (( tick == 50 )) && at10=$cpu
  done
  (( tick < 50 )) && at10=$cpu
  # SIGTERM (an asynchronous job ignores SIGINT); SIGKILL if it has not gone 3 s later.
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 1 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if first=$(sed -n 's/.*first picture at \([0-9]*\) us.*/\1/p' "$log" | head -n1) && [[ -n $first ]]; then
    launch=$(awk -v f="$first" -v s="$start" 'BEGIN {printf "%.0f", f / 1000 - s * 1000}')
  elif [[ -n ${window_probe:-} ]]; then
    launch=$(cat "$work/mapped" 2>/dev/null || echo n/a)
  fi
  awk -v a="$at10" -v b="$at2" -v c="$cpu" -v m="${hwm:-0}" -v l="$launch" \
    'BEGIN {printf "%.2f %.2f %.1f %s\n", a, c - b, m / 1024, l}'
}

# The other game's --keys, once its window shows (given up after 5 s).
press_keys() {
  local win
  win=$(timeout 5 xdotool search --sync --onlyvisible --pid "$1" 2>/dev/null | head -n1) || return 0
  [[ -n $win ]] || return 0
  sleep 0.3
  # shellcheck disable=SC2086  # one word per key
  xdotool windowfocus --sync "$win" key --delay 300 $keys 2>/dev/null || true
}

# For another game: milliseconds until a new top-level window is mapped.
watch_window() {
  local start=$1 before
  before=$(xwininfo -root -children 2>/dev/null | grep -c '^ *0x' || true)
  for _ in $(seq 1 400); do
    if (( $(xwininfo -root -children 2>/dev/null | grep -c '^ *0x' || true) > before )); then
      awk -v s="$start" -v e="$(now)" 'BEGIN {printf "%.0f", (e - s) * 1000}' >"$work/mapped"
      return
    fi
    sleep 0.005
  done
}

report() {  # name, then the command
  local name=$1; shift
  : >"$work/all"
  for _ in $(seq 1 "$runs"); do
    rm -f "$work/mapped"
    local watcher=
    if [[ -n ${window_probe:-} ]]; then
      watch_window "$(now)" &
      watcher=$!
    fi
    measure "$@" >>"$work/all"
    [[ -n $watcher ]] && { wait "$watcher" 2>/dev/null || true; }
  done
  printf '%-12s CPU %5s s from launch, %5s s in play   peak RSS %5s MiB   launch to first picture %4s ms   (medians of %d)\n' \
    "$name" "$(cut -d' ' -f1 "$work/all" | median)" "$(cut -d' ' -f2 "$work/all" | median)" \
    "$(cut -d' ' -f3 "$work/all" | median)" "$(cut -d' ' -f4 "$work/all" | grep -v n/a | median)" \
    "$runs"
}

data=$work/data
mkdir -p "$data"
echo "Xvfb $display 1280x720, dummy audio, one core ($core); CPU over the first 10 s, and from 2 s to 12 s"
window_probe='' report Kickline "$bin" --scene "$scene" --size 1280x720 --data-dir "$data"
if [[ ${#other[@]} -gt 0 ]]; then
  if command -v xwininfo >/dev/null; then window_probe=1; else window_probe=; fi
  send_keys=$keys window_probe=$window_probe report "$(basename "${other[0]}")" "${other[@]}"
fi
