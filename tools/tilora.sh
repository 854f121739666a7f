#!/usr/bin/env bash
# One entry point for a fresh machine: installs what the build needs (Debian
# packages, npm packages from the lockfile), configures and builds, then runs
# the requested job. What the set-up and the build print goes to stderr, so
# that stdout carries the job's result alone (setup=$(tools/tilora.sh installer)).
usage() {
  cat <<'EOF'
usage: tools/tilora.sh COMMAND
  build        set up and build everything
  test         ... and run every test (Wine, Xvfb, Chromium)
  demo         ... and publish the demo gallery, printing the page's path
  bench        ... and run the benchmarks
  bench pageload [--baseline EXE|DIR] [--limit S]  ... and time pages on a throttled line (minutes)
  edit PROJECT [--object N]  ... and edit a gallery on your display
  screenshots  ... and remake the README's and the guide's pictures
  installer    ... and print the path of Tilora-Setup.exe
  fuzz [N]     ... and feed N damaged galleries and projects (1,000,000) to the loaders
  format       apply the house style (.clang-format) to every C++ file
  help         this list
EOF
}
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TILORA_BUILD:-$root/build}
job=${1:-build}
shift || true

# The command is checked before anything is installed or built.
case "$job" in
  build | test | demo | bench | screenshots | installer | fuzz | format) ;;
  edit)
    # The user's own display: the editor window and its sheet are for a person.
    [ -n "${DISPLAY:-}" ] || { echo "edit needs a display (DISPLAY is not set)" >&2; exit 1; }
    [ $# -ge 1 ] || { echo "usage: tools/tilora.sh edit PROJECT [--object N]" >&2; exit 2; }
    ;;
  help | --help | -h) usage; exit 0 ;;
  *) usage >&2; exit 2 ;;
esac

debian_packages=(
  cmake ninja-build g++-mingw-w64-x86-64-posix googletest nlohmann-json3-dev
  wine64 xvfb xauth fonts-wine fonts-liberation imagemagick libvips-tools chromium nodejs npm clang-format nsis
)

install_debian_packages() {
  local missing=()
  for p in "${debian_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  # A machine may carry its own node and npm outside Debian's packages.
  if command -v node >/dev/null && command -v npm >/dev/null; then
    missing=("${missing[@]/nodejs}"); missing=("${missing[@]/npm}")
  fi
  local wanted=()
  for p in "${missing[@]}"; do [ -n "$p" ] && wanted+=("$p"); done
  [ ${#wanted[@]} -eq 0 ] && return
  echo "Installing Debian packages: ${wanted[*]}" >&2
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${wanted[@]}" >/dev/null
}

install_npm_packages() {
  local stamp="$root/node_modules/.package-lock.json"
  if [ ! -f "$stamp" ] || [ "$root/package-lock.json" -nt "$stamp" ]; then
    echo "Installing npm packages from the lockfile" >&2
    (cd "$root" && npm ci --no-audit --no-fund --loglevel=error) >&2
  fi
}

configure_and_build() {
  if [ ! -f "$build/CMakeCache.txt" ]; then
    echo "Configuring the build in $build (its Wine prefix, GoogleTest, the guide's printer)" >&2
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" >/dev/null
  fi
  echo "Building in $build" >&2
  cmake --build "$build" -- -k 0 >&2
}

# Windows need a display: use the caller's, or a private Xvfb for this run.
# Wine's desktop and services outlive the last program by a moment; the
# private display ends only after them, or each says its X connection broke.
with_display() {
  if [ -n "${DISPLAY:-}" ]; then
    "$@"
  else
    xvfb-run -a -s "-screen 0 1280x1024x24" \
      bash -c '"$@"; code=$?; "$0" wait; exit $code' "$build/wine-server.sh" "$@"
  fi
}

# Passes ctest's lines through; after a quiet stretch, says once which tests
# are still running (ctest names each test as it starts and as it ends).
name_running_tests() {
  local line pending='' code said='' names
  declare -A running=()
  while true; do
    if IFS= read -r -t 15 line; then
      line=$pending$line
      pending=''
      printf '%s\n' "$line"
      if [[ $line =~ ^\ *Start\ +[0-9]+:\ (.+)$ ]]; then
        running[${BASH_REMATCH[1]}]=1
      elif [[ $line =~ Test\ +\#[0-9]+:\ ([^ ]+)\  ]]; then
        unset "running[${BASH_REMATCH[1]}]"
      fi
    else
      code=$?
      [ "$code" -gt 128 ] || break
      pending+=$line
      # Once for each set of tests that keeps quiet.
      names="${!running[*]}"
      [ ${#running[@]} -eq 0 ] || [ "$names" = "$said" ] || echo "... still running: $names"
      said=$names
    fi
  done
  [ -z "$pending" ] || printf '%s\n' "$pending"
}

# Every C++ file the project tracks, in the style of .clang-format.
format_sources() {
  (cd "$root" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i --style=file)
}

# The fuzzing driver stops at a crash or a hang (exit code 3 or 4) after
# naming the input; every input is made from its number alone, so the run
# goes on from the next one. Inputs that crashed or hung are kept in
# build/fuzz/. Ends with the totals; fails when anything was found.
run_fuzz() {
  local total=$1 first=0 crashes=0 hangs=0 findings=0 peak=0 code line
  local log
  log=$(mktemp)
  mkdir -p "$build/fuzz"
  while [ "$first" -lt "$total" ]; do
    # Into a file, not a pipe: Wine's services inherit the output and would
    # hold a pipe open after the driver ends.
    (cd "$build/fuzz" && exec "$build/wine-run.sh" "$build/bin/tilora_fuzz.exe" \
      --first "$first" --inputs "$((total - first))" >"$log" 2>&1 </dev/null) &
    local pid=$!
    tail -n +1 -f --pid="$pid" "$log"
    set +e
    wait "$pid"
    code=$?
    set -e
    findings=$((findings + $(grep -c '^finding:' "$log" || true)))
    line=$(grep -E '^(crash|hang): input [0-9]+' "$log" | tail -1 || true)
    if [ "$code" -eq 3 ] || [ "$code" -eq 4 ]; then
      [ -n "$line" ] || { echo "the fuzzing driver stopped without naming the input" >&2; rm -f "$log"; exit 1; }
      if [ "$code" -eq 3 ]; then crashes=$((crashes + 1)); else hangs=$((hangs + 1)); fi
      first=$(( $(echo "$line" | sed -E 's/^[a-z]+: input ([0-9]+).*/\1/') + 1 ))
      continue
    fi
    line=$(grep '^summary ' "$log" || true)
    [ -n "$line" ] || { echo "the fuzzing driver ended with code $code and no summary" >&2; rm -f "$log"; exit 1; }
    peak=$(echo "$line" | sed -E 's/.*peak_working_set_mb=([0-9]+).*/\1/')
    break
  done
  rm -f "$log"
  echo "fuzzing: $total inputs; crashes $crashes, hangs $hangs, other findings $findings;" \
       "peak working set $peak MB (of the run that reached the end)"
  [ $((crashes + hangs + findings)) -eq 0 ]
}

install_debian_packages
if [ "$job" = format ]; then
  format_sources
  exit 0
fi
install_npm_packages
configure_and_build

case "$job" in
  build) ;;
  test)
    with_display ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@" | name_running_tests
    ;;
  demo)
    host="$build/bin/swhost.exe"
    if [ -f "$host" ]; then
      # Into the build folder unless told otherwise (swhost's own default is
      # the user's documents folder).
      with_display "$build/wine-run.sh" "$host" demo "${@:-$build/demo-site}"
    else
      echo "swhost.exe is missing from $build/bin: the build did not finish" >&2
      exit 1
    fi
    ;;
  edit)
    "$build/wine-run.sh" "$build/bin/swhost.exe" edit "$@"
    ;;
  bench)
    # Every benchmark's output is also kept, for the closing table of figures.
    log=$(mktemp)
    trap 'rm -f "$log"' EXIT
    if [ "${1:-}" = pageload ]; then
      # Minutes of throttled page loads: a job of its own.
      shift
      TILORA_BUILD="$build" node "$root/bench/pageload/run.mjs" "$@" | tee "$log"
    else
      {
        # Benchmarks that lay out packages of their own sit in folders beside bin/.
        for b in "$build"/bin/bench_*.exe "$build"/bench/*/bench_*.exe; do
          [ -f "$b" ] && with_display "$build/wine-run.sh" "$b"
        done
        TILORA_BUILD="$build" node "$root/bench/host/run.mjs"
        TILORA_BUILD="$build" node "$root/bench/pictures/run.mjs"
        node "$root/bench/montage/run.mjs"
        node "$root/bench/montage/screen.mjs"
      } | tee "$log"
    fi
    node "$root/bench/figures-table.mjs" <"$log"
    ;;
  screenshots)
    TILORA_BUILD="$build" with_display node "$root/tools/screenshots.mjs"
    ;;
  installer)
    setup="$build/Tilora-Setup.exe"
    if [ -f "$setup" ]; then
      echo "$setup"
    else
      echo "Tilora-Setup.exe is missing from $build: makensis (Debian package nsis) was not found at configure time" >&2
      exit 1
    fi
    ;;
  fuzz)
    run_fuzz "${1:-1000000}"
    ;;
esac
