#!/usr/bin/env bash
# Synthesises every sound of the game with sox into assets/sounds/<name>.ogg
# (Ogg Vorbis, 22050 Hz mono). Needs sox with Ogg Vorbis support (Debian:
# sox, which pulls in libsox-fmt-base); `KICKLINE_TOOLS=1 scripts/bootstrap`
# installs it. Repeatable: the noise generators are seeded (sox -R).
#   tools/sound/make_sounds.sh            all clips
#   SOUND_WAV_DIR=/tmp/w tools/sound/make_sounds.sh   also keep the WAV masters
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/assets/sounds"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

command -v sox >/dev/null || { echo "missing sox (KICKLINE_TOOLS=1 scripts/bootstrap)" >&2; exit 1; }
sox -h | grep -q 'AUDIO FILE FORMATS:.* vorbis' ||
  { echo "this sox cannot write Ogg Vorbis (apt-get install libsox-fmt-base)" >&2; exit 1; }

RATE=22050
# Every intermediate is a float WAV at the game's rate, mono.
S() { sox -R -D "$@"; }
gen() { local f=$1; shift; S -n -r $RATE -c 1 -b 32 -e floating-point "$tmp/$f.wav" "$@"; }
mix() { local f=$1; shift; S -m "$@" -b 32 -e floating-point "$tmp/$f.wav"; }
cat_() { local f=$1; shift; S "$@" -b 32 -e floating-point "$tmp/$f.wav"; }
w() { echo "$tmp/$1.wav"; }

# Writes clip $1 from master $2: peak at $3 dBFS, Vorbis quality $4.
# Peaks stay well below full scale: the mixer adds up overlapping effects and the
# music and clips the sum (a goal's cheer, the restart whistle and the crowd together).
publish() {
  local name=$1 master=$2 peak=$3 quality=$4
  S "$(w "$master")" -r $RATE -c 1 "$tmp/$name.final.wav" norm "$peak"
  S "$tmp/$name.final.wav" -C "$quality" "$out/$name.ogg"
  if [[ -n "${SOUND_WAV_DIR:-}" ]]; then
    mkdir -p "$SOUND_WAV_DIR"
    cp "$tmp/$name.final.wav" "$SOUND_WAV_DIR/$name.wav"
  fi
}

# Seamless loop of $2 seconds from master $1 (which must be longer by $3 s): the
# tail past the loop is cross-faded over the head, so the end runs into the start.
loop_xfade() {
  local master=$1 len=$2 x=$3 name=$4
  S "$(w "$master")" "$tmp/$name.head.wav" trim 0 "$x" fade q "$x"
  S "$(w "$master")" "$tmp/$name.tail.wav" trim "$len" "$x" fade q 0 "$x" "$x"
  S -m -v 1 "$tmp/$name.head.wav" -v 1 "$tmp/$name.tail.wav" "$tmp/$name.join.wav"
  S "$(w "$master")" "$tmp/$name.body.wav" trim "$x" "$(awk "BEGIN {print $len - $x}")"
  cat_ "$name" "$tmp/$name.join.wav" "$tmp/$name.body.wav"
}

mkdir -p "$out"

# --- Click: a short, soft tick for menu buttons.
gen click_tone synth 0.045 sine 1500/950 fade l 0.002 0.045 0.04
gen click_body synth 0.045 pinknoise lowpass 3000 highpass 600 fade l 0.001 0.045 0.043 gain -16
mix click "$(w click_tone)" "$(w click_body)"
publish Click click -9 4

# --- Click1: the lighter tick of the time arrows.
gen click1_tone synth 0.035 sine 2300/1700 fade l 0.002 0.035 0.032
gen click1_body synth 0.035 pinknoise highpass 1500 lowpass 5000 fade l 0.001 0.035 0.033 gain -18
mix click1 "$(w click1_tone)" "$(w click1_body)"
publish Click1 click1 -11 4

# --- Coin: coins arriving, a bright two-note chime (B5 then E6) with a metallic shimmer.
gen coin_a synth 0.09 square 987.77 gain -8 lowpass 5000 fade l 0.002 0.09 0.05
gen coin_b synth 0.32 square 1318.51 gain -8 lowpass 6000 fade l 0.002 0.32 0.28
gen coin_shine synth 0.32 sine 2637.02 fade l 0.002 0.32 0.3 gain -18
mix coin_b_full "$(w coin_b)" "$(w coin_shine)"
cat_ coin_raw "$(w coin_a)" "$(w coin_b_full)"
S "$(w coin_raw)" "$(w coin)" reverb 15 50 20
publish Coin coin -10 4

# --- Kick: a boot on the ball, a thump with a leather slap on top.
gen kick_thump synth 0.22 sine 210/55 fade l 0.003 0.22 0.2
gen kick_slap synth 0.05 whitenoise lowpass 2500 highpass 300 fade l 0.001 0.05 0.048 gain -4
gen kick_pad synth 0.17 sine 0 gain -100
cat_ kick_slap_full "$(w kick_slap)" "$(w kick_pad)"
mix kick "$(w kick_thump)" -v 0.7 "$(w kick_slap_full)"
publish Kick kick -4 4

# --- Whistle: a referee's pea whistle, two tones trilled against each other.
TRILL=23
HALF=$(awk "BEGIN {print 0.5 / $TRILL}")
gen wh_low synth 1.0 sine 2850 tremolo $TRILL 95
gen wh_high synth 1.0 sine 3300 tremolo $TRILL 95 fade q 0.01 delay "$HALF" trim 0 1.0
gen wh_air synth 1.0 pinknoise highpass 3500 lowpass 9000 gain -26
mix wh_raw -v 0.55 "$(w wh_low)" -v 0.45 "$(w wh_high)" "$(w wh_air)"
S "$(w wh_raw)" "$(w whistle)" trim 0 0.85 fade q 0.02 0.85 0.14 pad 0 0.3 reverb 20 50 30
publish Whistle whistle -8 4

# --- Cheer: a crowd's roar swelling after a goal and dying away: noise shaped like
# many voices, with a few rising "ooh"s of detuned voices inside it.
gen cheer_voices synth 3.2 pinknoise sinc 350-2600 tremolo 6.5 25 chorus 0.6 0.8 40 0.4 0.3 2 -t
gen cheer_body synth 3.2 brownnoise highpass 150 lowpass 700 gain -10
gen cheer_hi synth 3.2 pinknoise sinc 2500-6000 tremolo 9 40 gain -14
yells=()
for v in "190:280 0.0" "230:330 0.15" "260:390 0.3" "205:300 0.45" "300:420 0.2" "170:250 0.35"; do
  read -r sweep at <<<"$v"
  gen "yell_$at" synth 2.0 sawtooth "$sweep" sinc 500-1800 fade h 0.4 2.0 1.2 pad "$at" "$(awk "BEGIN {print 1.2 - $at}")" gain -6
  yells+=("$(w "yell_$at")")
done
mix cheer_yells "${yells[@]}"
S "$(w cheer_yells)" "$(w cheer_ooh)" chorus 0.5 0.9 55 0.4 0.25 2 -t 40 0.3 0.3 1.3 -s
mix cheer_raw -v 1 "$(w cheer_voices)" -v 1 "$(w cheer_body)" -v 1 "$(w cheer_hi)" -v 0.9 "$(w cheer_ooh)"
S "$(w cheer_raw)" "$(w cheer)" gain -6 fade h 0.5 3.2 2.0 pad 0 0.6 reverb 40 60 70
publish Cheer cheer -6 3

# --- MatchAmbience: a soft murmur of the stands, a 6 s seamless loop.
AMB=6
gen amb_murmur synth 7 pinknoise sinc 250-1600 tremolo 0.5 20 tremolo 1.5 15
gen amb_rumble synth 7 brownnoise highpass 120 lowpass 450 gain -4
gen amb_chatter synth 7 pinknoise sinc 1200-3500 tremolo 0.8333333 45 gain -16
mix amb_raw "$(w amb_murmur)" "$(w amb_rumble)" "$(w amb_chatter)"
loop_xfade amb_raw $AMB 1 ambience
publish MatchAmbience ambience -14 2

# --- MenuMusic: four bars of C G Am F at 120 bpm, an 8 s seamless loop. The loop is
# rendered three times and the middle copy kept, so ringing notes and the echo of the
# last bar carry over into the first.
BEAT=0.5
EIGHTH=0.25
chords=("C4 E4 G4" "B3 D4 G4" "C4 E4 A4" "C4 F4 A4")
arps=("C5 G4 E5 G4 C5 G4 E5 G4" "B4 G4 D5 G4 B4 G4 D5 G4" "C5 A4 E5 A4 C5 A4 E5 A4" "C5 A4 F5 A4 C5 A4 F5 A4")
melody=("E5 - G5 - - - E5 D5" "D5 - - - B4 - G4 -" "C5 - E5 - A5 - G5 E5" "F5 - E5 - C5 - - -")
basses=("C3 C3 G2 C3" "G2 G2 D3 G2" "A2 A2 E3 A2" "F2 F2 C3 F2")
gen rest_e synth $EIGHTH sine 0 gain -100
arp_files=() mel_files=() bass_files=() pad_files=() hat_files=()
for bar in 0 1 2 3; do
  i=0
  for n in ${arps[$bar]}; do
    gen "arp_${bar}_$i" synth $EIGHTH pluck "$n" fade l 0.003 $EIGHTH 0.06 gain -9
    arp_files+=("$(w "arp_${bar}_$i")")
    i=$((i + 1))
  done
  i=0
  for n in ${melody[$bar]}; do
    if [[ $n == - ]]; then
      mel_files+=("$(w rest_e)")
    else
      # A soft mallet: a rounded triangle, struck and decaying.
      gen "mel_${bar}_$i" synth $EIGHTH triangle "$n" lowpass 2500 fade l 0.004 $EIGHTH 0.2 gain -10
      mel_files+=("$(w "mel_${bar}_$i")")
    fi
    i=$((i + 1))
  done
  i=0
  for n in ${basses[$bar]}; do
    gen "bass_${bar}_$i" synth $BEAT triangle "$n" lowpass 600 fade h 0.01 $BEAT 0.12 gain -4
    bass_files+=("$(w "bass_${bar}_$i")")
    i=$((i + 1))
  done
  read -r a b c <<<"${chords[$bar]}"
  gen "pad_$bar" synth 2 sine "$a" sine mix "$b" sine mix "$c" lowpass 1500 fade h 0.25 2 0.4 gain -16
  pad_files+=("$(w "pad_$bar")")
  for beat in 0 1 2 3; do
    hat_files+=("$(w rest_e)")
    gen "hat_${bar}_$beat" synth $EIGHTH whitenoise gain -24 highpass 7000 fade l 0.001 $EIGHTH 0.22
    hat_files+=("$(w "hat_${bar}_$beat")")
  done
done
for part in arp mel bass pad hat; do
  eval "files=(\"\${${part}_files[@]}\")"
  cat_ "$part" "${files[@]}"
done
mix music_bar4 "$(w arp)" "$(w mel)" "$(w bass)" "$(w pad)" "$(w hat)"
cat_ music_x3 "$(w music_bar4)" "$(w music_bar4)" "$(w music_bar4)"
S "$(w music_x3)" "$(w music_wet)" reverb 35 50 60 echo 0.8 0.7 375 0.18
S "$(w music_wet)" "$(w music)" trim 8 8
publish MenuMusic music -9 3

du -b "$out"/*.ogg | awk '{n++; s += $1} END {print "sounds: " n " clips, " s " bytes"}'
