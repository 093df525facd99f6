#!/bin/bash
# A 100,000-design study (the 40 arrangement over 100 ... 5,000 kbbl and
# 0 ... 20,500 t at Hs 10 m, 101,146 designs) by dravelin-calc on one thread
# and by the numpy peer, without and with the design check, alternately, ROUNDS
# times (5 unless given); prints each run's wall time and the medians. First
# it compares the two programs' CSVs, without and with the check, byte for
# byte, and stops if they differ: the figures compare the same work only
# while the outputs are the same.
#
# The peer runs twice a round: with glibc's exp, sin and cos (its default,
# which gives the check's very doubles) and with numpy's own vectorised ones
# (NPY_DISABLE_CPU_FEATURES empty), as a user's numpy would run; those differ
# from glibc's in the last bits of some doubles, which the written texts
# have not shown. The ratios are taken against the faster of the two.
#   bench/peer/side-by-side.sh build/ci/src/apps/dravelin-calc [ROUNDS] [CPU]
# CPU: the core every run is pinned to (taskset), 5 unless given.
set -eu
calc=$1
rounds=${2:-5}
cpu=${3:-5}
peer="$(dirname "$0")/dravelin_peer.py"
study=(--capacity 100:5000:10 --payload 0:20500:100 --hs 10 --variant 40)
time_of() { # seconds of wall time of a command, its output discarded
    local start end
    start=$(date +%s.%N)
    taskset -c "$cpu" "$@" > /dev/null 2> /dev/null
    end=$(date +%s.%N)
    echo "$end - $start" | bc
}
median() { sort -g | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for check in "" --check; do
    taskset -c "$cpu" "$calc" "${study[@]}" --threads 1 $check > "$work/calc.csv"
    taskset -c "$cpu" /usr/bin/python3 "$peer" "${study[@]}" $check > "$work/peer.csv" 2> /dev/null
    if ! cmp -s "$work/calc.csv" "$work/peer.csv"; then
        echo "the peer's CSV differs from dravelin-calc's${check:+ with $check}:" >&2
        cmp "$work/calc.csv" "$work/peer.csv" >&2
        exit 1
    fi
done
echo "the CSVs are the same, without and with --check ($(($(wc -l < "$work/calc.csv") - 1)) designs)"
rm -f "$work"/*.csv
for ((r = 1; r <= rounds; ++r)); do
    d=$(time_of "$calc" "${study[@]}" --threads 1)
    p=$(time_of /usr/bin/python3 "$peer" "${study[@]}")
    po=$(NPY_DISABLE_CPU_FEATURES= time_of /usr/bin/python3 "$peer" "${study[@]}")
    dc=$(time_of "$calc" "${study[@]}" --threads 1 --check)
    pc=$(time_of /usr/bin/python3 "$peer" "${study[@]}" --check)
    pco=$(NPY_DISABLE_CPU_FEATURES= time_of /usr/bin/python3 "$peer" "${study[@]}" --check)
    echo "round $r: dravelin $d s, peer $p s (numpy's own functions $po s);" \
        "with --check: dravelin $dc s, peer $pc s (numpy's own functions $pco s)"
    echo "$d $p $po $dc $pc $pco" >> "$work/times"
done
for column in 1 2 3 4 5 6; do
    eval "m$column=$(awk -v c=$column '{print $c}' "$work/times" | median)"
done
faster() { echo "if ($1 < $2) $1 else $2" | bc; }
f1=$(faster "$m2" "$m3")
f2=$(faster "$m5" "$m6")
echo "medians: dravelin $m1 s, peer $m2 s, with numpy's own functions $m3 s" \
    "(dravelin at $(echo "scale=2; $f1 / $m1" | bc)x the faster peer's designs/s)"
echo "with --check: dravelin $m4 s, peer $m5 s, with numpy's own functions $m6 s" \
    "(dravelin at $(echo "scale=2; $f2 / $m4" | bc)x the faster peer's)"
