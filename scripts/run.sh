#!/usr/bin/env bash
# Builds the game (Release) and starts it; arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
build="$root/build/release"
cache=(); command -v ccache >/dev/null 2>&1 && cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DALIENHUNT_TESTS=OFF "${cache[@]}" >/dev/null
cmake --build "$build" --parallel "${ALIENHUNT_JOBS:-$(nproc)}" --target alienhunt
exec "$build/alienhunt" "$@"
