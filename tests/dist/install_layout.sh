#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks what landed where.
#   install_layout.sh BUILD_DIR
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
expected="bin/tolvane-simulator
share/applications/org.tolvane.Simulator.desktop
share/doc/tolvane-simulator/changelog.gz
share/doc/tolvane-simulator/copyright
share/icons/hicolor/scalable/apps/org.tolvane.Simulator.svg
share/man/man1/tolvane-simulator.1.gz
share/metainfo/org.tolvane.Simulator.metainfo.xml"
found=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
if [ "$found" != "$expected" ]; then
    printf 'installed:\n%s\nexpected:\n%s\n' "$found" "$expected" >&2
    exit 1
fi
[ -x "$prefix/bin/tolvane-simulator" ]
# The manual page reads without a complaint from the formatter.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/tolvane-simulator.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || { printf 'the manual page has faults:\n%s\n' "$warnings" >&2; exit 1; }
echo "installed as expected"
