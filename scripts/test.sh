#!/usr/bin/env bash
# Installs what is missing, checks that the folders include one way only (scripts/couches.sh)
# and that every source is formatted (scripts/format.sh --verifier), builds, and runs every
# test (widgets offscreen): first the normal build, then the whole suite again built with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, leaks looked for, with a short run of each libFuzzer
# target (label "fuzz") (skip that second run with SYDICARDO_SANS_SANITISEURS=1).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
# Folders including one way only, and every source formatted, before anything is built.
bash "$root/scripts/couches.sh"
bash "$root/scripts/format.sh" --verifier
export QT_QPA_PLATFORM=offscreen

build=${BUILD_DIR:-$root/build}
BUILD_DIR=$build bash "$root/scripts/build.sh" -DSYDICARDO_TESTS=ON "$@"
(cd "$build" && ctest --output-on-failure -j "$(nproc)" --timeout 600)

if [ -z "${SYDICARDO_SANS_SANITISEURS:-}" ]; then
  echo "== Suite sous AddressSanitizer et UndefinedBehaviorSanitizer (clang)"
  asan=${BUILD_DIR_ASAN:-$root/build-asan}
  PRESET=sanitizers BUILD_DIR=$asan bash "$root/scripts/build.sh" "$@"
  (cd "$asan" && ctest --output-on-failure -j "$(nproc)" --timeout 900)
fi
