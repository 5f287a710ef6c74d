#!/usr/bin/env bash
# Runs a small toolkit window with controls under a real X server (Xvfb) and checks a
# screenshot grabbed from the server. Usage: tests/platform/xvfb_check.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: xvfb_check.sh BUILD_DIR}
program="$build/tests/platform/platform_xvfb_check"
if [ ! -x "$program" ]; then
  echo "xvfb_check: $program is not built" >&2
  exit 1
fi
shot="$build/tests/platform/xvfb_check.png"
# The real display path: no offscreen platform; no box may wait for a person.
unset QT_QPA_PLATFORM
export WINKIT_UNATTENDED=1
timeout 120 xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$program" "$shot"
echo "xvfb check: screenshot in $shot"
