#!/bin/sh
# The script mode reads the bundles of content built with --ship all from its packaged folder:
#   script_bundles.sh PLAYER CONTENT_TOOL CONTENT_SOURCE SCRIPTS
player=$1 tool=$2 source=$3 scripts=$4
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
"$tool" build "$source" "$work/out" --url http://127.0.0.1:9/ --ship all >"$work/build.log" 2>&1 ||
  { cat "$work/build.log"; exit 1; }
"$player" --unpaced --frames 300 --data "$work/data" --cache "$work/cache" --resources "$work/out/builtin" \
  --packaged "$work/out/packaged" --lua-dir "$scripts" --main Main >"$work/run.log" 2>&1
status=$?
cat "$work/run.log"
[ "$status" -eq 0 ] || { echo "script_bundles: exit status $status" >&2; exit 1; }
grep -q "bundles: loaded vekmenuPanel" "$work/run.log" || { echo "script_bundles: the template did not load" >&2; exit 1; }
