#!/usr/bin/env bash
# Builds the benchmarks (Release), runs them all with repetitions (the machine is
# shared: medians, not single runs), prints the table of results and writes it into
# README.md between the markers "bench:debut" and "bench:fin". The table is made by
# the benchmark program itself; nobody types it.
# The benchmarks run offscreen; the report for the doctor from the menu runs a second
# time, beside its baseline, on a real X server (Xvfb), its lines added to the table
# with "(Xvfb)" after their label.
# Usage: bash scripts/bench.sh [extra Google Benchmark flags, given to both runs; the
#   second keeps its own filter]
#   REPETITIONS (default 5), MIN_TIME (seconds per repetition, default 0.2),
#   BUILD_DIR_BENCH (default build-bench/),
#   FILTRE_XVFB (the benchmarks run under Xvfb, a Google Benchmark filter; default the
#   report from the menu and its baseline; empty: no run under Xvfb)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
build=${BUILD_DIR_BENCH:-$root/build-bench}
repetitions=${REPETITIONS:-5}
min_time=${MIN_TIME:-0.2}
filtre_xvfb=${FILTRE_XVFB-^(Action_Rapport|Action_RapportComplet4000|Base_PdfNu)\$}

cmake -S "$root" --preset bench -B "$build" >/dev/null
cmake --build "$build" -j 2 --target sydicardo_bench

tableau=$(mktemp)
trap 'rm -f "$tableau" "$tableau.readme"' EXIT
charge=$(cut -d' ' -f1 /proc/loadavg)
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$build/bench/sydicardo_bench" \
  --benchmark_repetitions="$repetitions" --benchmark_min_time="$min_time" --benchmark_report_aggregates_only=true \
  --tableau="$tableau" "$@"
[ -s "$tableau" ] || { echo "Aucun tableau produit." >&2; exit 1; }
ecrans=offscreen
if [ -n "$filtre_xvfb" ]; then
  # xvfb-run finds a free display and stops the server it started, and only that one.
  # Every dialog of these benchmarks is the bench's double: nothing waits for a person.
  QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/sydicardo_bench" \
    --benchmark_repetitions="$repetitions" --benchmark_min_time="$min_time" --benchmark_report_aggregates_only=true \
    "$@" --benchmark_filter="$filtre_xvfb" --ecran=Xvfb --tableau-suite="$tableau"
  ecrans="offscreen (the lines marked (Xvfb): on a real X server, Xvfb, in a second run)"
fi
{
  echo "Measured by \`scripts/bench.sh\` on $(date +%Y-%m-%d): medians of $repetitions repetitions," \
    "Release build, $ecrans, $(nproc) cores shared with other work (load average $charge at the start)." \
    "Time is wall-clock time, what the user waits for (the disk and the machine's other work included);" \
    "CPU is the program's own CPU time for the same; ratios and targets are on wall-clock time."
  echo
  cat "$tableau"
} >"$tableau.readme"

readme=$root/README.md
grep -q '^<!-- bench:debut -->$' "$readme" && grep -q '^<!-- bench:fin -->$' "$readme" ||
  { echo "README.md n'a pas les marqueurs <!-- bench:debut --> et <!-- bench:fin -->." >&2; exit 1; }
awk -v tableau="$tableau.readme" '
  /^<!-- bench:debut -->$/ { print; while ((getline ligne < tableau) > 0) print ligne; dedans = 1; next }
  /^<!-- bench:fin -->$/ { dedans = 0 }
  !dedans { print }
' "$readme" >"$readme.nouveau"
mv "$readme.nouveau" "$readme"
echo
cat "$tableau.readme"
