#!/bin/sh
# Runs a command line tool and checks its exit status and output.
#   run_cli.sh PROGRAM EXPECTED_STATUS PATTERN [ARGUMENTS...]
# PATTERN is an extended regular expression that some line of the combined
# standard output and error must match.
program=$1 expected=$2 pattern=$3
shift 3
out=$(mktemp) || exit 1
trap 'rm -f "$out"' EXIT
"$program" "$@" >"$out" 2>&1
status=$?
cat "$out"
if [ "$status" -ne "$expected" ]; then
  echo "run_cli: exit status $status, expected $expected" >&2
  exit 1
fi
if ! grep -Eq -- "$pattern" "$out"; then
  echo "run_cli: no line matches: $pattern" >&2
  exit 1
fi
