#!/usr/bin/env bash
# Sets up (idempotent), builds both targets and runs the tests of the
# 64-bit build under Wine. Exits non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
jobs="${MVX_JOBS:-$(nproc)}"

# MVX_QUICK=1: no set-up and no 32-bit build, for a fast edit-test loop.
quick="${MVX_QUICK:-0}"
[ "$quick" = 1 ] || ./setup.sh
export MVX_DEPS="${MVX_DEPS:-$HOME/.cache/mapvex-deps}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/mapvex-ccache}"
export CCACHE_BASEDIR="$root"

cmake --preset x64 >/dev/null
cmake --build --preset x64 -j "$jobs"
if [ "$quick" != 1 ]; then
  cmake --preset x86 >/dev/null
  cmake --build --preset x86 -j "$jobs"
fi

build="$root/build/x64"
export WINEPREFIX="$build/wineprefix" WINEARCH=win64 WINELOADER=/usr/lib/wine/wine64
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
wine=/usr/lib/wine/wine64
pids=()
cleanup() {
  set +e
  [ -n "${keep_pid:-}" ] && kill "$keep_pid" 2>/dev/null
  /usr/lib/wine/wineserver64 -k 2>/dev/null
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
}
trap cleanup EXIT

# A private X display on a free number.

fifo=$(mktemp -u); mkfifo "$fifo"
setsid Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$fifo" >/dev/null 2>&1 </dev/null &
pids+=($!)
read -r dpy <"$fifo"; rm -f "$fifo"
export DISPLAY=":$dpy"

setsid /usr/lib/wine/wineserver64 -f -p >"$build/wineserver.log" 2>&1 </dev/null &
pids=("$!" "${pids[@]}")

if [ ! -f "$WINEPREFIX/.mvx-ready" ]; then
  "$wine" wineboot -i >/dev/null 2>&1 </dev/null
  "$wine" reg add "HKLM\\Software\\Microsoft\\Windows NT\\CurrentVersion\\AeDebug" /v Debugger /t REG_SZ /d "" /f >/dev/null 2>&1
  "$wine" reg add "HKLM\\Software\\Microsoft\\Windows NT\\CurrentVersion\\AeDebug" /v Auto /t REG_SZ /d 0 /f >/dev/null 2>&1
  "$wine" reg add "HKCU\\Software\\Wine\\WineDbg" /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  "$wine" reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  "$wine" reg add "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
  subs="HKLM\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes"
  for f in "Arial=Liberation Sans" "Times New Roman=Liberation Serif" \
           "Courier New=Liberation Mono" "MS Sans Serif=Liberation Sans"; do
    "$wine" reg add "$subs" /v "${f%%=*}" /t REG_SZ /d "${f#*=}" /f >/dev/null 2>&1
  done
  cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
  touch "$WINEPREFIX/.mvx-ready"
fi
"$wine" wineboot >/dev/null 2>&1 </dev/null
"$wine" "$build/bin/wine_keepalive.exe" >/dev/null 2>&1 </dev/null &
keep_pid=$!

# A Wine process very rarely stays alive after its last test under heavy
# load; such a run is timed out and run once more.
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 180 --repeat after-timeout:2 "$@"
