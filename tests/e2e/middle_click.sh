#!/usr/bin/env bash
# On a real X server, whose selection Qt would paste with the middle button: the edit fields, the
# combo boxes' edit parts and the memo paste nothing there.
source "$(dirname "$0")/lib.sh"
start_x 1024x768
tests=$(dirname "$KODRANE_MEDIUM_DIR")/tests
for run in "test_platform_controls EditHabits.MiddleButtonPastesNothing" "test_platform_memo MemoHabits.MiddleButtonPastesNothing"; do
  set -- $run
  out=$("$tests/$1" --gtest_filter="$2" 2>&1) || fail "$2: $(echo "$out" | grep -A3 Failure)"
  echo "$out" | grep -q "^\[  PASSED  \] 1 test" || fail "$2 did not run: $(echo "$out" | tail -3)"
done
echo "middle_click: ok"
