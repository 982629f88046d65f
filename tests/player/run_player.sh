#!/bin/sh
# Runs the player and checks its exit status and output.
#   run_player.sh PLAYER EXPECTED_STATUS PATTERN [PLAYER ARGUMENTS...]
# PATTERN is an extended regular expression that some line of the combined
# standard output and error must match.
player=$1 expected=$2 pattern=$3
shift 3
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
"$player" --unpaced --data "$work/data" --cache "$work/cache" "$@" >"$work/out" 2>&1
status=$?
cat "$work/out"
if [ "$status" -ne "$expected" ]; then
  echo "run_player: exit status $status, expected $expected" >&2
  exit 1
fi
if ! grep -Eq -- "$pattern" "$work/out"; then
  echo "run_player: no line matches: $pattern" >&2
  exit 1
fi
