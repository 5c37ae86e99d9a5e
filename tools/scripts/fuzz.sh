#!/usr/bin/env bash
# Usage: fuzz.sh SECONDS. Runs every fuzzer side by side; logs and failing inputs stay in build-fuzz/findings/.
set -euo pipefail
shopt -s nullglob
cd "$(dirname "$0")/../.."

findings=build-fuzz/findings
declare -A jobs
for source in tests/fuzz/*_fuzzer.cpp; do
    name=$(basename "$source" _fuzzer.cpp)
    seeds=tests/fuzz/seeds/$name
    [[ -d $seeds ]] || seeds=tests/data
    mkdir -p "$findings" "build-fuzz/corpus/$name"
    "build-fuzz/fuzz-$name" -max_total_time="$1" -timeout=25 -close_fd_mask=2 -artifact_prefix="$findings/$name-" \
        "build-fuzz/corpus/$name" "$seeds" &> "$findings/$name.log" &
    jobs[$name]=$!
done

status=0
for name in "${!jobs[@]}"; do
    if wait "${jobs[$name]}"; then
        echo "$name: $(tail -n 1 "$findings/$name.log")"
    else
        echo "$name failed:"
        tail -n 60 "$findings/$name.log"
        status=1
    fi
done
exit $status
