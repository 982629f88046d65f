#!/bin/sh
# The main road twice in a fresh folder: the first run downloads the content and starts GameStart
# out of the downloaded scripts with the update panel showing the download, the second downloads
# nothing and starts it again.
#   main_road.sh BUILD_DIR
build=$1
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
root=$(cd "$(dirname "$0")/../.." && pwd)
for run in first second; do
  DRAVIK_RUN_DIR="$work" "$root/tools/run-main-road.sh" "$build" --frames 90 >"$work/$run.log" 2>&1 || {
    cat "$work/$run.log"; echo "main_road: the $run run failed" >&2; exit 1; }
  cat "$work/$run.log"
  grep -q "GameStart: Start at frame" "$work/$run.log" || { echo "main_road: no GameStart in the $run run" >&2; exit 1; }
done
grep -q "Downloaded lua/lua.lo" "$work/first.log" || { echo "main_road: the first run downloaded no scripts" >&2; exit 1; }
if grep -q "Downloaded " "$work/second.log"; then echo "main_road: the second run downloaded again" >&2; exit 1; fi
grep -q "answered 2 requests" "$work/second.log" || { echo "main_road: the second run asked for more than the XML and the list" >&2; exit 1; }
grep -q "UpdatePanel: Downloading(" "$work/first.log" || { echo "main_road: the update panel showed no download line" >&2; exit 1; }
if grep -q "PanelManager:" "$work/first.log" "$work/second.log"; then echo "main_road: the UI root or update panel was not complete" >&2; exit 1; fi
