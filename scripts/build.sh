#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR) with a preset of CMakePresets.json
# ($PRESET, default "tests"), passing extra arguments to CMake; BUILD_TYPE overrides the
# preset's build type.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
type=()
[ -n "${BUILD_TYPE:-}" ] && type=(-DCMAKE_BUILD_TYPE="$BUILD_TYPE")
cmake -S "$root" --preset "${PRESET:-tests}" -B "$build" "${type[@]}" "$@"
cmake --build "$build" -j "$(nproc)"
