#!/usr/bin/env bash
# Installs what is missing, builds the client and runs it on the sample content.
# Arguments are passed to the client (try --help); by default it runs 600 frames.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh release
if [ $# -eq 0 ]; then set -- --frames 600; fi
exec build/release/apps/tzclient/tzclient --data-dir build/release/tzdata "$@"
