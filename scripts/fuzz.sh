#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz and runs each one for
# a bounded CPU time, as many side by side as the machine has cores:
#
#   scripts/fuzz.sh [cpu-seconds-per-target] [target...]   (default 60, every target)
#
# The time is CPU time, not time on the clock: a fuzzer that shares the
# machine with other work runs longer and still gets its full time.
#
# The targets are those of the list in fuzz/CMakeLists.txt (the build writes
# it to build-fuzz/fuzz/targets.txt), so a new target is run without a change
# here; naming some runs only those. A run starts from the committed corpus fuzz/corpus/<name>/ and the
# inputs of earlier runs in build-fuzz/corpus/<name>/; afterwards the committed
# corpus is replaced by a minimal merge of both. A crashing input is kept
# under build-fuzz/artifacts/<name>/ and makes the command fail. Per target it
# prints the inputs executed, the CPU time the fuzzer used, the coverage
# (libFuzzer's cov: edges and ft: features at the end of the run) and the
# corpus size after the merge.
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: $0 [cpu-seconds-per-target] [target...]"
seconds=${1:-60}
[[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "$usage" >&2; exit 2; }
shift $(($# > 0 ? 1 : 0))

scripts/deps.sh build test
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELRA_FUZZ=ON >/dev/null
mapfile -t targets <build-fuzz/fuzz/targets.txt
if (($# > 0)); then
  for name in "$@"; do
    [[ " ${targets[*]} " == *" $name "* ]] || { echo "no fuzz target '$name' (targets: ${targets[*]})" >&2; exit 2; }
  done
  # Two fuzzers of one target would share its corpus folders.
  [[ $(printf '%s\n' "$@" | sort | uniq -d) == "" ]] || { echo "a target is named twice" >&2; exit 2; }
  targets=("$@")
fi
cmake --build build-fuzz --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# One target: fuzz, then merge into the committed corpus. Its result goes to
# build-fuzz/logs/<name>.result for the summary.
fuzz_one() {
  local name=$1
  local fuzzer=build-fuzz/fuzz/fuzz_$name committed=fuzz/corpus/$name work=build-fuzz/corpus/$name
  local artifacts=build-fuzz/artifacts/$name log=build-fuzz/logs/$name.log
  local result=ok execs cpu coverage merged
  mkdir -p "$committed" "$work" "$artifacts"

  # New inputs go to the first directory, so the committed one stays as it
  # is until the merge below. 512 bytes hold some 250 user actions or a
  # numeral far beyond the double range, and keep the corpus small; a set-up
  # file with two set-ups, as written, takes some 1500, and every key of the
  # gear window's settings with its catalogue choices some 800.
  max_len=512
  [ "$name" = setup_file ] && max_len=2048
  [ "$name" = settings ] && max_len=2048
  "$fuzzer" -max_len="$max_len" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$work" "$committed" >"$log" 2>&1 &
  local pid=$! budget=$((seconds * $(getconf CLK_TCK))) interrupted=false status=0
  # libFuzzer's own limit counts time on the clock; its user and system
  # ticks (fields 14 and 15 of its stat) count what it really ran. It ends
  # by itself only on a finding; the interrupt ends it with its final
  # statistics and exit status 72. A fuzzer that has ended (state Z) is
  # waited for at once.
  local stat
  while read -r -a stat <"/proc/$pid/stat" 2>/dev/null && [[ ${stat[2]} != Z ]]; do
    if ((stat[13] + stat[14] >= budget)); then
      kill -INT "$pid" && interrupted=true
      break
    fi
    sleep 1
  done
  wait "$pid" || status=$?
  if ! $interrupted || ((status != 0 && status != 72)); then
    result="FOUND (see $log, $artifacts)"
  fi
  # This job's children so far are the fuzzer and the watch's sleeps (a
  # millisecond each): their user and system time (read from a file: a
  # command substitution would ask a fresh subshell).
  LC_ALL=C times >"$log.times"
  cpu=$(awk 'NR == 2 { t = 0; for (i = 1; i <= 2; i++) { split($i, p, /[ms]/); t += p[1] * 60 + p[2] } printf "%.0f s", t }' "$log.times")
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1 | awk '{print $2 "/" $4}')

  # Keep only the inputs that add coverage, in a fresh directory.
  merged=$(mktemp -d "build-fuzz/merge-$name.XXXXXX")
  if "$fuzzer" -merge=1 "$merged" "$committed" "$work" >>"$log" 2>&1; then
    rm -rf "$committed"
    mv "$merged" "$committed"
    chmod 755 "$committed"
  else
    rm -rf "$merged"
    result="$result; merge failed (see $log)"
  fi
  printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$name" "${execs:-?}" "$cpu" "${coverage:-?}" \
    "$(find "$committed" -type f | wc -l) files, $(find "$committed" -type f -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }') B" "$result" \
    >"build-fuzz/logs/$name.result"
}

mkdir -p build-fuzz/logs
rm -f build-fuzz/logs/*.result
cores=$(nproc)
echo "fuzzing ${#targets[@]} targets for $seconds CPU seconds each, $cores at a time"
for name in "${targets[@]}"; do
  while (($(jobs -rp | wc -l) >= cores)); do wait -n || true; done
  fuzz_one "$name" &
done
wait

failed=0
printf '%-22s %12s %9s %14s  %-22s %s\n' target inputs "cpu" "cov/ft" corpus result
for name in "${targets[@]}"; do
  if [[ ! -s build-fuzz/logs/$name.result ]]; then
    printf '%-22s %s\n' "$name" "no result (see build-fuzz/logs/$name.log)"
    failed=1
    continue
  fi
  IFS=$'\t' read -r _ execs cpu coverage corpus result <"build-fuzz/logs/$name.result"
  printf '%-22s %12s %9s %14s  %-22s %s\n' "$name" "$execs" "$cpu" "$coverage" "$corpus" "$result"
  [[ $result == ok ]] || failed=1
done
exit $failed
