#!/usr/bin/env bash
# Runs QuirnTram under Xvfb for ten seconds (or $2) with "Check Time" checked and prints the CPU
# it used as a share of one core and its mean frame interval (the frame-time box at "Exit").
# Usage: tools/measure_tram.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
seconds=${2:-10}
if [ -z "${MEASURE_TRAM_INSIDE:-}" ]; then
  export MEASURE_TRAM_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$build" "$seconds"
fi
unset QT_QPA_PLATFORM
export WINKIT_UNATTENDED=1
log=$(mktemp)
(cd "$top" && exec "$build/tram/program/QuirnTram") 2>"$log" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^The Quirn Tram Lives Again!$" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
sleep 1
xdotool mousemove $((X + 388)) $((Y + 462)) click 1   # "Check Time"
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
start=$(ticks); t0=$(date +%s.%N)
sleep "$seconds"
end=$(ticks); t1=$(date +%s.%N)
xdotool mousemove $((X + 700)) $((Y + 484)) click 1   # "Exit"
wait "$pid"
awk -v a="$start" -v b="$end" -v hz="$hz" -v t0="$t0" -v t1="$t1" \
  'BEGIN { printf "CPU: %.1f %% of one core over %.1f s\n", 100 * (b - a) / hz / (t1 - t0), t1 - t0 }'
sed -n 's/.*text="\(Mean time per frame = [^"]*\)".*/\1 (the timer asks for 41 ms)/p' "$log"
rm -f "$log"
