#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the program need, when missing.
set -euo pipefail

packages=(qt6-base-dev libxcb1-dev qt6-translations-l10n fonts-crosextra-caladea libsimpleini-dev libicu-dev pkg-config
          libgtest-dev libbenchmark-dev cmake ninja-build g++ clang libclang-rt-14-dev poppler-utils
          desktop-file-utils appstream clang-format dpkg-dev file lintian
          xvfb xdotool x11-utils imagemagick python3-xlib openbox faketime syncthing
          qt6-connectivity-dev python3-dbusmock dbus dbus-daemon)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installation des paquets manquants : ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
