#!/usr/bin/env bash
# Runs QuirnTram under a real X server (Xvfb) as scripts/run starts it, with the start-up
# system box answered; clicks "Fastest", grabs a screenshot from the server and checks it;
# clicks "Check Time" and "Exit"; the frame-time box must show and the program end with 0.
# Usage: tests/program/xvfb_tram.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: xvfb_tram.sh BUILD_DIR}" && pwd)
if [ -z "${XVFB_TRAM_INSIDE:-}" ]; then
  export XVFB_TRAM_INSIDE=1
  exec timeout 120 xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$build"
fi

top=$(cd "$(dirname "$0")/../.." && pwd)
program="$build/tram/program/QuirnTram"
shooter="$build/tests/program/xvfb_tram_shot"
for f in "$program" "$shooter"; do
  [ -x "$f" ] || { echo "xvfb_tram: $f is not built" >&2; exit 1; }
done
shot="$build/tests/program/xvfb_tram.png"
log="$build/tests/program/xvfb_tram.log"

# The real display path: no offscreen platform; every box is answered at once and logged.
unset QT_QPA_PLATFORM
export WINKIT_UNATTENDED=1
(cd "$top" && exec "$program") 2>"$log" &
pid=$!
fail() { echo "xvfb_tram: $*" >&2; cat "$log" >&2; kill "$pid" 2>/dev/null || true; exit 1; }

window=$(timeout 20 xdotool search --sync --onlyvisible --name "^The Quirn Tram Lives Again!$" | head -n 1) ||
  fail "the main window did not show"
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y: the client area on the screen
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }

click 275 462                  # "Fastest": the left-moving tram comes into the picture sooner
sleep 3
"$shooter" "$shot" "$X" "$Y" || fail "the screenshot check failed (see $shot)"
click 388 462                  # "Check Time"
sleep 1.5
click 700 484                  # "Exit"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "QuirnTram ended with status $status"
grep -q 'title="System" text="Sys: Linux' "$log" || fail "no system box"
grep -q 'text="Mean time per frame = ' "$log" || fail "no frame-time box"
grep 'Mean time per frame' "$log"
echo "xvfb tram check: passed; screenshot in $shot"
