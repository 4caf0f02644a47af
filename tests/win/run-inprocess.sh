#!/bin/sh
# Runs the GoogleTest programs of the Windows build under Wine: the engine's
# own tests cross-built (80-bit arithmetic and number text from MinGW's
# runtime), the precision checks on other threads, and the in-process tests
# of the real calculator window and its edit control.
#   usage: tests/win/run-inprocess.sh <build/win dir>
set -u
. "$(dirname "$0")/lib.sh"

numbrook_display
nbw_locale en
nbw_prefix inprocess

engine=$(ls "$nbw_tests_build"/tests/win/engine/*.exe 2>/dev/null)
window=$(ls "$nbw_tests_build"/tests/win/win_*_test.exe 2>/dev/null)
if [ -z "$engine" ] || [ -z "$window" ]; then
  nbw_log "no engine or no window test programs in $nbw_tests_build/tests/win (see NUMBROOK_WIN_TESTS_BUILD in lib.sh)"
  exit 1
fi
programs="$engine $window"
for exe in $programs; do
  nbw_gtest "$(basename "$exe" .exe)" "$exe"
done
nbw_summary
