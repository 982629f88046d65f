#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over the project's own
# sources (src/, with the compile commands of a built build folder) and fails
# on any finding, naming file and line. Left out: generated sources, and the
# Lua binding files (those whose compile reaches brevin/core/binder/Function.h,
# by the build's dependency files): the binder's templates need a newer clang
# than the packaged clang-tidy parses.
#
#   tools/check-tidy.sh [build folder]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [[ ! -f $build/compile_commands.json ]]; then
  echo "check-tidy: no $build/compile_commands.json (configure and build first)"
  exit 1
fi
declare -A binding=()
while IFS= read -r dep; do
  # The source is the second line's first path, relative to the build's folder of its target.
  src=$(sed -n '2{s/^ *//;s/ .*//;s#^\(\.\./\)*##;p;q}' "$dep")
  [[ -n $src ]] && binding[$src]=1
done < <(grep -rl --include='*.o.d' 'binder/Function\.h' "$build/src" 2>/dev/null || true)
files=()
while IFS= read -r f; do
  [[ -n ${binding[$f]+x} ]] || files+=("$f")
done < <(git ls-files -- 'src/*.cpp' ':!:*/generated/*')
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
printf '%s\n' "${files[@]}" |
  xargs -n 4 -P "${TIDY_JOBS:-$(nproc)}" clang-tidy -p "$build" --quiet >"$log" 2>/dev/null || status=1
if ((status != 0)); then
  grep -E '(warning|error):' "$log" | sort -u
  echo "check-tidy: findings above"
  exit 1
fi
echo "check-tidy: ${#files[@]} files clean (${#binding[@]} binding files left out)"
