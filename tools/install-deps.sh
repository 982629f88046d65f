#!/usr/bin/env bash
# The one list of Debian packages the project needs. Idempotent: installs only
# what is missing, and runs apt-get update only when something is.
set -euo pipefail

PACKAGES=(
  g++ cmake make pkg-config
  libluajit-5.1-dev luajit
  lua-cjson lua-cjson-dev lua-socket lua-socket-dev lua-lpeg lua-lpeg-dev
  libcurl4-openssl-dev libcpp-httplib-dev libpugixml-dev libssl-dev openssl
  nlohmann-json3-dev libgmp-dev libpng-dev libjpeg62-turbo-dev zlib1g-dev libzip-dev
  libprotobuf-dev protobuf-compiler
  libgtest-dev libgmock-dev libbenchmark-dev
  nginx
  clang libclang-rt-14-dev clang-format clang-tidy
)

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
# Packaged servers (nginx) are installed, not started: the tests and `make run` start their own.
export RUNLEVEL=1
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
