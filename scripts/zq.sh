#!/usr/bin/env bash
# Set-up, build, start and test of ZQ Editor on Debian 12.
#   scripts/zq.sh run    install what is missing, build, start the editor
#   scripts/zq.sh test   install what is missing, build and run every test
#                        (normal build, sanitizer build, the lock and
#                        parameter store under ThreadSanitizer, fuzzers)
#   scripts/zq.sh bench  build the benchmarks, run each briefly and print one
#                        line per ratio counter: "program: name ratio (sd spread)"
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=${ZQ_JOBS:-$(nproc)}
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/zq-ccache}
# A full run of the four build trees adds about 0.4 GB to the cache: room
# for several versions of the sources, without the cache growing into the
# disk a run needs.
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-3G}
# Paths relative to the checkout and no working directory in the hash, so
# that other clones and build trees of the same sources hit the cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
# The compiler's own dependency list (CMake asks for one) in place of a
# preprocessor run per miss: a cold build pays for each source once.
export CCACHE_DEPEND=${CCACHE_DEPEND:-1}

packages=(cmake ninja-build g++ ccache libgtest-dev libgmock-dev libbenchmark-dev
          qtbase5-dev libexpat1-dev zlib1g-dev xvfb fonts-mplus clang libclang-rt-14-dev
          python3 iproute2 xdotool libxcb1-dev lld libsndfile1-dev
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
    [ $rc -eq 0 ] || free_disk
    exit $rc
  )
}
# free_disk: the room left for the build trees and the tests' files. A full
# disk fails every write at once, the tests' too: a failed step says how
# much was left.
free_disk() {
  local tmp=${TMPDIR:-/tmp}
  echo "== disk: $(df -Ph "$root" | awk 'NR == 2 { print $4 }') free for the build trees," \
       "$(df -Ph "$tmp" | awk 'NR == 2 { print $4 }') in $tmp"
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

# Most tests spend their time waiting (animations, timers, the link): on a
# machine of few cores twice as many run at once as there are jobs.
ctest_jobs=$(( jobs < 8 ? jobs * 2 : jobs ))
# CTest starts the longest tests first when it knows their times from an
# earlier run; a fresh clone keeps them beside the compiler cache.
ctest_costs=${ZQ_CTEST_COSTS:-$HOME/.cache/zq-ctest}
run_ctest() {
  local dir=$1 rc=0 costs=build/$1/Testing/Temporary/CTestCostData.txt
  echo "== tests: $dir"
  if [ -f "$ctest_costs/$dir.txt" ] && [ ! -f "$costs" ]; then
    mkdir -p "$(dirname "$costs")" && cp "$ctest_costs/$dir.txt" "$costs"
  fi
  # The time-out only guards against a hang: a loaded machine runs a
  # sanitizer shard several times slower than a quiet one.
  (cd "build/$dir" && ctest -j "$ctest_jobs" --output-on-failure --timeout 900) || rc=$?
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
# boards with the panel link's own thread. The TCP debug console is sent to
# by every thread that prints while its own thread delivers the socket's
# events.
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
            lib/TavrinHUI/ViewLayer/TavrinHUIViewLayer_tests
            lib/oswrap/oswrap_tests lib/TMS/TMS_tests lib/vsock/vsock_tests lib/VCom/VCom_tests
            lib/JSDP/JSDP_tests lib/JMDP/JMDP_tests lib/FileCache/FileCache_tests
            lib/MMS/Parser/XmlParser/MMSXmlParser_tests lib/MMSFunc/MMSFunc_tests lib/Expression/Expression_tests
            lib/FaderBank/FaderBank_tests lib/WMSG/WMSG_tests lib/TavrinCore/TavrinCore_tests
            lib/TavrinMMS/TavrinMMS_tests lib/TavrinMMS/TavrinMMS_core_tests lib/TavrinSCP/TavrinSCP_tests
            lib/SCPServer/ScpCore/ScpCore_tests
            lib/TavrinDante/Svc/TavrinDanteSvc_tests lib/comctrl/comctrl_tests lib/platform/platform_tests
            lib/dbgc/dbgc_tests lib/dbgc/config/dbgcConfig_tests lib/DiagFramework/DiagFramework_tests
            lib/TavrinHUI/Diagnostics/TavrinHUIDiagnostics_tests
            lib/TavrinHUI/Diagnostics/TavrinHUIDiagnosticsConsole_tests)
# each_at_once KIND DIR LINES RUN ITEM...: "RUN ITEM" for every item, as many
# at once as there are jobs, each one's output kept in DIR/NAME.log; the last
# LINES of a failed one are printed.
each_at_once() {
  local kind=$1 dir=$2 lines=$3 run=$4 item name status=0
  shift 4
  mkdir -p "$dir" && rm -f "$dir"/*.failed
  for item in "$@"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
    name=$(basename "$item")
    echo "== $kind: $name"
    { "$run" "$item" >"$dir/$name.log" 2>&1 || touch "$dir/$name.failed"; } &
  done
  wait
  for item in "$dir"/*.failed; do
    [ -e "$item" ] || continue
    name=$(basename "$item" .failed)
    tail -"$lines" "$dir/$name.log"; echo "$kind run of $name failed"; status=1
  done
  return $status
}

tsan_one() {
  TSAN_OPTIONS="halt_on_error=1 suppressions=$root/tests/tsan.supp" "build/tsan/$1" --gtest_brief=1
}
run_tsan() {
  rm -rf build/tsan/logs
  each_at_once tsan build/tsan/logs 80 tsan_one "${tsan_tests[@]}"
}

# Every harness for the same time. The harnesses are built in the sanitizer
# tree, beside the tests.
fuzz_dir=build/asan/fuzz
fuzz_one() {
  local name seeds=()
  name=$(basename "$1")
  mkdir -p "$fuzz_dir/corpus/$name" "$fuzz_dir/artifacts/$name"
  # Inputs kept in fuzz/seeds/<harness> (faults found by longer runs) are
  # read beside the corpus; new inputs go to the corpus only.
  [ -d "$root/fuzz/seeds/$name" ] && seeds=("$root/fuzz/seeds/$name")
  # Absolute paths: a harness may work in a folder of its own.
  "$1" -max_total_time="${ZQ_FUZZ_SECONDS:-20}" -print_final_stats=0 \
    -artifact_prefix="$PWD/$fuzz_dir/artifacts/$name/" "$PWD/$fuzz_dir/corpus/$name" "${seeds[@]}"
}
run_fuzzers() {
  local harnesses=() f
  for f in "$fuzz_dir"/fuzz_*; do
    [ -x "$f" ] && harnesses+=("$f")
  done
  each_at_once fuzz "$fuzz_dir" 50 fuzz_one "${harnesses[@]}"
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

# Line tables are all a backtrace and a sanitizer report need; full debug
# information was a fifth of the compile time.
line_tables=(-DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")
# The tree "run", "test" and "bench" share: the editor, every test program
# and every benchmark, the targets the plain CMake build makes with its
# defaults. The test command builds all of it, so a change that breaks any
# of them fails there.
release_options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZQ_TESTS=ON -DZQ_BENCH=ON "${line_tables[@]}")

# Every benchmark program, one after the other (each measures against a
# baseline of its own, which programs beside it would disturb): five short
# runs each, the median of each ratio printed with its spread, after the
# program's name. A program that cannot run here says so in a line
# ("...: skipped: why") and the others still run; one that fails, or a
# benchmark of it that stops with an error, is printed and fails the command
# once all have run.
run_benchmarks() {
  local logs=build/logs/bench out=build/release/bench/ratios.txt b name line status=0 rc
  rm -rf "$logs" && mkdir -p "$logs"
  : >"$out"
  for b in build/release/bench/bench_*; do
    [ -f "$b" ] && [ -x "$b" ] || continue
    name=$(basename "$b")
    rc=0
    # An absolute path: the online benchmark writes it from the namespaces it makes.
    "$b" --benchmark_min_time=0.1 --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
         --benchmark_out_format=json --benchmark_out="$root/$logs/$name.json" >"$logs/$name.log" 2>&1 || rc=$?
    if [ $rc -ne 0 ]; then
      tail -20 "$logs/$name.log"
      echo "$name: failed with exit code $rc (its output: $logs/$name.log)" | tee -a "$out"
      status=1
      continue
    fi
    if [ ! -s "$logs/$name.json" ]; then
      if ! line=$(grep -m1 "skipped:" "$logs/$name.log"); then
        line="$name: measured nothing (its output: $logs/$name.log)"
        status=1
      fi
      echo "$line" | tee -a "$out"
      continue
    fi
    python3 scripts/bench_ratios.py "$name" "$logs/$name.json" | tee -a "$out" || status=1
  done
  return $status
}

cmd=${1:-}
case "$cmd" in
  run)
    install_missing
    build release "${release_options[@]}"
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
    # The release tests run while the sanitizer tree builds, at the same
    # priority: most of their time is waiting (pop-up animations, timers,
    # the link). The sanitizer tests then run beside the ThreadSanitizer
    # build; the sanitizer tree builds the fuzz harnesses too, and they run
    # from then on as many at once as there are jobs, each for its full
    # time, at a lower priority: they take the processors the others leave
    # idle.
    mkdir -p build/logs
    status=0
    # A run from empty trees takes about 6 GB.
    free_disk
    # What "run" builds, the benchmarks too (built, not run: "bench" runs them).
    step build-release build release "${release_options[@]}" || exit 1
    background test-release run_ctest release
    # Clang builds the sanitizer tree in two thirds of GCC's time, and its
    # undefined-behaviour checks cover more (pointer overflow, enumerations).
    if [ -f build/asan/CMakeCache.txt ] && { ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang' build/asan/CMakeCache.txt ||
                                             ! grep -q '^ZQ_SHARED_LIBS:BOOL=ON' build/asan/CMakeCache.txt; }; then
      rm -rf build/asan  # made by GCC, or with static libraries, before
    fi
    rm -rf build/fuzz  # the harnesses' own tree of before
    # Shared libraries: a copy of the libraries in each of its programs made
    # this tree four times its size.
    step build-asan build asan -DCMAKE_BUILD_TYPE=Debug -DZQ_SANITIZE=ON -DZQ_FUZZ=ON -DZQ_BENCH=OFF -DZQ_SHARED_LIBS=ON \
         -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
         -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 || status=1
    if [ $status -eq 0 ]; then
      ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 background test-asan run_ctest asan
      background fuzz niced run_fuzzers
    fi
    # The base libraries compile file by file here: a source that misses an
    # include its batch happened to provide shows. -O1, as the thread
    # sanitizer wants at least, at two thirds of -O2's compile time.
    configure tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZQ_TSAN=ON -DZQ_BENCH=OFF -DZQ_UNITY=ON \
              "-DZQ_FILE_BY_FILE=jlib;oswrap;TMS;MMSCore;FileCache;MMSFunc" \
              -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
    if step build-tsan cmake --build build/tsan -j "$jobs" --target "${tsan_tests[@]##*/}"; then
      background test-tsan run_tsan
    else
      status=1
    fi
    for name in "${background_steps[@]}"; do
      finish "$name" || status=1
    done
    exit $status
    ;;
  bench)
    install_missing
    confine "$@"
    mkdir -p build/logs
    rm -rf build/bench  # the benchmarks' own tree of before
    # In the shared tree: only the benchmarks and what they need.
    if ! { configure release "${release_options[@]}" &&
           cmake --build build/release -j "$jobs" --target zq_benchmarks; } >build/logs/bench-build.log 2>&1; then
      tail -40 build/logs/bench-build.log; exit 1
    fi
    run_benchmarks
    ;;
  *)
    echo "usage: $0 run|test|bench" >&2
    exit 2
    ;;
esac
