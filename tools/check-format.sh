#!/usr/bin/env bash
# Fails when a tracked C++ source differs from the repository's .clang-format
# style, naming each such file and line (clang-format --dry-run -Werror).
# Generated sources (a generated/ folder, compared byte for byte with their
# generator's output) are left as their generator writes them.
#
#   tools/check-format.sh [repository folder]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
mapfile -d '' files < <(git ls-files -z -- '*.h' '*.cpp' '*.c' ':!:*/generated/*')
if ((${#files[@]} == 0)); then
  echo "check-format: no sources"
  exit 0
fi
printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run -Werror
echo "check-format: ${#files[@]} files follow .clang-format"
