#!/usr/bin/env bash
# Builds the fuzz targets with clang (ASan, UBSan, libFuzzer) in build/fuzz and runs each on its
# seed corpus for a while (FUZZ_SECONDS, default 30), all at once. Fails on any crash, leak or
# time-out of a target. Called by .ci/run after ./test.sh.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${FUZZ_SECONDS:-30}"
build=build/fuzz
start=$(date +%s)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DKG_FUZZ=ON -DKG_SANITIZE=ON -DKG_BUILD_TESTS=OFF -DKG_BUILD_BENCH=OFF \
  -DKG_BUILD_EXAMPLES=OFF >/dev/null
cmake --build "$build" --target $(cd tests/fuzz && for d in */; do [ -d "${d}corpus" ] && printf 'fuzz_%s ' "${d%/}"; done) -j "$(nproc)"

# Leaks inside the libraries the inputs reach (not the program's) are listed there.
export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan_suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

logs="$build/logs"
rm -rf "$logs" && mkdir -p "$logs"
pids=()
names=()
for dir in tests/fuzz/*/; do
  name=$(basename "$dir")
  [ -d "$dir/corpus" ] || continue
  work="$build/corpus/$name"
  rm -rf "$work" && mkdir -p "$work"
  # New inputs go to a scratch copy; the committed seed corpus stays as it is.
  "$build/tests/fuzz/fuzz_$name" "$work" "$dir/corpus" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=0 \
    -artifact_prefix="$logs/$name-" >"$logs/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz: ${names[$i]}: ok ($(grep -c . "$logs/${names[$i]}.log") log lines)"
  else
    echo "fuzz: ${names[$i]}: FAILED; last lines of $logs/${names[$i]}.log:"
    tail -n 30 "$logs/${names[$i]}.log"
    failed=1
  fi
done
rm -rf /tmp/kg_fuzz_store_*
echo "fuzz: $((${#names[@]} - failed)) targets done in $(($(date +%s) - start)) s"
exit "$failed"
