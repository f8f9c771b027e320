#!/usr/bin/env bash
# One GoogleTest program whole in one process, its tests shuffled and run
# twice over: a test that leans on what another left behind, or leaves
# something behind for the next round, fails here. The seed is printed so
# that a failing order can be replayed.
#   gtest_whole.sh PROGRAM [ARGS...]
set -uo pipefail
exe=$1
shift
seed=${ZQ_GTEST_SEED:-$(( (RANDOM << 15 | RANDOM) % 99999 + 1 ))}
echo "== $exe --gtest_shuffle --gtest_repeat=2 --gtest_random_seed=$seed"
"$exe" "$@" --gtest_shuffle --gtest_repeat=2 --gtest_random_seed="$seed" --gtest_brief=1
rc=$?
if [ "$rc" -ne 0 ]; then
  echo "== $exe failed whole (status $rc); replay: $exe --gtest_shuffle --gtest_repeat=2 --gtest_random_seed=$seed"
  # The seed fixes the order: a dependence on it fails again. The replay
  # only tells what kind of fault it is; the failure stands either way.
  echo "== replaying the same order"
  if "$exe" "$@" --gtest_shuffle --gtest_repeat=2 --gtest_random_seed="$seed" --gtest_brief=1; then
    echo "== $exe: the same order passed on replay: the failure above leans on timing, not on order; it still fails the run"
  else
    echo "== $exe: the same order failed again on replay"
  fi
fi
exit "$rc"
