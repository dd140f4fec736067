#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (build/fuzz, apart from the
# test build) and runs each for the given number of seconds (default 60).
#   scripts/fuzz.sh [seconds] [target...]
# Each target first replays its regressions (inputs that once crashed it),
# then fuzzes from its seeds; what it finds new is kept in
# build/fuzz/corpus/<target>, crashing inputs in build/fuzz/crashes/<target>.
# Inputs are at most 64 KiB, or the size bound of the target's format named in
# fuzz/<target>/max_len. Prints per target the executions, the coverage and
# the crashes; fails when any target crashed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
jobs="${TZ_JOBS:-$(nproc)}"
scripts/deps.sh
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
out=build/fuzz
CC=clang-14 CXX=clang++-14 cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  "-DCMAKE_C_FLAGS_DEBUG=-g -O1" "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" \
  -DTZ_BUILD_FUZZ=ON -DTZ_BUILD_TESTS=OFF >/dev/null
cmake --build "$out" -j "$jobs" --target tz_fuzz

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for d in fuzz/fuzz_*/; do targets+=("$(basename "$d")"); done
fi
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
failed=0
summary=()
for t in "${targets[@]}"; do
  bin="$out/fuzz/$t"
  if [ ! -x "$bin" ]; then
    echo "fuzz: $t was not built" >&2
    summary+=("$t: not built")
    failed=1
    continue
  fi
  src="fuzz/$t"
  corpus="$out/corpus/$t"
  crashes="$out/crashes/$t"
  log="$out/logs/$t.log"
  mkdir -p "$corpus" "$crashes" "$out/logs"
  : >"$log"
  if [ -d "$src/regressions" ] && [ -n "$(ls -A "$src/regressions")" ]; then
    if ! "$bin" "$src"/regressions/* >>"$log" 2>&1; then
      echo "fuzz: $t crashes on a kept regression input (see $log)" >&2
      tail -n 30 "$log" >&2
      summary+=("$t: crashes on a regression input")
      failed=1
      continue
    fi
  fi
  # A target whose format has a size bound of its own fuzzes up to it (fuzz/<target>/max_len).
  max_len=65536
  [ -f "$src/max_len" ] && max_len=$(tr -dc '0-9' <"$src/max_len")
  # A unit that runs 30 s is a hang; a shorter limit mistakes a busy machine for one.
  args=(-max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -max_len="$max_len"
        -print_final_stats=1 -artifact_prefix="$crashes/")
  [ -f "$src/$t.dict" ] && args+=(-dict="$src/$t.dict")
  rc=0
  "$bin" "${args[@]}" "$corpus" "$src/seeds" >>"$log" 2>&1 || rc=$?
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  cov=$({ grep -o 'cov: [0-9]*' "$log" || true; } | tail -n 1 | cut -d' ' -f2)
  ft=$({ grep -o 'ft: [0-9]*' "$log" || true; } | tail -n 1 | cut -d' ' -f2)
  found=$(find "$crashes" -type f | wc -l)
  line="$t: ${execs:-?} executions, coverage ${cov:-?} edges (${ft:-?} features), $found crashes"
  if [ "$rc" -ne 0 ]; then
    line="$line, failed (exit $rc, see $log)"
    tail -n 40 "$log" >&2
    failed=1
  fi
  echo "fuzz: $line"
  summary+=("$line")
done
echo "fuzz: ${seconds}s a target"
for s in "${summary[@]}"; do echo "  $s"; done
exit "$failed"
