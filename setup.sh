#!/usr/bin/env bash
# One-time, idempotent set-up of a Debian 12 x86-64 machine: toolchains,
# Wine, test tools and the cross-compiled image libraries.
set -euo pipefail
cd "$(dirname "$0")"
SUDO=""; [ "$(id -u)" = 0 ] || SUDO=sudo

PKGS="cmake ninja-build ccache dpkg-dev googletest
 g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
 g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix
 mingw-w64-tools libz-mingw-w64-dev
 wine64 libwine libwine-dev fonts-wine fonts-liberation fonts-dejavu-core
 libxrender1 libxrandr2 libxi6 libxcursor1 libxcomposite1 libxinerama1 libxfixes3 libxxf86vm1 libgnutls30
 xvfb unixodbc odbcinst libsqliteodbc
 python3 python3-shapely python3-svgelements python3-pil python3-ezdxf python3-kaitaistruct librsvg2-bin libjpeg-turbo-progs libwmf-bin tidy ghostscript"

missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done

need_src=0
src=/etc/apt/sources.list.d/debian.sources
if [ -f "$src" ] && ! grep -q '^Types:.*deb-src' "$src"; then
  $SUDO sed -i 's/^Types: deb$/Types: deb deb-src/' "$src"; need_src=1
fi

if [ -n "$missing" ] || [ "$need_src" = 1 ]; then
  $SUDO apt-get update -q
fi
if [ -n "$missing" ]; then
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $missing
fi

tools/build-deps.sh
echo "setup: done"
