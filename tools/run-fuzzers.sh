#!/usr/bin/env bash
# Runs every fuzz harness of a fuzz build for the given seconds each, from its seed inputs, and
# prints the executions of each; exits non-zero when a harness finds a fault.
set -uo pipefail
build=$1 seconds=$2
source=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$build/findings"
failed=0
for harness in "$build"/fuzz/fuzz_*; do
  name=$(basename "$harness")
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  # The shipped files are the first inputs of the harnesses that read their kind.
  case $name in
    fuzz_profile) cp "$source/data/QUINVEL.INI" "$corpus/" ;;
    fuzz_document) cp "$source/data/demo.bat" "$corpus/" ;;
    fuzz_helpfile) cp "$source/data/morva.hlp" "$corpus/" ;;
  esac
  log="$build/findings/$name.log"
  args=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/findings/$name-" "$corpus")
  if QT_QPA_PLATFORM=offscreen "$harness" "${args[@]}" >"$log" 2>&1; then
    printf '%-16s %12s executions\n' "$name" "$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  else
    failed=1
    echo "$name FOUND A FAULT (see $log):"
    grep -A3 '^\*\*\*\|ERROR: \|SUMMARY' "$log" | head -20
  fi
done
exit $failed
