#!/usr/bin/env bash
# tls_exit_check.sh PROGRAM LIBRARY: runs PROGRAM with the sanitizer options
# of the environment, as the test programs run; it passes when the leak
# check ran to its end and reported the planted leak, and only that one.
set -u
prog=$1 lib=$2
out=$(mktemp)
trap 'rm -f "$out"' EXIT
fail() { echo "FAILED: $1"; echo "--- output:"; cat "$out"; exit 1; }
for threads in 1 8 64; do
  rc=0
  "$prog" "$lib" "$threads" >"$out" 2>&1 || rc=$?
  grep -q "Tracer caught signal\|LeakSanitizer has encountered a fatal error" "$out" &&
    fail "the leak check crashed at exit ($threads threads)"
  [ $rc -ne 0 ] || fail "no leak reported ($threads threads): leak detection is off"
  grep -q "ERROR: LeakSanitizer: detected memory leaks" "$out" || fail "no leak report ($threads threads, exit $rc)"
  grep -q "in plant_leak" "$out" || fail "the planted leak is not in the report ($threads threads)"
  grep -q "SUMMARY: AddressSanitizer: 77 byte(s) leaked in 1 allocation(s)" "$out" ||
    fail "memory held by thread-local data reported as a leak ($threads threads)"
  echo "$threads threads: the planted leak alone is reported, no crash"
done
