#!/usr/bin/env bash
# Makes the README's pictures again: the main window and both graph windows of the
# program started offscreen on a lifelike journal (the test CapturesReadme in
# tests/captures), saved as docs/fenetre-principale.png, docs/graphe1.png and
# docs/graphe3.png, and the preview of an import from another device (the test
# CapturesReadme in tests/importer) as docs/import-apercu.png, and the Bluetooth
# window reading a simulated cuff (tests/cuff) as docs/brassard.png; the week of
# measurements (tests/protocol), under Xvfb, as docs/protocole.png.
# Usage: bash scripts/captures.sh [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${BUILD_DIR:-$root/build}}
bash "$root/scripts/install-deps.sh"
cmake -S "$root" --preset tests -B "$build" >/dev/null
cmake --build "$build" --target test_captures test_importer test_bluetooth test_protocol
for area in captures importer bluetooth; do
  SYDICARDO_CAPTURES="$root/docs" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
    "$build/tests/test_$area" --gtest_filter='CapturesReadme.*' --gtest_brief=1
done
SYDICARDO_CAPTURES="$root/docs" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tests/test_protocol" --gtest_filter='TWdProtocole.Shows*' --gtest_brief=1
ls "$root"/docs/fenetre-principale.png "$root"/docs/graphe1.png "$root"/docs/graphe3.png "$root"/docs/import-apercu.png "$root"/docs/brassard.png "$root"/docs/protocole.png
