#!/usr/bin/env bash
# Builds the game (Release) and starts it; arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DALIENHUNT_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target alienhunt
exec "$build/alienhunt" "$@"
