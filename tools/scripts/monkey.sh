#!/usr/bin/env bash
# Runs the monkey tests once for each seed, and prints the output of those that fail.
# Usage: monkey.sh BUILD_FOLDER JOBS STEPS SEED...
set -euo pipefail

# Without the driver's shader cache, so that a run keeps nothing that the last one compiled; and with the leak check
# off the thread storage of loaded libraries, which it misread and crashed on at exit (as in the test presets).
export PROGRAM=$1/test-app MONKEY_STEPS=$3 LP_NUM_THREADS=0 UBSAN_OPTIONS=print_stacktrace=1 MESA_SHADER_CACHE_DISABLE=true
export ASAN_OPTIONS=intercept_tls_get_addr=0

run() {
    local output
    if output=$(MONKEY_SEED=$1 "$PROGRAM" --gtest_filter="MonkeyTest.$2" 2>&1); then
        echo "seed $1 $2: passed in $SECONDS s"
    else
        printf '%s\nseed %s %s: FAILED\n' "$output" "$1" "$2"
        return 1
    fi
}
export -f run

for seed in "${@:4}"; do
    echo "$seed FromAnEmptyFolder"
    echo "$seed FromAWellPlayedFolder"
done | xargs --max-procs="$2" --max-lines=1 bash -c 'run "$@"' monkey
