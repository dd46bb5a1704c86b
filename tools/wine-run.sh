#!/bin/sh
# Runs a Windows program under 64-bit Wine with the project's prefix.
# tools/check.sh sets the display and prefix up; run alone, it falls back
# to the x64 build's prefix and a throw-away X display.
here=$(cd "$(dirname "$0")/.." && pwd)
: "${WINEPREFIX:=$here/build/x64/wineprefix}"
export WINEPREFIX WINEARCH=win64 WINELOADER=/usr/lib/wine/wine64
export WINEDEBUG="${MVX_WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree=;mshtml=}"
if [ -z "$DISPLAY" ]; then
  exec xvfb-run -a /usr/lib/wine/wine64 "$@"
fi
exec /usr/lib/wine/wine64 "$@"
