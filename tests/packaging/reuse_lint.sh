#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# reuse lint on the source's own files, whatever else lies in its folder (a
# build folder under any name, a DESTDIR): in a git checkout the files git
# tracks, as the work tree has them; in an unpacked release its files, less
# the build folder. Copied aside, as scripts/release.sh copies them, and
# linted there.
#
# Usage: reuse_lint.sh SOURCE BUILD
set -eu
source=$(cd "$1" && pwd -P)
build=$(cd "$2" && pwd -P)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cd "$source"
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$source" ]; then
    git ls-files -z | xargs -0 cp --parents --no-dereference -t "$stage"
else
    case "$build/" in
        "$source"/*) inside=./${build#"$source"/} ;;
        *) inside= ;;
    esac
    find . ${inside:+-path "$inside" -prune -o} \( -type f -o -type l \) -print0 |
        xargs -0 cp --parents --no-dereference -t "$stage"
fi
reuse --root "$stage" lint
