#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# Builds the program with the benchmarks and measures it against the baseline
# window: start-up to the first frame, memory and CPU once idle, and Next
# presses, from outside under Xvfb in interleaved runs; then the in-process
# costs with Google Benchmark, a press also with each choice made and with a
# screen reader listening. Prints the absolute medians and the ratios,
# then the cost of the worst About pictures and help files.
#
#   ./scripts/bench.sh [rounds]     (default 30 rounds of one run each)
set -eu
cd "$(dirname "$0")/.."
rounds="${1:-30}"
presses=100
idle=60

packages="cmake make g++ qt6-base-dev qt6-base-private-dev fonts-liberation xvfb dbus-daemon libbenchmark-dev libx11-dev libxdamage-dev libxtst-dev"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    as_root=""
    [ "$(id -u)" -eq 0 ] || as_root="sudo"
    echo "Installing:$missing"
    $as_root apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -qq --no-install-recommends $missing
fi

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBEADORA_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)" --target VODURURE baseline beadora-probe inprocess outside-inputs >/dev/null
# Written out to disk: until the kernel writes them back, the pages of a file
# just built count as private dirty memory of every process that maps it.
sync

program=build-bench/program/VODURURE
baseline=build-bench/bench/baseline
probe=build-bench/bench/beadora-probe
work=$(mktemp -d)
servers=""
bus=""
cleanup() {
    for pid in $servers $bus; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Bare X servers: no window manager, nothing else drawing. The idle run shows
# both windows at once, each on a server of its own so that neither covers
# the other.
start_server() {  # name
    Xvfb -noreset -nolisten tcp -displayfd 3 -screen 0 1024x768x24 3>"$work/$1" >"$work/$1.log" 2>&1 &
    servers="$servers $!"
    while [ ! -s "$work/$1" ]; do sleep 0.05; done
}
start_server one
start_server two
one=":$(cat "$work/one")"
two=":$(cat "$work/two")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A font cache of its own, built by the warm-up runs: a start-up that finds
# the system's cache stale (other programs on a shared machine rewrite it)
# rebuilds it and takes five times as long.
cat >"$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><cachedir>$work/fontcache</cachedir><include>/etc/fonts/fonts.conf</include></fontconfig>
EOF
export FONTCONFIG_FILE="$work/fonts.conf"
# A session bus, as on a desktop.
dbus-daemon --session --fork --nopidfile --print-address=4 --print-pid=5 4>"$work/bus" 5>"$work/bus.pid" 2>/dev/null
bus=$(cat "$work/bus.pid")
DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

measure() {  # display, label, probe options...
    display=$1
    label=$2
    shift 2
    if [ "$label" = program ]; then exe=$program; else exe=$baseline; fi
    printf '%s ' "$label"
    DISPLAY=$display "$probe" "$@" -- "$exe"
}

echo "Warming up the caches"
measure "$one" program --settle-ms 200 >/dev/null
measure "$one" baseline --settle-ms 200 >/dev/null

echo "Start-up, memory and $presses Next presses: $rounds interleaved rounds"
: >"$work/runs"
i=1
while [ "$i" -le "$rounds" ]; do
    if [ $((i % 2)) -eq 1 ]; then order="program baseline"; else order="baseline program"; fi
    for label in $order; do
        measure "$one" "$label" --settle-ms 1500 --presses "$presses" >>"$work/runs"
    done
    i=$((i + 1))
done

echo "Idle for $idle s, both windows side by side"
measure "$one" program --settle-ms 1000 --idle-s "$idle" >"$work/idle.program" &
idle_program=$!
measure "$two" baseline --settle-ms 1000 --idle-s "$idle" >"$work/idle.baseline"
wait "$idle_program"
cat "$work/idle.program" "$work/idle.baseline" >>"$work/runs"

values() {  # label, key: one value a line
    grep "^$1 " "$work/runs" | tr ' ' '\n' | sed -n "s/^$2=//p"
}
median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
minimum() {
    sort -n | head -n 1
}
total() {
    awk '{ s += $1 } END { print s + 0 }'
}
row() {  # title, key, statistic, unit
    p=$(values program "$2" | $3)
    b=$(values baseline "$2" | $3)
    awk -v t="$1" -v p="$p" -v b="$b" -v u="$4" \
        'BEGIN { printf "%-34s %12.1f %12.1f  %-4s %6.3f\n", t, p, b, u, (b > 0 ? p / b : 0) }'
}

echo
printf '%-34s %12s %12s  %-4s %6s\n' "" program baseline "" ratio
row "start-up to first frame, minimum" startup_us minimum us
row "start-up to first frame, median" startup_us median us
row "CPU until first frame, median" startup_cpu_us median us
row "RSS once idle, median" rss_kib median KiB
row "private dirty once idle, median" private_dirty_kib median KiB
row "CPU per Next press, median" press_cpu_us median us
row "press to redraw, median" press_latency_us median us
row "press to redraw, 90th centile" press_latency_p90_us median us
row "press to redraw, worst of a run" press_latency_max_us median us
row "presses dropped, total" dropped total ""
row "CPU while idle $idle s" idle_cpu_us median us
row "wake-ups while idle $idle s" idle_wakeups median ""
row "window damage while idle $idle s" idle_damage median ""

echo
echo "In process, offscreen platform (Google Benchmark, median CPU time of 5 repetitions)"
build-bench/bench/inprocess --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_out="$work/inprocess.csv" --benchmark_out_format=csv \
    >"$work/inprocess.txt" 2>&1 || { cat "$work/inprocess.txt"; exit 1; }
grep 'start-up drawing' "$work/inprocess.txt"
printf '%-34s %12s %12s  %-4s %6s\n' "" program baseline "" ratio
awk -F, '$1 ~ /_median"$/ {
        name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
        who = name; sub(/.*_/, "", who); sub(/_[^_]*$/, "", name)
        names[name] = 1; cpu[name, who] = $4
        # The program with a choice made or a screen reader listening.
        if (who ~ /^Program./) variants[name, who] = 1
    }
    END {
        for (k in names)
            printf "%-34s %12.1f %12.1f  us   %6.3f\n", k, cpu[k, "Program"] / 1000, cpu[k, "Baseline"] / 1000,
                cpu[k, "Program"] / cpu[k, "Baseline"]
        for (v in variants) {
            split(v, part, SUBSEP)
            label = part[1] ", " substr(part[2], 8)
            printf "%-34s %12.1f %12.1f  us   %6.3f\n", label, cpu[part[1], part[2]] / 1000,
                cpu[part[1], "Baseline"] / 1000, cpu[part[1], part[2]] / cpu[part[1], "Baseline"]
        }
    }' "$work/inprocess.csv" | sort

echo
echo "The worst files the program directory may hold, loaded as the program loads them (Google Benchmark)"
build-bench/bench/outside-inputs
