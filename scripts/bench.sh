#!/usr/bin/env bash
# Builds the benchmarks (Release), runs them all with repetitions (the machine is
# shared: medians, not single runs), prints the table of results and writes it into
# README.md between the markers "bench:debut" and "bench:fin". The table is made by
# the benchmark program itself; nobody types it.
# Usage: bash scripts/bench.sh [extra Google Benchmark flags]
#   REPETITIONS (default 5), MIN_TIME (seconds per repetition, default 0.2),
#   BUILD_DIR_BENCH (default build-bench/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
build=${BUILD_DIR_BENCH:-$root/build-bench}
repetitions=${REPETITIONS:-5}
min_time=${MIN_TIME:-0.2}

cmake -S "$root" --preset bench -B "$build" >/dev/null
cmake --build "$build" -j 2 --target sydicardo_bench

tableau=$(mktemp)
trap 'rm -f "$tableau" "$tableau.readme"' EXIT
charge=$(cut -d' ' -f1 /proc/loadavg)
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$build/bench/sydicardo_bench" \
  --benchmark_repetitions="$repetitions" --benchmark_min_time="$min_time" --benchmark_report_aggregates_only=true \
  --tableau="$tableau" "$@"
[ -s "$tableau" ] || { echo "Aucun tableau produit." >&2; exit 1; }
{
  echo "Measured by \`scripts/bench.sh\` on $(date +%Y-%m-%d): medians of $repetitions repetitions," \
    "Release build, offscreen, $(nproc) cores shared with other work (load average $charge at the start)." \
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
