#!/bin/sh
# The plain mode's exit status and last line, on content built by the content tool and read
# through file:// addresses (no server needed):
#   exit_status.sh PLAYER CONTENT_TOOL CONTENT_SOURCE
# A run that reaches the Lua start ends with status 0; one that does not ends with status 1 and a
# last line that says why; the last line counts the uncaught Lua errors.
player=$1 tool=$2 source=$3
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
failed=0

# Builds a copy of the sample source (changed by $2, a shell command run in the copy) into
# $work/$1, then points its addresses at the built server folder.
build() {
  mkdir -p "$work/src-$1" && cp -R "$source/." "$work/src-$1/" || exit 1
  (cd "$work/src-$1" && eval "$2") || exit 1
  "$tool" build "$work/src-$1" "$work/$1" --url http://127.0.0.1:9/ --ship none >"$work/$1.build" 2>&1 ||
    { cat "$work/$1.build"; exit 1; }
  for f in "$work/$1/builtin/BuildServerSettings.json" "$work/$1"/server/*/*.xml; do
    sed -i "s|http://127.0.0.1:9/|file://$work/$1/server/|g" "$f"
  done
}

# Runs the player on a build (after $3, a shell command run in its server folder) and checks the
# status and the last line.
check() {
  name=$1 expected=$2 change=$3 pattern=$4
  (cd "$work/$name/server" && eval "$change") || exit 1
  # Paced: the hot update steps with the physics steps, which unpaced frames hardly make.
  "$player" --frames 60 --data "$work/$name.data" --cache "$work/$name.cache" \
    --resources "$work/$name/builtin" --packaged "$work/$name/packaged" >"$work/$name.log" 2>&1
  status=$?
  last=$(tail -n 1 "$work/$name.log")
  if [ "$status" -ne "$expected" ] || ! printf '%s\n' "$last" | grep -Eq -- "$pattern"; then
    cat "$work/$name.log"
    echo "exit_status: $name: status $status (expected $expected), last line: $last" >&2
    failed=1
  fi
}

build good ":"
check good 0 ":" "^dravik: the run ended with 0 uncaught Lua errors$"

build noxml ":"
check noxml 1 "rm */*.xml" "^dravik: the run ended before the Lua start was reached: 请求 configURL=>失败 .*; 0 uncaught Lua errors$"

build nofile ":"
check nofile 1 "rm */Android/lua/lua.lo" "^dravik: the run ended before the Lua start was reached: .*lua\.lo"

build noentry "rm lua/GameStart.lua"
check noentry 1 ":" "^dravik: the run ended before the Lua start was reached: .*cannot open GameStart.lua; 0 uncaught Lua errors$"

raise_in_update() {
  sed -i 's/^  GameStart.updates = GameStart.updates + 1$/&\n  if GameStart.updates == 3 then error("boom") end/' lua/GameStart.lua
  grep -q 'error("boom")' lua/GameStart.lua
}
build luaerror raise_in_update
check luaerror 0 ":" "^dravik: the run ended with 1 uncaught Lua error$"

exit $failed
