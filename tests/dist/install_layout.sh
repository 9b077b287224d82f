#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what landed where.
#   install_layout.sh BUILD_DIR
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
expected="bin/tolvane-simulator
share/applications/org.tolvane.Simulator.desktop
share/icons/hicolor/scalable/apps/org.tolvane.Simulator.svg
share/metainfo/org.tolvane.Simulator.metainfo.xml"
found=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
if [ "$found" != "$expected" ]; then
    printf 'installed:\n%s\nexpected:\n%s\n' "$found" "$expected" >&2
    exit 1
fi
[ -x "$prefix/bin/tolvane-simulator" ]
echo "installed as expected"
