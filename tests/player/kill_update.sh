#!/bin/sh
# The hot update stopped dead (SIGKILL) at several points of a slow download, then one more run:
# the next start installs every listed file byte for byte as served, leaves no half-written file
# and starts GameStart.
#   kill_update.sh BUILD_DIR
build=$1
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
root=$(cd "$(dirname "$0")/../.." && pwd)
src="$work/src"
cp -r "$root/content" "$src"
# Four bundles of 1.5 MB each: at 1 MB/s a download lasts long enough to be cut.
for i in 1 2 3 4; do
  mkdir -p "$src/bundles/big/blob$i"
  head -c 1500000 /dev/urandom > "$src/bundles/big/blob$i/data$i.txt"
done
export DRAVIK_RUN_DIR="$work/run" DRAVIK_CONTENT_SRC="$src"
data="$work/run/data/dravikgame_2"
served="$work/run/content/server/DravikGame/Android"

for delay in 0.2 0.8 1.5 2.5; do
  DRAVIK_LIMIT_RATE=1m "$root/tools/run-main-road.sh" "$build" --frames 100000 >"$work/killed.log" 2>&1 &
  script=$!
  # The player runs once the content server is up; wait (bounded) for the update to begin.
  player=""
  for _ in $(seq 1 300); do
    player=$(pgrep -P "$script" -x dravik || true)
    [ -n "$player" ] && grep -q "开始下载大厅" "$work/killed.log" && break
    sleep 0.05
  done
  [ -n "$player" ] || { cat "$work/killed.log"; echo "kill_update: the player never started" >&2; kill "$script"; exit 1; }
  sleep "$delay"
  kill -9 "$player" 2>/dev/null
  wait "$script"
  echo "kill_update: killed after ${delay}s, $(grep -c '^\[I\] Downloaded ' "$work/killed.log") files were in"
done

"$root/tools/run-main-road.sh" "$build" --frames 120 >"$work/last.log" 2>&1 || {
  cat "$work/last.log"; echo "kill_update: the run after the kills failed" >&2; exit 1; }
grep -q "GameStart: Start at frame" "$work/last.log" || { cat "$work/last.log"; echo "kill_update: no GameStart" >&2; exit 1; }
status=0
while IFS='|' read -r path md5 size; do
  [ -n "$path" ] || continue
  cmp -s "$served/$path" "$data/$path" || { echo "kill_update: $path differs from the served file" >&2; status=1; }
done < "$served/files.txt"
cmp -s "$served/files.txt" "$data/files.txt" || { echo "kill_update: the saved list differs" >&2; status=1; }
leftovers=$(find "$data" -name '*.tmp*' | head -5)
[ -z "$leftovers" ] || { echo "kill_update: half-written files stayed: $leftovers" >&2; status=1; }
[ "$status" -eq 0 ] && echo "kill_update: every listed file is installed byte-exact"
exit $status
