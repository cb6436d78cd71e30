#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# Writes the source release, beadora-VERSION.tar.gz, into DIR (by default the
# current directory): the files git tracks, as the work tree has them, in the
# folder beadora-VERSION. The same files give the same bytes: sorted by name,
# owned by root, modes 644 and 755, every time stamp SOURCE_DATE_EPOCH (by
# default the time of the last commit), compressed without a name or time.
# Beside it, beadora-VERSION.tar.gz.sha256 holds its SHA-256 checksum, as
# sha256sum -c reads it in DIR.
#
# Usage: scripts/release.sh [DIR]
set -eu
mkdir -p "${1:-.}"
out=$(cd "${1:-.}" && pwd)
cd "$(dirname "$0")/.."
version=$(sed -n 's/^project(Beadora VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
name=beadora-$version
: "${SOURCE_DATE_EPOCH:=$(git log -1 --format=%ct)}"
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "release.sh: $name.tar.gz holds changes that are not committed" >&2
fi

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/$name"
git ls-files -z | xargs -0 cp --parents --no-dereference -t "$stage/$name"
LC_ALL=C tar --create --file=- --directory="$stage" --format=gnu --sort=name --mtime="@$SOURCE_DATE_EPOCH" \
    --owner=0 --group=0 --numeric-owner --mode=u=rwX,go=rX "$name" | gzip -9n >"$stage/$name.tar.gz"
(cd "$stage" && sha256sum "$name.tar.gz" >"$name.tar.gz.sha256")
mv "$stage/$name.tar.gz" "$out/$name.tar.gz"
mv "$stage/$name.tar.gz.sha256" "$out/$name.tar.gz.sha256"
echo "$out/$name.tar.gz"
