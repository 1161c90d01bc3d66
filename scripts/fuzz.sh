#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz and runs each one for
# a bounded time:  scripts/fuzz.sh [seconds-per-target]   (default 60)
# A run starts from the committed corpus fuzz/corpus/<name>/ and the inputs of
# earlier runs in build-fuzz/corpus/<name>/; afterwards the committed corpus is
# replaced by a minimal merge of both. A crashing input is kept under
# build-fuzz/artifacts/<name>/ and makes the command fail.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
targets=(text_to_number general_number_text sub_text form_actions setup_file)

scripts/deps.sh build test
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELRA_FUZZ=ON >/dev/null
cmake --build build-fuzz --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

summary=()
failed=0
for name in "${targets[@]}"; do
  fuzzer=build-fuzz/fuzz/fuzz_$name
  committed=fuzz/corpus/$name
  work=build-fuzz/corpus/$name
  artifacts=build-fuzz/artifacts/$name
  log=build-fuzz/logs/$name.log
  mkdir -p "$committed" "$work" "$artifacts" "$(dirname "$log")"

  # New inputs go to the first directory, so the committed one stays as it
  # is until the merge below. 512 bytes hold some 250 user actions or a
  # numeral far beyond the double range, and keep the corpus small; a set-up
  # file with two set-ups, as written, takes some 1500.
  max_len=512
  [ "$name" = setup_file ] && max_len=2048
  result=ok
  if ! "$fuzzer" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$work" "$committed" >"$log" 2>&1; then
    result="FOUND (see $log, $artifacts)"
    failed=1
  fi
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)

  # Keep only the inputs that add coverage, in a fresh directory.
  merged=$(mktemp -d build-fuzz/merge.XXXXXX)
  "$fuzzer" -merge=1 "$merged" "$committed" "$work" >>"$log" 2>&1
  rm -rf "$committed"
  mv "$merged" "$committed"
  chmod 755 "$committed"

  summary+=("$(printf '%-22s %8s %12s %8s  %s' "$name" "$seconds" "${execs:-?}" \
    "$(find "$committed" -type f | wc -l)" "$result")")
done

printf '%-22s %8s %12s %8s  %s\n' target seconds execs corpus result
printf '%s\n' "${summary[@]}"
exit $failed
