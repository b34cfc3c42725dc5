#!/usr/bin/env bash
# Checks that the program's folders include one way only. Each folder is a layer: it
# may include its own headers and those of the layers it uses, and of the layers
# those use, all declared before it in the list below (the same list as the link
# lines of the folders' CMakeLists.txt). Every include going another way is printed
# and makes the check fail; so does a source folder the list does not know, a path
# climbing with "..", and Qt's widgets included by a core layer.
# Usage: bash scripts/couches.sh [source root]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

# The layers from the bottom up, "folder: the layers it uses".
couches=(
  "platform/core:"
  "platform: platform/core"
  "journal/core: platform/core"
  "clock/core: platform/core"
  "graphs/core: journal/core platform/core"
  "report/core: graphs/core journal/core platform/core"
  "importer/core: journal/core platform/core"
  "cuff/core: importer/core journal/core platform/core"
  "reminders/core: report/core graphs/core journal/core platform/core"
  "graphs: platform graphs/core journal/core"
  "products: platform journal/core"
  "help: platform journal/core"
  "report: platform report/core journal/core"
  "importer: platform importer/core journal/core"
  "cuff: platform importer cuff/core importer/core journal/core"
  "reminders: platform reminders/core"
  "app: graphs products help report report/core importer importer/core cuff reminders reminders/core clock/core platform journal/core"
)

declare -A permis=()
ordre=()
for c in "${couches[@]}"; do
  dossier=${c%%:*}
  permis[$dossier]="$dossier"
  for u in ${c#*:}; do
    [ -n "${permis[$u]+x}" ] || { echo "couches.sh : $dossier utilise $u, qui n'est pas déclaré avant lui" >&2; exit 2; }
    permis[$dossier]+=" ${permis[$u]}"
  done
  ordre+=("$dossier")
done

# The layer a path belongs to: "x/core" for x/core/..., else "x" for x/..., else nothing.
couche_de() {
  case $1 in
    */core/*) echo "${1%%/core/*}/core" ;;
    */*) echo "${1%%/*}" ;;
  esac
}

fautes=0
faute() {
  echo "$1" >&2
  fautes=$((fautes + 1))
}

# Every source file of the program (outside tests/, bench/, fuzz/, docs/, data/, scripts/).
while IFS= read -r fichier; do
  couche=$(couche_de "$fichier")
  couche=${couche:-(racine)}
  if [ -z "${permis[$couche]+x}" ]; then
    faute "$fichier : le dossier $couche n'est pas dans l'ordre des couches (scripts/couches.sh)"
    continue
  fi
  while IFS=: read -r ligne inclus; do
    case $inclus in
      *..*) faute "$fichier:$ligne : inclusion par un chemin relatif « $inclus »"; continue ;;
    esac
    cible=$(couche_de "$inclus")
    [ -n "$cible" ] || continue
    [ -n "${permis[$cible]+x}" ] || continue # not one of ours (a generated or outside header)
    case " ${permis[$couche]} " in
      *" $cible "*) ;;
      *) faute "$fichier:$ligne : $couche inclut $inclus ($cible n'est pas sous $couche)" ;;
    esac
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$fichier" | sed 's/^\([0-9]*\):[^"]*"\([^"]*\)".*/\1:\2/' || true)
  if [[ $couche == */core ]]; then
    while IFS=: read -r ligne _; do
      faute "$fichier:$ligne : $couche, sans fenêtres, inclut les widgets de Qt"
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*<\(QtWidgets\|QWidget\|QApplication\)' "$fichier" || true)
  fi
done < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' |
         grep -v '^\(tests\|bench\|fuzz\|docs\|data\|scripts\|build[^/]*\)/')

if [ "$fautes" -ne 0 ]; then
  echo "couches.sh : $fautes inclusion(s) hors de l'ordre des couches (du bas vers le haut : ${ordre[*]})" >&2
  exit 1
fi
echo "couches : ${#ordre[@]} dossiers, chacun n'inclut que lui-même et ce qui est sous lui"
