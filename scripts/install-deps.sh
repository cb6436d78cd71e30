#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# Installs the Debian packages that building, packaging and running ("run") or
# testing ("test") need, when they are missing.
set -eu

packages="cmake make g++ clang qt6-base-dev qt6-base-private-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin fonts-liberation dpkg-dev file"
if [ "${1:-run}" = test ]; then
    packages="$packages xvfb xauth xdotool python3-xlib x11-utils imagemagick faketime dbus at-spi2-core python3-pyatspi python3-gi util-linux fonts-dejavu-core tzdata weston qt6-wayland qt6-gtk-platformtheme reuse lintian desktop-file-utils appstream librsvg2-bin groff-base man-db openbox orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng libclang-rt-14-dev stress-ng debhelper build-essential git appstream-compose strace"
fi

missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
else
    as_root="sudo"
fi
echo "Installing:$missing"
$as_root apt-get update -qq
DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -qq --no-install-recommends $missing
