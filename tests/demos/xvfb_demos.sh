#!/usr/bin/env bash
# Runs ScrollerDemo and StarDemo under a real X server (Xvfb) as a person would: each is started
# from the project's root (where it finds Resources/), a screenshot grabbed from the server is
# checked, its Quit or Exit button is clicked, and it must end with status 0.
# Usage: tests/demos/xvfb_demos.sh BUILD_DIR   (the build that holds the programs and the checker)
set -euo pipefail
build=$(cd "${1:?usage: xvfb_demos.sh BUILD_DIR}" && pwd)
top=$(cd "$(dirname "$0")/../.." && pwd)
if [ -z "${XVFB_DEMOS_INSIDE:-}" ]; then
  exec timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    env XVFB_DEMOS_INSIDE=1 "$0" "$build"
fi
unset QT_QPA_PLATFORM
export WINKIT_UNATTENDED=1  # no box may wait for a person
check="$build/tests/demos/demo_screen_check"
shots="$build/tests/demos"
cd "$top"

# The client area's place on the screen of the program's window named $1, as "X Y".
client_of() {
  local id
  id=$(timeout 15 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
  [ -n "$id" ] || { echo "xvfb demos: no window \"$1\"" >&2; return 1; }
  eval "$(xdotool getwindowgeometry --shell "$id")"
  echo "$X $Y"
}

click() { xdotool mousemove --sync $(($1 + $3)) $(($2 + $4)) click 1; }

failed=0
# Waits up to 10 s for the program (name, pid) to end; it must end with status 0. (In this
# shell, not in a command substitution: only the parent can wait for it.)
expect_end_with_zero() {
  local name=$1 pid=$2 s=0
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then kill "$pid"; echo "xvfb demos: $name still running after the click" >&2; fi
  wait "$pid" || s=$?
  if [ "$s" -eq 0 ]; then echo "ok   $name ends with status 0"
  else echo "FAIL $name ends with status $s"; failed=1; fi
}

echo "-- ScrollerDemo"
"$build/demos/scroller/ScrollerDemo" & pid=$!
read -r x y < <(client_of "Scroller Test #1")
sleep 1
"$check" scroller "$x" "$y" "$shots/scroller-demo.png" Resources/Brennock.bmp || failed=1
click "$x" "$y" 56 242  # Quit
expect_end_with_zero ScrollerDemo "$pid"

echo "-- StarDemo"
"$build/demos/star/StarDemo" & pid=$!
read -r x y < <(client_of "Star Window with Mr Smiley PolyPic")
"$check" star-before "$x" "$y" "$shots/star-demo-before.png" || failed=1
click "$x" "$y" 148 339  # Run
sleep 1
"$check" star-run "$x" "$y" "$shots/star-demo.png" || failed=1
click "$x" "$y" 288 339  # Exit
expect_end_with_zero StarDemo "$pid"

echo "xvfb demos: screenshots in $shots"
exit "$failed"
