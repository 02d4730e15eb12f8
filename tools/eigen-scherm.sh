# Sourced by the scripts that run the real program: starts a private Xvfb display on a free number,
# exports DISPLAY and leaves the server's pid in $xvfb (the caller's EXIT trap ends it).
#   eigen_scherm <logbestand>
eigen_scherm() {
  local n scherm=""
  for n in $(seq 90 140); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { scherm=$n; break; }
  done
  [ -n "$scherm" ] || { echo "geen vrij schermnummer tussen :90 en :140" >&2; return 1; }
  Xvfb ":$scherm" -screen 0 1280x1024x24 -nolisten tcp >"$1" 2>&1 &
  xvfb=$!
  export DISPLAY=":$scherm"
  for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "Xvfb kwam niet op op $DISPLAY" >&2
  return 1
}
