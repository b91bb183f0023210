#!/usr/bin/env bash
# Checks that the C++ files a change touches follow .clang-format.
#   scripts/check-format.sh [BASE]   files changed since BASE (default HEAD), staged or not, and new ones
#   scripts/check-format.sh --fix [BASE]   formats those files in place instead
# Exits 1 and lists the files that differ. Needs clang-format (Debian's clang-format-14).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
fix=false
if [ "${1:-}" = --fix ]; then fix=true; shift; fi
base=${1:-HEAD}
format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$format" ]; then echo "check-format: clang-format is not installed (apt install clang-format-14)" >&2; exit 2; fi

mapfile -t files < <({ git diff --name-only --diff-filter=ACMR "$base" -- '*.cpp' '*.h'
                      git ls-files --others --exclude-standard -- '*.cpp' '*.h'; } | sort -u)
if [ "${#files[@]}" -eq 0 ]; then echo "check-format: no C++ file changed since $base"; exit 0; fi
if $fix; then
  "$format" -i "${files[@]}"
  echo "check-format: formatted ${#files[@]} files"
  exit 0
fi
bad=()
for f in "${files[@]}"; do
  if ! "$format" "$f" | cmp -s - "$f"; then bad+=("$f"); fi
done
if [ "${#bad[@]}" -gt 0 ]; then
  printf 'check-format: not formatted: %s\n' "${bad[@]}" >&2
  echo "check-format: run scripts/check-format.sh --fix $base" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files follow .clang-format"
