#!/usr/bin/env bash
# Builds the tools (Release) and runs QuirnTram headless for 100,000 frames (or $1), printing
# the growth of its resident memory after the first thousand frames.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build" build-bench -DBUILD_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cd "$top"   # the program reads Resources/ from the working directory
QT_QPA_PLATFORM=offscreen WINKIT_UNATTENDED=1 "$top/build-bench/tools/tram_memory" "${1:-100000}" 2>/dev/null
