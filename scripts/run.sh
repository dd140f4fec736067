#!/usr/bin/env bash
# Installs what is missing, builds the client and runs it on the sample content,
# with the loopback sample server as its peer on 127.0.0.1:7101 for login,
# serving the packed sample patch folder over HTTP on 127.0.0.1:7180 as the
# client's bundle server, with the redirect file and the setup file that name
# these servers. The client starts up from its built-in resources
# (content/sample/resources), reads the redirect and setup files, patches its
# bundle cache from the server and loads the scripts from the "luasrc" bundle.
# On a first run it plays the opening battle (the scene "FakeBattle", a battle
# on the client alone that plays itself) and then loads "Login". It plays the
# sample's main road from content/sample/input/main-road.txt: it logs in,
# chooses a world server and, on a first run, names, dresses and creates a
# character; then the main scene and the hub and, on a first run, from the hub
# the world map, a stage of the forest, its field and a battle there, the stage's
# result and the way home to the hub. On a first run the guided tutorial's
# lessons play on the way (the opening battle's, the hub's screen lesson, the
# hero mission, the formation and the first map), and the road taps and slides
# through them; where no lesson runs their lines are passed over. The server
# keeps the
# characters made in build/release/sampleserver/characters.json and the client
# its preferences in build/release/tzdata, so a second run logs straight in.
# The server takes a player's chat line "/war next" as its control command
# of that name (every guild war one phase on). When the server cannot listen (a port is taken, say) it stops with the
# server's error instead of running the client alone.
# Arguments are passed to the client (try --help); by default it runs 5400
# frames (180 s) and plays the main road (unless --input is given). Given any
# arguments it passes no frame count of its own: with --input and no --frames
# the run ends after the input's last line (the tour, after a first run:
# scripts/run.sh --input content/sample/input/tour.txt). It prints
# one line for each scene, screen, window and server event as it happens; its
# last line says how many frames ran, the scene it reached, whether the opening
# battle was played, whether it logged in, whether it made a character, whether
# the hub is open, which map stage it played and how its battle ended, which
# tutorials ran, how many server events it received and how many asset loads
# failed. Its exit status is the script's.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build_log=$(mktemp)
if ! scripts/build.sh release >"$build_log" 2>&1; then
  cat "$build_log" >&2
  rm -f "$build_log"
  echo "run.sh: the build failed" >&2
  exit 1
fi
rm -f "$build_log"
if [ $# -eq 0 ]; then set -- --frames 5400; fi
case " $* " in
  *" --input "*) ;;
  *) set -- "$@" --input content/sample/input/main-road.txt ;;
esac
mkdir -p build/release/sampleserver

ports=$(mktemp)
server=""
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -f "$ports"
}
trap cleanup EXIT
# The server and the filter ignore Ctrl-C: it is the client's to handle, and
# its last lines must still get through.
( trap '' INT; exec build/release/tools/sampleserver/sampleserver --login-port 7101 --port-file "$ports" \
    --patch-dir build/release/content/sample/patch --http-port 7180 \
    --character-file build/release/sampleserver/characters.json --chat-commands </dev/null >/dev/null ) &
server=$!
for _ in $(seq 1 100); do
  [ -s "$ports" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    wait "$server" 2>/dev/null || true
    server=""
    echo "run.sh: the sample server did not start (its error is above); the client was not run" >&2
    exit 1
  fi
  sleep 0.05
done
if [ ! -s "$ports" ]; then
  echo "run.sh: the sample server did not report its ports; the client was not run" >&2
  exit 1
fi
login_port=$(sed -n 's/^login //p' "$ports")
world_port=$(sed -n 's/^world //p' "$ports")
http_port=$(sed -n 's/^http //p' "$ports")
echo "sample server: login 127.0.0.1:$login_port, world 127.0.0.1:$world_port, bundles http://127.0.0.1:$http_port/"

# Rich-text colour tags mean nothing on a terminal: they are taken out.
build/release/apps/tzclient/tzclient --data-dir build/release/tzdata --resources content/sample/resources \
    --bundle-url "http://127.0.0.1:$http_port/" --redirect-url "http://127.0.0.1:$http_port/patch/zn_hk.txt" "$@" 2>&1 |
  ( trap '' INT; exec sed -u -E 's#</?color[^>]*>##g' )
