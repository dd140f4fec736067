#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
set -euo pipefail

PACKAGES=(
  cmake ninja-build pkg-config g++ git
  libgtest-dev libgmock-dev libbenchmark-dev
  liblua5.1-0-dev
  nlohmann-json3-dev libcurl4-openssl-dev libxxhash-dev
  # MD5 digests come from OpenSSL's EVP interface
  libssl-dev
  # the sample server and the tests serve the packed patch folder over HTTP
  libcpp-httplib-dev
  # scripts/fuzz.sh: the fuzz targets build with clang 14 and link its libFuzzer
  # and sanitizer runtimes
  clang-14 libclang-rt-14-dev
)
if [ "${TZ_USE_LUAJIT:-OFF}" = "ON" ]; then
  PACKAGES+=(libluajit2-5.1-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || { echo "deps: need root or sudo to install ${missing[*]}" >&2; exit 1; }
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
