#!/usr/bin/env bash
# CTest runs each GoogleTest program in shards (GTEST_TOTAL_SHARDS,
# GTEST_SHARD_INDEX): one process per shard instead of one per test, which
# cost more than the tests themselves, above all under the sanitizers.
# The suites were written to pass one test per process (some tests leave
# process-wide state behind, some skip when they find it), so every test of
# the shard that did not pass in it (failed, skipped, or not reached after a
# crash) runs again alone, and the shard passes when each of them passes
# alone, as it did with a process per test. A sanitizer's error report
# fails the shard at once.
#   gtest_shard.sh PROGRAM [ARGS...]
set -uo pipefail
exe=$1
shift
out=$("$exe" "$@" 2>&1)
status=$?
printf '%s\n' "$out"
names() { sed -n "s/^\\[ *$1 *\\] \\([^ ]*\\.[^ ]*\\).*/\\1/p" | sort -u; }
passed=$(printf '%s\n' "$out" | names OK)
# A memory error found by a sanitizer is a fault whatever ran before it:
# running the tests again alone would hide it.
if printf '%s\n' "$out" | grep -Eq '^==[0-9]+==ERROR: AddressSanitizer|: runtime error: '; then
  echo "== $exe: a sanitizer found an error in this shard"
  exit 1
fi
if printf '%s\n' "$out" | grep -q '^\[==========\] .* ran\.'; then
  mine=$(printf '%s\n' "$out" | names RUN)
else
  # The shard stopped early: its tests are every TOTAL-th one from INDEX of
  # the program's list (disabled tests do not count).
  mine=$(env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX "$exe" "$@" --gtest_list_tests |
         awk '/^[^ ]/ { suite = $1; next } /^  / { print suite $1 }' | grep -v 'DISABLED_' |
         awk -v n="${GTEST_TOTAL_SHARDS:-1}" -v i="${GTEST_SHARD_INDEX:-0}" '(NR - 1) % n == i' | sort -u)
  if [ -z "$mine" ]; then
    echo "== $exe did not run (status $status) and lists no tests"
    exit 1
  fi
fi
redo=$(comm -23 <(printf '%s\n' "$mine") <(printf '%s\n' "$passed"))
# A failure after the tests (such as leaks found at exit) is nobody's yet.
if [ "$status" -ne 0 ] && [ -z "$redo" ]; then
  redo=$mine
fi
rc=0
for t in $redo; do
  echo "== alone: $t"
  env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX "$exe" "$@" --gtest_filter="$t" || rc=1
done
exit "$rc"
