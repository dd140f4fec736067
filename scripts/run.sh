#!/usr/bin/env bash
# Installs what is missing, builds the client and runs it on the sample content,
# with the loopback sample server as its peer (127.0.0.1:7101 for login).
# Arguments are passed to the client (try --help); by default it runs 600 frames.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh release
if [ $# -eq 0 ]; then set -- --frames 600; fi

build/release/tools/sampleserver/sampleserver --login-port 7101 </dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT

build/release/apps/tzclient/tzclient --data-dir build/release/tzdata "$@"
