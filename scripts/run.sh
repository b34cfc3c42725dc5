#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program from the build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" -DSYDICARDO_TESTS=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "SyDiCardo a besoin d'un écran graphique : aucun affichage (DISPLAY ou WAYLAND_DISPLAY) n'est disponible." >&2
  exit 1
fi
exec "${BUILD_DIR:-$root/build}/sydicardo"
