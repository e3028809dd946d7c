#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 60).
# Seeds come from fuzz/corpus/<target>; what a run adds stays in fuzz/corpus-run/<target>
# (not committed); crashers land in fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_TARGET="${1:-60}"
BUILD_DIR="${FUZZ_BUILD_DIR:-build-fuzz}"

CXX=clang++ CC=clang cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFREMOA_FUZZ=ON -DFREMOA_BUILD_GUI=OFF -DFREMOA_BUILD_TESTS=OFF -DFREMOA_BUILD_BENCH=OFF >/dev/null
TARGETS=(fuzz_section_line fuzz_table_text fuzz_load_text fuzz_design_file fuzz_evaluator fuzz_design_calc_report)
cmake --build "$BUILD_DIR" -j "$(nproc)" --target "${TARGETS[@]}"

mkdir -p fuzz/artifacts
status=0
for target in "${TARGETS[@]}"; do
  run_corpus="fuzz/corpus-run/$target"
  mkdir -p "$run_corpus"
  dict=()
  [ -f "fuzz/dict/$target.dict" ] && dict=(-dict="fuzz/dict/$target.dict")
  echo "== $target (${SECONDS_PER_TARGET}s)"
  if ! "$BUILD_DIR/$target" "${dict[@]}" -max_total_time="$SECONDS_PER_TARGET" -timeout=60 \
      -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
      -artifact_prefix="fuzz/artifacts/$target-" "$run_corpus" "fuzz/corpus/$target" \
      > "fuzz/artifacts/$target.log" 2>&1; then
    echo "!! $target found a problem; see fuzz/artifacts/$target.log"
    tail -n 40 "fuzz/artifacts/$target.log"
    status=1
  else
    grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "fuzz/artifacts/$target.log" | tail -n 2 || true
  fi
done
exit $status
