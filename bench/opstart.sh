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

source "$(dirname "${BASH_SOURCE[0]}")/../tools/eigen-scherm.sh"
eigen_scherm "$werk/xvfb.log" || exit 1

unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy
# The real program is started from another directory than its own: it finds its files itself.
cd "$werk"
"$bouw/bench/opstartklok" -n "$rondes" "$bouw/bench/bench_app_kaal" "$bouw/zoemvanger/zoemvanger"
