#!/usr/bin/env bash
# Starts the real zoemvanger from its program folder on a private Xvfb display and checks the
# window sequence of a start: the splash alone, three seconds later the main window and the name
# prompt, and after the prompt is answered with real key presses only the main window.
set -euo pipefail

programma=$1
map=$(dirname "$programma")
werk=$(mktemp -d)
trap 'kill ${pid:-} ${xvfb:-} 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$werk"' EXIT

fout() { echo "e2e: $*" >&2; exit 1; }

for cmd in Xvfb xdotool; do
  command -v "$cmd" >/dev/null || fout "$cmd ontbreekt (tools/install-deps.sh installeert het)"
done

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/eigen-scherm.sh"
eigen_scherm "$werk/xvfb.log" || fout "Xvfb kwam niet op"

unset QT_QPA_PLATFORM
# Started from another directory than the program folder: the program finds its files itself.
(cd "$werk" && exec "$programma") >"$werk/uit.log" 2>&1 &
pid=$!

# Visible windows of the program, as "id breedte hoogte" lines.
vensters() {
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    geo=$(xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
    echo "$id $geo"
  done
}
wacht() { # wacht <seconden> <voorwaarde...>
  local t=$1; shift
  for _ in $(seq $((t * 10))); do "$@" && return 0; sleep 0.1; done
  return 1
}
heeftVenster() { vensters | awk -v b="$1" -v h="$2" '$2==b && $3==h {f=1} END {exit !f}'; }
naamVraag() { xdotool search --all --onlyvisible --pid "$pid" --name '^JE NAAM IS \.\.\.$' 2>/dev/null | head -1; }

wacht 15 heeftVenster 510 363 || { cat "$werk/uit.log" >&2; fout "het openingsscherm verscheen niet"; }
start=$(date +%s%N)
[ "$(vensters | wc -l)" -eq 1 ] || fout "naast het openingsscherm staat nog een venster: $(vensters)"
[ -z "$(naamVraag)" ] || fout "de naamvraag staat er te vroeg"

wacht 10 sh -c "xdotool search --all --onlyvisible --pid $pid --name '^JE NAAM IS' >/dev/null 2>&1" \
  || fout "de naamvraag 'JE NAAM IS ...' verscheen niet"
verstreken=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$verstreken" -ge 2500 ] || fout "de naamvraag kwam al na $verstreken ms, niet na drie seconden"
wacht 5 heeftVenster 465 "$(vensters | awk '$2==465 {print $3; exit}')" || fout "geen hoofdvenster van 465 breed: $(vensters)"

vraag=$(naamVraag)
xdotool windowfocus --sync "$vraag" 2>/dev/null || xdotool windowfocus "$vraag"
sleep 0.3
xdotool type --delay 40 "Anna"
xdotool key Return

wacht 5 sh -c "! xdotool search --all --onlyvisible --pid $pid --name '^JE NAAM IS' >/dev/null 2>&1" \
  || fout "de naamvraag ging niet dicht"
sleep 0.5
overig=$(vensters)
[ "$(echo "$overig" | grep -c .)" -eq 1 ] || fout "na de naamvraag verwacht: alleen het hoofdvenster; zichtbaar: $overig"
echo "$overig" | awk '$2==465 {f=1} END {exit !f}' || fout "het overgebleven venster is niet het hoofdvenster: $overig"
kill -0 "$pid" 2>/dev/null || fout "het programma is gestopt"

if [ -n "${ZOEM_E2E_SCHERMAFDRUK:-}" ] && command -v import >/dev/null; then
  import -window root "$ZOEM_E2E_SCHERMAFDRUK"
fi
echo "e2e: openingsscherm, naamvraag na ${verstreken} ms, daarna precies een hoofdvenster"
