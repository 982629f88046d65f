#!/bin/sh
# The lucky-games demo in the script mode: the content tool builds the sample
# content, then the player runs content/lua/LuckyDemo.lua over it, which plays
# the jump panel and each reward game to their end with every call logged.
#   lucky_demo.sh CONTENT_TOOL PLAYER
tool=$1 player=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
"$tool" build "$root/content" "$work/out" --url http://127.0.0.1:8080/ >"$work/build.log" 2>&1 || {
  cat "$work/build.log"; echo "lucky_demo: the content did not build" >&2; exit 1; }
sh "$root/tests/player/run_player.sh" "$player" 0 "lucky demo: [0-9]+ jumps, played wheel slots scratch" \
  --frames 5000000 --packaged "$work/out/packaged" --resources "$work/out/builtin" \
  --lua-dir "$root/content/lua" --main LuckyDemo >"$work/run.log" 2>&1
status=$?
cat "$work/run.log"
[ $status -eq 0 ] || exit 1
for call in "AFEvent(lucky_wheel_use" "AFEvent(lucky_slots_use" "AFEvent(lucky_scratch_use" "PlaySound(slots_spin, true)" \
            "StopSound(wheel_spin)" "ClosePanel()"; do
  grep -qF "VekMenuCtrl.$call" "$work/run.log" || { echo "lucky_demo: no call $call" >&2; exit 1; }
done
