#!/usr/bin/env bash
# Regenerates docs/rapport.png and docs/rapport-suite.png, the pictures of the two
# pages of the report for the doctor made from a journal of 300 readings (the test ApercuRapport writes the PDF and renders it
# with pdftoppm). Usage: bash docs/rapport.sh [build folder]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$racine/build}
cmake -S "$racine" -B "$build" -G Ninja -DSYDICARDO_TESTS=ON >/dev/null
cmake --build "$build" --target test_report
sortie=$(mktemp -d)
trap 'rm -rf "$sortie"' EXIT
SYDICARDO_CAPTURES="$sortie" QT_QPA_PLATFORM=offscreen "$build/tests/test_report" --gtest_filter='ApercuRapport.*'
if [ ! -f "$sortie/rapport.png" ]; then
  echo "Pas d'image du rapport : pdftoppm (paquet poppler-utils) est-il installé ?" >&2
  exit 1
fi
cp "$sortie/rapport.png" "$racine/docs/rapport.png"
cp "$sortie/rapport-suite.png" "$racine/docs/rapport-suite.png"
echo "docs/rapport.png docs/rapport-suite.png"
