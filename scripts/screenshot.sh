#!/usr/bin/env bash
# Pictures of ZQ Editor for the README: starts the real program on a virtual
# 1440 x 900 X display, picks ZQ8 in the model dialog and keeps the dialog
# and the main window as docs/model-dialog.png and docs/main-window.png.
# Needs a built tree (bash scripts/zq.sh run or test), xvfb-run and xdotool.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tests="$root/build/release/app/editor/ZQEditor_tests"
[ -x "$tests" ] || { echo "build first: cmake --build build/release --target ZQEditor_tests"; exit 1; }
mkdir -p "$root/docs"
QT_QPA_PLATFORM=xcb ZQ_SCREEN_TESTS=1 ZQ_SCREENSHOT_DIR="$root/docs" \
  xvfb-run -a -s "-screen 0 1440x900x24 -r" "$tests" --gtest_filter=ScreenEndToEnd.*
echo "written: docs/model-dialog.png docs/main-window.png"
