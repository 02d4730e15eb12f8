#!/usr/bin/env bash
# Peak memory of the real program through start-up and one whole game, on a private Xvfb display:
# the name prompt is answered with key presses, "Starten" is clicked, cells are clicked while the
# clock runs (a click on an empty cell is a miss, that is fine), and the peak resident size
# (VmHWM) is read once the end-of-game message "JE SCORE IS ..." is up.
#
#   bench/geheugen.sh <build-dir>
#
# The program folder is copied first, so the hits of this run do not land in the build's top ten.
set -euo pipefail

bouw=$(cd "${1:?gebruik: bench/geheugen.sh <build-dir>}" && pwd)
[ -x "$bouw/zoemvanger/zoemvanger" ] || { echo "geheugen: $bouw/zoemvanger/zoemvanger ontbreekt" >&2; exit 1; }
for cmd in Xvfb xdotool; do
  command -v "$cmd" >/dev/null || { echo "geheugen: $cmd ontbreekt" >&2; exit 1; }
done
werk=$(mktemp -d)
trap 'kill ${pid:-} ${xvfb:-} 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$werk"' EXIT
fout() { echo "geheugen: $*" >&2; exit 1; }

cp -a "$bouw/zoemvanger" "$werk/map"

source "$(dirname "${BASH_SOURCE[0]}")/../tools/eigen-scherm.sh"
eigen_scherm "$werk/xvfb.log" || exit 1

unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy
(cd "$werk" && exec "$werk/map/zoemvanger") >"$werk/uit.log" 2>&1 &
pid=$!

kb() { awk -v v="$1:" '$1==v {print $2}' "/proc/$pid/status"; }
toon() { printf '%-34s VmRSS %6d kB   VmHWM %6d kB\n' "$1" "$(kb VmRSS)" "$(kb VmHWM)"; }
wacht() { # wacht <seconden> <voorwaarde...>
  local t=$1; shift
  for _ in $(seq $((t * 10))); do "$@" && return 0; sleep 0.1; done
  return 1
}
zichtbaar() { xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null | head -1 || true; }

wacht 15 sh -c "xdotool search --onlyvisible --pid $pid >/dev/null 2>&1" || fout "geen openingsscherm"
toon "openingsscherm op het scherm"
wacht 10 sh -c "xdotool search --all --onlyvisible --pid $pid --name '^JE NAAM IS' >/dev/null 2>&1" || fout "geen naamvraag"
toon "naamvraag op het scherm"
vraag=$(zichtbaar '^JE NAAM IS')
xdotool windowfocus --sync "$vraag" 2>/dev/null || xdotool windowfocus "$vraag"
sleep 0.3
xdotool type --delay 40 "Anna"
xdotool key Return
wacht 5 sh -c "! xdotool search --all --onlyvisible --pid $pid --name '^JE NAAM IS' >/dev/null 2>&1" || fout "naamvraag bleef open"

# The main window: 465 wide; its client area (the board, 537 high) lies under the menu bar.
hoofd=""
for id in $(xdotool search --onlyvisible --pid "$pid"); do
  read -r b h < <(xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
  [ "$b" = 465 ] && { hoofd=$id; menu=$((h - 537)); }
done
[ -n "$hoofd" ] || fout "geen hoofdvenster"
toon "hoofdvenster, naam gegeven"
echo "menubalk: $menu px hoog; Starten op venster-positie 228,$((menu + 484))"

klik() { xdotool mousemove --window "$hoofd" "$1" "$2" click 1; }
klik 228 $((menu + 484))
start=$(date +%s%N)

# Cell centres, from Regels::CelPositie plus half a 32-pixel picture.
cellen=(56,288 133,304 216,288 285,304 384,288 37,232 114,248 186,232 282,240 352,232
        56,168 130,184 210,168 298,184 370,168 37,104 114,128 186,104 282,120 352,104
        53,32 128,56 210,32 280,56 376,32)
kliks=0
eind=""
for _ in $(seq 500); do
  eind=$(zichtbaar '^JE SCORE IS')
  [ -n "$eind" ] && break
  c=${cellen[RANDOM % 25]}
  klik $((${c%,*} + 16)) $((${c#*,} + 16 + menu))
  kliks=$((kliks + 1))
  [ $((kliks % 40)) -eq 0 ] && toon "spel bezig, $kliks kliks"
  sleep 0.1
done
[ -n "$eind" ] || fout "geen eindboodschap 'JE SCORE IS ...'"
duur=$(( ($(date +%s%N) - start) / 1000000 ))
toon "eindboodschap op het scherm"
echo "kliks in het spel: $kliks; eindboodschap $duur ms na de klik op Starten"
# A hit writes the top ten at once, so the copied file shows whether any click landed.
echo "in de top tien van deze run: $(grep -a '"Anna"' "$werk/map/Data/scores.dat" | head -1 || echo 'geen treffer')"
echo "piek (VmHWM): $(awk -v k="$(kb VmHWM)" 'BEGIN {printf "%.1f", k / 1024}') MiB"
