#!/bin/sh
# Runs the player with a script that sends itself a stop signal and checks the clean stop:
# exit status 0, the stop logged, and the preference stored before the signal saved.
#   run_signal.sh PLAYER SIGNAL_NUMBER LUA_DIR
player=$1 signal=$2 luadir=$3
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
DRAVIK_TEST_SIGNAL=$signal "$player" --unpaced --frames 0 --data "$work/data" --cache "$work/cache" \
  --lua-dir "$luadir" --main Main >"$work/out" 2>&1
status=$?
cat "$work/out"
if [ "$status" -ne 0 ]; then
  echo "run_signal: exit status $status, expected 0" >&2
  exit 1
fi
if ! grep -q "stopping on signal $signal" "$work/out"; then
  echo "run_signal: the stop was not logged" >&2
  exit 1
fi
if ! grep -rqs "saved before the stop" "$work/data"; then
  echo "run_signal: the preference was not saved" >&2
  exit 1
fi
