#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all (or those named).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh bench
for b in build/bench/bench/bench_*; do
  name=$(basename "$b")
  if [ $# -gt 0 ] && [[ ! " $* " == *" ${name#bench_} "* ]]; then continue; fi
  echo "== $name"; "$b" --benchmark_min_time=0.2
done
