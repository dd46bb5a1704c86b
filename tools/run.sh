#!/usr/bin/env bash
# Builds the control module and tells where it is.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
export MVX_DEPS="${MVX_DEPS:-$HOME/.cache/mapvex-deps}"
cmake --preset x64 >/dev/null
cmake --build --preset x64 --target Mapvex >/dev/null
echo "Mapvex.dll: $root/build/x64/bin/Mapvex.dll"
