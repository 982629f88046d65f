#!/usr/bin/env bash
# Fails on any include that runs up or sideways between the areas: each area
# (a folder of src/, and the same folder of tests/) may include only the areas
# listed for it below. The build enforces the same through its include roots
# (cmake/DravikLayers.cmake); this names every offending file and line at once.
#
#   tools/check-includes.sh [repository folder]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# area: the areas its files may include (itself first).
declare -A MAY=(
  [engine]="engine"
  [brevin]="brevin engine"
  [framework]="framework brevin engine"
  [frame]="frame resources framework brevin engine"
  [resources]="resources frame framework brevin engine"
  [ui]="ui frame resources framework brevin engine"
  [services]="services frame resources framework brevin engine"
  [games]="games ui services frame resources framework brevin engine"
  [filler]="filler engine"
  [app]="app games ui services filler frame resources framework brevin engine"
  [player]="player app games ui services filler frame resources framework brevin engine"
  [content]="content app games ui services filler frame resources framework brevin engine"
)

status=0
for dir in src tests; do
  for path in "$dir"/*/; do
    area=$(basename "$path")
    [[ $dir == tests && ( $area == support || $area == lua ) ]] && continue  # fixtures for every layer
    if [[ -z ${MAY[$area]+x} ]]; then
      echo "${path%/}: an area with no entry in tools/check-includes.sh"
      status=1
      continue
    fi
    allowed=${MAY[$area]}
    [[ $dir == tests ]] && allowed="$allowed support"
    { grep -rnE --include='*.h' --include='*.cpp' --include='*.c' \
        '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' "$path" || true; } |
      awk -v area="$area" -v allowed=" $allowed " '
        {
          split($0, q, "\""); target = q[2]; first = target; sub(/\/.*/, "", first)
          if (index(allowed, " " first " ") == 0) {
            n = split($0, f, ":")
            printf "%s:%s: %s may not include \"%s\" (allowed:%s)\n", f[1], f[2], area, target, allowed
            bad = 1
          }
        }
        END { exit bad }' || status=1
  done
done
if [[ $status -eq 0 ]]; then echo "check-includes: every include follows the layers"; fi
exit $status
