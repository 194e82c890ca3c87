#!/usr/bin/env bash
# Fuzzes one reader of stored or authored text with libFuzzer: scripts/fuzz.sh TARGET [seconds]
#   TARGET: ListText, RichText, JsonRecord, JsonParse, Asset, BuildList or Wav (fuzz/<TARGET>Fuzz.cpp); seconds: 600 unless
#   given. Builds with clang (installed from Debian's packages when missing) in build/fuzz, seeds the corpus from
#   the shipped content, and keeps what it finds under build/fuzz/corpus/TARGET; a crash lands in
#   build/fuzz/findings/TARGET and fails the run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
target="${1:?usage: scripts/fuzz.sh TARGET [seconds]}"
seconds="${2:-600}"
[[ -f "$root/fuzz/${target}Fuzz.cpp" ]] || { echo "fuzz.sh: no fuzz/${target}Fuzz.cpp" >&2; exit 2; }

llvm=16
"$root/scripts/deps.sh" "clang-$llvm" "libclang-rt-$llvm-dev"

build="$root/build/fuzz"
cache=(); command -v ccache >/dev/null 2>&1 && cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="clang++-$llvm" \
  -DALIENHUNT_FUZZ=ON -DALIENHUNT_TESTS=OFF -DALIENHUNT_BENCH=OFF "${cache[@]}" >/dev/null
cmake --build "$build" --parallel "${ALIENHUNT_JOBS:-4}" --target "${target}Fuzz"

corpus="$build/corpus/$target"
findings="$build/findings/$target"
mkdir -p "$corpus" "$findings"
seeds="$root/fuzz/seeds/$target"
case "$target" in
  Asset) find "$root/assets" -name '*.json' ! -name build.json -exec cp -n {} "$corpus/" \; ;;
  JsonParse) find "$root/assets" -name '*.json' -exec cp -n {} "$corpus/" \; ;;
  BuildList) cp -n "$root/assets/build.json" "$corpus/" ;;
esac
[[ -d "$seeds" ]] && cp -n "$seeds"/* "$corpus/" 2>/dev/null || true

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$findings"
# Inputs up to 64 KiB; any input that takes more than 10 s or 2 GiB is a finding too.
"$build/${target}Fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$findings/" -print_final_stats=1 "$corpus"
