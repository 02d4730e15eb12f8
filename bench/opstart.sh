#!/usr/bin/env bash
# Start-up time: a bare Qt window against the splash of the real program, started alternately on a
# private Xvfb display and timed from fork to the X server mapping the first window of that process.
#
#   bench/opstart.sh <build-dir> [rondes]      (default 20 rondes)
set -euo pipefail

bouw=$(cd "${1:?gebruik: bench/opstart.sh <build-dir> [rondes]}" && pwd)
rondes=${2:-20}
werk=$(mktemp -d)
trap 'kill ${xvfb:-} 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$werk"' EXIT

for p in "$bouw/bench/opstartklok" "$bouw/bench/bench_app_kaal" "$bouw/zoemvanger/zoemvanger"; do
  [ -x "$p" ] || { echo "opstart: $p ontbreekt; bouw: cmake --build $bouw -j2 --target opstartklok bench_app_kaal zoemvanger" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "opstart: Xvfb ontbreekt" >&2; exit 1; }

for n in $(seq 90 140); do
  [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { scherm=$n; break; }
done
Xvfb ":$scherm" -screen 0 1280x1024x24 -nolisten tcp >"$werk/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=":$scherm"
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy
# The real program is started from another directory than its own: it finds its files itself.
cd "$werk"
"$bouw/bench/opstartklok" -n "$rondes" "$bouw/bench/bench_app_kaal" "$bouw/zoemvanger/zoemvanger"
