#!/usr/bin/env bash
# CTest runs each GoogleTest program in shards (GTEST_TOTAL_SHARDS,
# GTEST_SHARD_INDEX): one process per shard instead of one per test, which
# costs most under the sanitizers. A test that skipped in its shard runs
# again alone: some skip when another test of the same process has set up
# process-wide state first, and alone they run as they do one by one.
#   gtest_shard.sh PROGRAM [ARGS...]
set -uo pipefail
exe=$1
shift
out=$("$exe" "$@" 2>&1)
rc=$?
printf '%s\n' "$out"
[ "$rc" -eq 0 ] || exit "$rc"
skipped=$(printf '%s\n' "$out" | sed -n 's/^\[  SKIPPED \] \([^ ]*\.[^ ]*\).*/\1/p' | sort -u)
for t in $skipped; do
  echo "== alone: $t"
  env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX "$exe" "$@" --gtest_filter="$t" || rc=1
done
exit "$rc"
