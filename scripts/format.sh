#!/usr/bin/env bash
# Formats every C++ source of the repository with clang-format and the repository's
# .clang-format. With --verifier, changes nothing and fails, naming each file that
# differs from its formatted self (run by scripts/test.sh).
# Usage: bash scripts/format.sh [--verifier]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
clang_format=${CLANG_FORMAT:-clang-format}
command -v "$clang_format" >/dev/null || { echo "format.sh : $clang_format absent (paquet clang-format)" >&2; exit 2; }

mapfile -t fichiers < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' | grep -v '^build[^/]*/')
if [ "${1:-}" = --verifier ]; then
  differents=()
  for f in "${fichiers[@]}"; do
    "$clang_format" --style=file "$f" | cmp -s - "$f" || differents+=("$f")
  done
  if [ ${#differents[@]} -ne 0 ]; then
    printf '%s\n' "${differents[@]}" >&2
    echo "format.sh : ${#differents[@]} fichier(s) à mettre en forme : bash scripts/format.sh" >&2
    exit 1
  fi
  echo "format : ${#fichiers[@]} fichiers conformes à .clang-format"
else
  "$clang_format" --style=file -i "${fichiers[@]}"
fi
