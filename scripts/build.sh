#!/usr/bin/env bash
# Configures and builds one flavour of the tree.
#   scripts/build.sh ci       Debug with AddressSanitizer + UBSan, tests (build/ci)
#   scripts/build.sh release  Release client and tools (build/release)
#   scripts/build.sh bench    Release with the benchmarks (build/bench)
set -euo pipefail
cd "$(dirname "$0")/.."
# Compiler-cache hits across checkouts of the tree (used only when ccache is installed).
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
flavour="${1:-ci}"
jobs="${TZ_JOBS:-$(nproc)}"
extra=()
[ "${TZ_USE_LUAJIT:-OFF}" = "ON" ] && extra+=(-DTZ_USE_LUAJIT=ON)
case "$flavour" in
  ci)      args=(-DCMAKE_BUILD_TYPE=Debug -DTZ_SANITIZE=ON -DTZ_BUILD_TESTS=ON) ;;
  release) args=(-DCMAKE_BUILD_TYPE=Release -DTZ_BUILD_TESTS=OFF) ;;
  bench)   args=(-DCMAKE_BUILD_TYPE=Release -DTZ_BUILD_TESTS=OFF -DTZ_BUILD_BENCH=ON) ;;
  *) echo "build.sh: unknown flavour $flavour" >&2; exit 2 ;;
esac
cmake -S . -B "build/$flavour" -G Ninja "${args[@]}" "${extra[@]}" >/dev/null
cmake --build "build/$flavour" -j "$jobs"
