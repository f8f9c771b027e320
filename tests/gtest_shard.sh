#!/usr/bin/env bash
# CTest runs each GoogleTest program in shards (GTEST_TOTAL_SHARDS,
# GTEST_SHARD_INDEX): one process per shard instead of one per test, which
# cost more than the tests themselves, above all under the sanitizers.
# Every test must pass in its shard, after whatever ran before it there. A
# test that did not pass in its shard runs again alone, to tell the two
# faults apart: passing alone it is order-dependent (state left by an
# earlier test), and both outputs are printed. Tests a crash kept from
# running at all run alone and must pass there; the crash fails the shard.
# A sanitizer's error report fails the shard at once.
#   gtest_shard.sh PROGRAM [ARGS...]
set -uo pipefail
exe=$1
shift
out=$("$exe" "$@" 2>&1)
status=$?
printf '%s\n' "$out"
# A shard runs its tests in a fixed order: a failure that the same order
# does not repeat leans on time under load, not on what ran before. The
# replay only tells the two apart; the failure above stands either way.
if [ "$status" -ne 0 ] && ! printf '%s\n' "$out" | grep -Eq '^==[0-9]+==ERROR: AddressSanitizer|: runtime error: '; then
  echo "== $exe: the shard failed (status $status); running it again in the same order"
  again=$("$exe" "$@" 2>&1)
  if [ $? -eq 0 ]; then
    timing=1
    echo "== $exe: the same order passed again: the failure above leans on timing, not on order; it still fails the shard"
  else
    echo "== $exe: the same order failed again"
  fi
fi
# A test's log line without its newline puts gtest's mark further along.
# A test that runs this program again in namespaces prints its children's
# disabled tests too: they are not this shard's.
names() { sed -n "s/.*\\[ *$1 *\\] \\([^ ]*\\.[^ ]*\\).*/\\1/p" | grep -v 'DISABLED_' | sort -u; }
# A memory error found by a sanitizer is a fault whatever ran before it:
# running the tests again alone would hide it.
if printf '%s\n' "$out" | grep -Eq '^==[0-9]+==ERROR: AddressSanitizer|: runtime error: '; then
  echo "== $exe: a sanitizer found an error in this shard"
  exit 1
fi
passed=$(printf '%s\n' "$out" | names OK)
skipped=$(printf '%s\n' "$out" | names SKIPPED)
started=$(printf '%s\n' "$out" | names RUN)
if printf '%s\n' "$out" | grep -q '\[==========\] .* ran\.'; then
  mine=$started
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
  # A crash fails the shard; an end without gtest's summary and without a
  # failure status is reported, and what it kept from running must pass alone.
  echo "== $exe: the shard stopped early (status $status)"
  [ "$status" -ne 0 ] && status_rc=1
  early=1
fi
failed=$(printf '%s\n' "$out" | names FAILED)
rc=${status_rc:-0}
# A failure after every test passed (leaks found at exit, a crash in a
# destructor) belongs to the whole shard.
if [ "$status" -ne 0 ] && [ -z "$(comm -23 <(printf '%s\n' "$mine") <(printf '%s\n' "$passed" "$skipped" | sort -u))" ]; then
  echo "== $exe: every test passed but the shard ended with status $status"
  rc=1
fi
in_list() { printf '%s\n' "$2" | grep -qxF "$1"; }
for t in $(comm -23 <(printf '%s\n' "$mine") <(printf '%s\n' "$passed")); do
  alone=$(env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX "$exe" "$@" --gtest_filter="$t" 2>&1)
  alone_status=$?
  alone_ok=$(printf '%s\n' "$alone" | names OK)
  alone_skipped=$(printf '%s\n' "$alone" | names SKIPPED)
  if in_list "$t" "$skipped" && in_list "$t" "$alone_skipped" && [ "$alone_status" -eq 0 ]; then
    continue  # skipped wherever it runs
  fi
  # Cut off by an end without a failure status: not reached either.
  if ! in_list "$t" "$started" || { [ -n "${early:-}" ] && [ "$status" -eq 0 ] && ! in_list "$t" "$failed"; }; then
    echo "== not reached in the shard, alone: $t"
    printf '%s\n' "$alone"
    { [ "$alone_status" -eq 0 ] && in_list "$t" "$alone_ok"; } || rc=1
    continue
  fi
  rc=1
  if [ "$alone_status" -eq 0 ] && in_list "$t" "$alone_ok" && [ -n "${timing:-}" ]; then
    echo "== timing-dependent: $t did not pass in its shard (output above), passed when the shard ran again and passes alone:"
  elif [ "$alone_status" -eq 0 ] && in_list "$t" "$alone_ok"; then
    echo "== order-dependent: $t did not pass in its shard (output above) but passes alone:"
  else
    echo "== failed in its shard and alone: $t"
  fi
  printf '%s\n' "$alone"
done
exit "$rc"
