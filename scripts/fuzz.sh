#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each for a chosen time, two at a time, keeping what they find.
#
#   bash scripts/fuzz.sh [seconds per target, default 60] [target...]
#
# Targets: data (data file records), csv (CSV import), produits (products file),
# config (settings file), import (other devices' exports). Each starts from
# fuzz/seeds/<target>/ and the inputs it kept before, in fuzz/corpus-run/<target>/
# (not versioned); a crash or a broken promise
# leaves its input in fuzz/corpus-run/crash/ and makes the script fail. Turn such an
# input into a case of the ordinary tests before mending the reader.
# FUZZ_JOBS sets how many targets run at once (default 2); FUZZ_EXECUTIONS=N runs each
# target for N inputs instead of a time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
secondes=${1:-60}
shift || true
cibles=("$@")
if [ ${#cibles[@]} -eq 0 ]; then
  cibles=(data csv produits config import brassard)
fi

bash "$root/scripts/install-deps.sh"
build=${BUILD_DIR_FUZZ:-$root/build-fuzz}
cmake -S "$root" --preset fuzz -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${cibles[@]/#/fuzz_}"

travail=$root/fuzz/corpus-run
mkdir -p "$travail/crash"
lancer() {
  local cible=$1
  local dictionnaire=()
  [ -f "$root/fuzz/$cible.dict" ] && dictionnaire=("-dict=$root/fuzz/$cible.dict")
  local limite=(-max_total_time="$secondes")
  if [ -n "${FUZZ_EXECUTIONS:-}" ]; then limite=(-runs="$FUZZ_EXECUTIONS"); fi
  mkdir -p "$travail/$cible"
  "$build/fuzz/fuzz_$cible" "${limite[@]}" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$travail/crash/$cible-" "${dictionnaire[@]}" "$travail/$cible" "$root/fuzz/seeds/$cible" \
    >"$travail/$cible.log" 2>&1
}

mesure="$secondes s"
if [ -n "${FUZZ_EXECUTIONS:-}" ]; then mesure="$FUZZ_EXECUTIONS exécutions"; fi
echo "== ${#cibles[@]} cible(s), $mesure chacune, ${FUZZ_JOBS:-2} à la fois"
echec=0
declare -A noms=()
attendre_une() {
  local fini=""
  if ! wait -n -p fini; then
    echec=1
    echo "!! ${noms[$fini]} : voir $travail/${noms[$fini]}.log"
  fi
  unset "noms[$fini]"
}
for cible in "${cibles[@]}"; do
  while [ ${#noms[@]} -ge "${FUZZ_JOBS:-2}" ]; do attendre_une; done
  lancer "$cible" &
  noms[$!]=$cible
done
while [ ${#noms[@]} -gt 0 ]; do attendre_une; done

for cible in "${cibles[@]}"; do
  executions=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$travail/$cible.log" | grep -o '[0-9]*$' || echo "?")
  entrees=$(find "$travail/$cible" -type f | wc -l)
  echo "$cible : $executions exécutions, $entrees entrées gardées"
done
exit $echec
