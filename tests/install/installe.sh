#!/usr/bin/env bash
# Installs the built program into a temporary prefix, as `cmake --install` would on a
# user's machine, or (mode "paquet") makes the Debian package with `cpack -G DEB`, checks
# its name, its computed dependencies and (when lintian is there) that lintian finds no
# error, and unpacks it with `dpkg-deb -x`; then checks what a user gets:
#  - the program, its desktop entry, AppStream metainfo, icons, manual page, copyright
#    and changelog in their standard places, each PNG icon of its folder's size;
#  - the desktop entry and metainfo valid (desktop-file-validate, appstreamcli: each
#    check is skipped with a message when its tool is missing);
#  - the installed program starting from the prefix (offscreen) and making its
#    per-user data folder, nothing beside its executable;
#  - the windows started from the prefix as the installed program starts them saving
#    the first reading, the new data file and the settings into the per-user folder
#    (the test Installation.* of test_install, given the prefix).
# Usage: installe.sh BUILD_DIR TEST_INSTALL_BINARY [prefixe|paquet VERSION]
set -euo pipefail
build=$1
test_install=$2
mode=${3:-prefixe}
version=${4:-}

tmp=$(mktemp -d)
programme=
finir() {
  if [ -n "$programme" ] && kill -0 "$programme" 2>/dev/null; then
    kill "$programme" 2>/dev/null || true
    wait "$programme" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap finir EXIT

echec() {
  echo "ÉCHEC : $*" >&2
  exit 1
}

if [ "$mode" = paquet ]; then
  (cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/cpack") >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log" >&2; echec "cpack -G DEB"; }
  paquet=$tmp/cpack/sydicardo_${version}_amd64.deb
  [ -s "$paquet" ] || { ls "$tmp/cpack" >&2; echec "paquet sydicardo_${version}_amd64.deb absent"; }
  [ "$(dpkg-deb -f "$paquet" Package)" = sydicardo ] || echec "nom du paquet"
  [ "$(dpkg-deb -f "$paquet" Version)" = "$version" ] || echec "version du paquet : $(dpkg-deb -f "$paquet" Version)"
  dependances=$(dpkg-deb -f "$paquet" Depends)
  for bibliotheque in libqt6widgets6 libqt6gui6 libqt6core6 libsimpleini1 libc6 fonts-crosextra-caladea; do
    [[ " ${dependances//,/ } " == *" $bibliotheque "* ]] || echec "dépendance $bibliotheque absente de « $dependances »"
  done
  echo "paquet $(basename "$paquet"), dépendances : $dependances"
  if command -v lintian >/dev/null; then
    lintian --fail-on error --tag-display-limit 0 "$paquet" || echec "lintian trouve des erreurs"
    echo "lintian : aucune erreur"
  else
    echo "lintian absent (paquet lintian) : paquet non vérifié"
  fi
  dpkg-deb -x "$paquet" "$tmp/racine" || echec "dpkg-deb -x"
  [ "$(ls -A "$tmp/racine")" = usr ] || echec "le paquet installe hors de /usr : $(ls -A "$tmp/racine")"
  prefixe=$tmp/racine/usr
else
  prefixe=$tmp/prefixe
  cmake --install "$build" --prefix "$prefixe" >"$tmp/install.log" || { cat "$tmp/install.log" >&2; echec "cmake --install"; }
fi

share=$prefixe/share
[ -x "$prefixe/bin/sydicardo" ] || echec "bin/sydicardo absent ou non exécutable"
for f in applications/org.sydicardo.SyDiCardo.desktop metainfo/org.sydicardo.SyDiCardo.metainfo.xml \
         icons/hicolor/scalable/apps/sydicardo.svg sydicardo/README.md doc/sydicardo/copyright \
         doc/sydicardo/changelog.gz man/man1/sydicardo.1.gz; do
  [ -s "$share/$f" ] || echec "share/$f absent"
done
# Width and height of a PNG, from its IHDR chunk.
taille_png() {
  local l h
  l=$(od -An -tu1 -j16 -N4 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4}')
  h=$(od -An -tu1 -j20 -N4 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4}')
  echo "${l}x${h}"
}
for t in 16 32 48 64 128 256; do
  png=$share/icons/hicolor/${t}x${t}/apps/sydicardo.png
  [ -s "$png" ] || echec "icône ${t}x${t} absente"
  [ "$(taille_png "$png")" = "${t}x${t}" ] || echec "icône ${t}x${t} de taille $(taille_png "$png")"
done
grep -q '^Exec=sydicardo$' "$share/applications/org.sydicardo.SyDiCardo.desktop" || echec "Exec de l'entrée de bureau"
grep -q '^Icon=sydicardo$' "$share/applications/org.sydicardo.SyDiCardo.desktop" || echec "Icon de l'entrée de bureau"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$share/applications/org.sydicardo.SyDiCardo.desktop" || echec "desktop-file-validate"
  echo "entrée de bureau valide"
else
  echo "desktop-file-validate absent (paquet desktop-file-utils) : entrée de bureau non validée"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$share/metainfo/org.sydicardo.SyDiCardo.metainfo.xml" ||
    echec "appstreamcli validate"
else
  echo "appstreamcli absent (paquet appstream) : métadonnées AppStream non validées"
fi

# A user of its own, in temporary folders.
export HOME=$tmp/home XDG_DATA_HOME=$tmp/home/.local/share XDG_CONFIG_HOME=$tmp/home/.config
export XDG_RUNTIME_DIR=$tmp/run QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
utilisateur=$XDG_DATA_HOME/SyDiCardo/SyDiCardo

# The installed program itself: with no data file it waits on its first question,
# having made its per-user folder. It is stopped there.
"$prefixe/bin/sydicardo" >"$tmp/programme.log" 2>&1 &
programme=$!
for _ in $(seq 1 300); do
  [ -d "$utilisateur" ] && break
  kill -0 "$programme" 2>/dev/null || { cat "$tmp/programme.log" >&2; echec "le programme installé s'est arrêté"; }
  sleep 0.1
done
[ -d "$utilisateur" ] || echec "dossier utilisateur $utilisateur non créé"
kill -0 "$programme" 2>/dev/null || { cat "$tmp/programme.log" >&2; echec "le programme installé s'est arrêté"; }
kill "$programme"
wait "$programme" 2>/dev/null || true
programme=
[ "$(ls -A "$prefixe/bin")" = "sydicardo" ] || echec "fichiers écrits à côté du programme : $(ls -A "$prefixe/bin")"
echo "programme installé démarré depuis $prefixe, dossier utilisateur créé"

# The first reading saved, the settings written, all in the per-user folder.
rm -rf "$utilisateur"
SYDICARDO_PREFIXE=$prefixe "$test_install" --gtest_filter='Installation.*' --gtest_brief=1
