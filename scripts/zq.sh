#!/usr/bin/env bash
# Set-up, build, start and test of ZQ Editor on Debian 12.
#   scripts/zq.sh run    install what is missing, build, start the editor
#   scripts/zq.sh test   install what is missing, build and run every test
#                        (normal build, sanitizer build, the lock and
#                        parameter store under ThreadSanitizer, fuzzers)
#   scripts/zq.sh bench  build Release, run every benchmark briefly and print
#                        one line per ratio counter: "name ratio"
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=${ZQ_JOBS:-$(nproc)}
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/zq-ccache}
# Four build trees with debug info: a smaller cache evicted what the next
# run needed.
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-16G}
# Paths relative to the checkout and no working directory in the hash, so
# that other clones and build trees of the same sources hit the cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}

packages=(cmake ninja-build g++ ccache libgtest-dev libgmock-dev libbenchmark-dev
          qtbase5-dev libexpat1-dev zlib1g-dev xvfb fonts-mplus clang libclang-rt-14-dev
          python3 iproute2 xdotool lld libsndfile1-dev
          libpng16-16 libexpat1 zlib1g)  # the about page's licence texts come from their copyright files

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "== installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# step NAME COMMAND...: runs COMMAND and prints its wall and CPU time (user
# and system of every process it started), so that a CI log shows where the
# time goes. It runs in a subshell of its own: steps running beside it are
# not its children and do not count.
step() {
  local name=$1; shift
  (
    t0=$(date +%s.%N); child_cpu; c0=$cpu
    rc=0
    "$@" || rc=$?
    child_cpu
    awk -v n="$name" -v t0="$t0" -v t1="$(date +%s.%N)" -v c0="$c0" -v c1="$cpu" \
        'BEGIN { printf "== time: %-14s wall %5.0f s  cpu %6.0f s\n", n, t1 - t0, c1 - c0 }'
    exit $rc
  )
}
# niced COMMAND...: COMMAND (a function too) at a lower priority; only
# inside a step, whose subshell it lowers.
niced() {
  renice -n 10 -p "$BASHPID" >/dev/null 2>&1 || true
  "$@"
}
# cpu=the children's user plus system time so far, in seconds. "times" runs
# in this shell (a subshell would count only its own children).
child_cpu() {
  local f
  f=$(mktemp)
  times >"$f"
  cpu=$(awk 'NR == 2 { gsub(/[ms]/, " "); print $1 * 60 + $2 + $3 * 60 + $4 }' "$f")
  rm -f "$f"
}

# configure DIR [cmake options...]
configure() {
  local dir=$1; shift
  cmake -S . -B "build/$dir" -G Ninja \
        -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" >/dev/null
}

# build DIR [cmake options...]
build() {
  configure "$@"
  cmake --build "build/$1" -j "$jobs"
}

# CTest starts the longest tests first when it knows their times from an
# earlier run; a fresh clone keeps them beside the compiler cache.
ctest_costs=${ZQ_CTEST_COSTS:-$HOME/.cache/zq-ctest}
run_ctest() {
  local dir=$1 rc=0 costs=build/$1/Testing/Temporary/CTestCostData.txt
  echo "== tests: $dir"
  if [ -f "$ctest_costs/$dir.txt" ] && [ ! -f "$costs" ]; then
    mkdir -p "$(dirname "$costs")" && cp "$ctest_costs/$dir.txt" "$costs"
  fi
  (cd "build/$dir" && ctest -j "$jobs" --output-on-failure --timeout 300) || rc=$?
  if [ -f "$costs" ]; then
    mkdir -p "$ctest_costs" && cp "$costs" "$ctest_costs/$dir.txt"
  fi
  return $rc
}

# The lock and the parameter store's tests under ThreadSanitizer: threads
# that set, read and import one field at once must be ordered by the lock;
# the recorder thread writes what the tests read through the facade. The
# Dante model's request ring, patch holder and slot-setup status model are
# shared by the slot, module and GUI threads the same way, and so are the
# rack caches with the "SCPCLI" task. The panel thread "HUI" shares its
# boards with the panel link's own thread.
tsan_tests=(lib/jlib/jlib_tests lib/MMS/Core/MMSCore_tests lib/devctrl/devctrl_tests lib/UI/PLIO/ComPort/PLIOComPort_tests
            lib/RecPlay/Core/RecPlayCore_tests lib/platform/RecorderModule/platformRecorderModule_tests
            lib/TavrinDante/TavrinDante_tests lib/bca/bca_tests
            lib/TavrinAudioUnitRemote/Core/DANTE/TavrinDanteModel_tests lib/UI/PLIO/PLIO_tests
            lib/UI/HUISystem/HUISystem_tests lib/UI/HUIEntity/HUIEntity_tests
            lib/bca_ctrl/bca_ctrl_tests
            lib/TavrinAudioUnitRemote/Adaptor/TavrinAudioUnitRemoteAdaptor_tests
            lib/TavrinAudioUnitRemote/Core/SCP/TavrinSCPClientModule_tests
            lib/TavrinAudioUnitRemote/TavrinAudioUnitRemote_tests lib/TavrinSlot/TavrinSlot_tests
            lib/TavrinHUI/PanelSystem/TavrinHUISystem_tests lib/TavrinHUI/HUIViewSection/TavrinHUIViewSection_tests
            lib/TavrinHUI/ViewLayer/TavrinHUIViewLayer_tests)
run_tsan() {
  local t
  for t in "${tsan_tests[@]}"; do
    echo "== tsan: $(basename "$t")"
    TSAN_OPTIONS="halt_on_error=1 suppressions=$root/tests/tsan.supp" "build/tsan/$t" --gtest_brief=1 || return 1
  done
}

# Every harness for the same time, fuzz_jobs (default: jobs) at once.
run_fuzzers() {
  local secs=${ZQ_FUZZ_SECONDS:-20} f name status=0 at_once=${fuzz_jobs:-$jobs}
  rm -f build/fuzz/*.failed
  for f in build/fuzz/fuzz/fuzz_*; do
    [ -x "$f" ] || continue
    while [ "$(jobs -rp | wc -l)" -ge "$at_once" ]; do wait -n || true; done
    name=$(basename "$f")
    echo "== fuzz: $name (${secs}s)"
    mkdir -p "build/fuzz/corpus/$name" "build/fuzz/artifacts/$name"
    # Absolute paths: a harness may work in a folder of its own.
    { "$f" -max_total_time="$secs" -print_final_stats=0 -artifact_prefix="$PWD/build/fuzz/artifacts/$name/" \
        "$PWD/build/fuzz/corpus/$name" >"build/fuzz/$name.log" 2>&1 || touch "build/fuzz/$name.failed"; } &
  done
  wait
  for f in build/fuzz/*.failed; do
    [ -e "$f" ] || continue
    name=$(basename "$f" .failed)
    tail -50 "build/fuzz/$name.log"; echo "fuzzer $name failed"; status=1
  done
  return $status
}

# background NAME COMMAND...: a step that runs beside the next ones; its
# output is kept in build/logs/NAME.log and printed by "finish NAME".
background_steps=()
declare -A background_pids
background() {
  local name=$1; shift
  step "$name" "$@" >"build/logs/$name.log" 2>&1 &
  background_pids[$name]=$!
  background_steps+=("$name")
}
finish() {
  local rc=0
  wait "${background_pids[$1]}" || rc=$?
  cat "build/logs/$1.log"
  return $rc
}

# confine CMD: runs this script's CMD again in a network namespace of its
# own with only loopback up, so that no test or benchmark reaches a network
# but the namespaces it makes itself. Refused namespaces stop the command.
confine() {
  if [ "${ZQ_CONFINED:-}" = 1 ]; then
    ip link set lo up || { echo "cannot set up loopback in the test namespace"; exit 1; }
    local up
    up=$(ip -o link show up | awk -F': ' '{ sub(/@.*/, "", $2); print $2 }' | grep -vx lo || true)
    if [ -n "$up" ]; then
      echo "== network: interfaces other than lo are up in the test namespace: $(echo $up)"; exit 1
    fi
    echo "== network: a namespace of its own, only lo is up"
    return 0
  fi
  local userns=()
  [ "$(id -u)" -ne 0 ] && userns=(--map-root-user)
  if ! unshare "${userns[@]}" --net true 2>/dev/null; then
    echo "cannot make a network namespace for the tests (unshare --net refused): not running them on this machine's network"
    exit 1
  fi
  ZQ_CONFINED=1 exec unshare "${userns[@]}" --net -- bash "$0" "$@"
}

cmd=${1:-}
case "$cmd" in
  run)
    install_missing
    build release -DCMAKE_BUILD_TYPE=RelWithDebInfo
    exe=build/release/app/editor/ZQEditor
    if [ ! -x "$exe" ]; then
      echo "ZQ Editor is not built yet: the libraries are built, the editor program does not exist yet."
      exit 0
    fi
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
    fi
    exec "$exe" "${@:2}"
    ;;
  test)
    install_missing
    confine "$@"
    # The sanitizer tree and its tests are the longest road. The release
    # tests run while the sanitizer tree builds, at the same priority: most
    # of their time is waiting (pop-up animations, timers, the link). The
    # fuzz tree builds beside them at a lower priority; its fuzzers run
    # beside the sanitizer tests, half as many at once as there are jobs,
    # each for its full time, at a lower priority too: they take the
    # processors the waiting tests leave idle.
    mkdir -p build/logs
    status=0
    # Line tables are all a sanitizer report needs.
    line_tables=(-DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")
    step build-release build release -DCMAKE_BUILD_TYPE=RelWithDebInfo || exit 1
    background test-release run_ctest release
    # The fuzz tree builds the harnesses and the libraries they include only.
    configure fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZQ_FUZZ=ON -DZQ_TESTS=OFF -DZQ_BENCH=OFF \
              -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${line_tables[@]}"
    background build-fuzz niced cmake --build build/fuzz -j "$jobs" --target zq_fuzzers
    # Clang builds the sanitizer tree in two thirds of GCC's time, and its
    # undefined-behaviour checks cover more (pointer overflow, enumerations).
    if [ -f build/asan/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang' build/asan/CMakeCache.txt; then
      rm -rf build/asan  # made by GCC before
    fi
    step build-asan build asan -DCMAKE_BUILD_TYPE=Debug -DZQ_SANITIZE=ON -DZQ_BENCH=OFF \
         -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
         -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 || status=1
    # The ThreadSanitizer tree compiles file by file: it also shows a source of
    # the base libraries that misses an include its batch happened to provide.
    configure tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZQ_TSAN=ON -DZQ_BENCH=OFF -DZQ_UNITY=OFF "${line_tables[@]}"
    step build-tsan cmake --build build/tsan -j "$jobs" --target "${tsan_tests[@]##*/}" || status=1
    if [ $status -eq 0 ]; then
      ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 background test-asan run_ctest asan
      background test-tsan run_tsan
    fi
    if finish build-fuzz; then
      fuzz_jobs=$(( (jobs + 1) / 2 ))
      background fuzz niced run_fuzzers
    else
      status=1
    fi
    for name in "${background_steps[@]}"; do
      [ "$name" = build-fuzz ] || finish "$name" || status=1
    done
    exit $status
    ;;
  bench)
    install_missing
    confine "$@"
    mkdir -p build
    if ! build bench -DCMAKE_BUILD_TYPE=Release -DZQ_TESTS=OFF >build/bench-build.log 2>&1; then
      tail -40 build/bench-build.log; exit 1
    fi
    # Five short runs each; the median of each ratio is printed, with its spread.
    out=build/bench/ratios.txt
    : >"$out"
    for b in build/bench/bench/bench_*; do
      [ -x "$b" ] || continue
      "$b" --benchmark_min_time=0.1 --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
           --benchmark_format=json --benchmark_out_format=console --benchmark_out=/dev/null 2>/dev/null |
        python3 -c '
import json, sys
rows = {}
for b in json.load(sys.stdin).get("benchmarks", []):
    if "ratio" in b and b.get("aggregate_name") in ("median", "stddev"):
        rows.setdefault(b["run_name"], {})[b["aggregate_name"]] = b["ratio"]
for name, r in rows.items():
    if "median" in r:
        print("%s %.2f (sd %.2f)" % (name, r["median"], r.get("stddev", 0.0)))
' | tee -a "$out"
    done
    ;;
  *)
    echo "usage: $0 run|test|bench" >&2
    exit 2
    ;;
esac
