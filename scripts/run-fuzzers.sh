#!/usr/bin/env bash
# Runs every fuzz program of a fuzz build over the corpus kept in
# fuzz/corpus/<target>/ (read only: new inputs go to a scratch folder), with a
# fixed seed. A finding is saved under <build>/findings/ and fails the run;
# keep it as a reproducer in fuzz/repro/<target>/ once fixed.
#   scripts/run-fuzzers.sh [--runs N | --seconds S] [build folder]
# --runs (what `make test` uses) tries the same N inputs on every run of the
# same code; --seconds searches for as long as it is given (5 by default).
set -uo pipefail
cd "$(dirname "$0")/.."
limit="-max_total_time=5"
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) limit="-runs=$2"; shift 2 ;;
    --seconds) limit="-max_total_time=$2"; shift 2 ;;
    *) break ;;
  esac
done
build=${1:-build/fuzz}
findings="$build/findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$findings"

passed=0
failed=0
for program in "$build"/fuzz_*; do
  [ -x "$program" ] && [ -f "$program" ] || continue
  name=${program##*/fuzz_}
  mkdir -p "$scratch/$name"
  log="$build/fuzz_$name.log"
  # -timeout catches hangs (generous: a loaded machine is slow, a hang is endless), -rss_limit_mb runaway memory.
  if "$program" "$scratch/$name" "fuzz/corpus/$name" -seed=1 "$limit" -timeout=60 \
       -rss_limit_mb=2048 -max_len=65536 -artifact_prefix="$findings/$name-" -print_final_stats=1 >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz $name: ${runs:-?} inputs, no finding"
    passed=$((passed + 1))
  else
    echo "fuzz $name: FINDING (see $log and $findings/)"
    tail -n 30 "$log"
    failed=$((failed + 1))
  fi
done
if [ $((passed + failed)) -eq 0 ]; then
  echo "no fuzz programs in $build" >&2
  exit 1
fi
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
