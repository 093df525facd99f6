#!/bin/bash
# dravelin-calc of two builds, byte for byte: single designs (--json --check,
# --check, --json --check --damping 0.2) of N random inputs (numbers, edge
# values, texts that are no numbers) and four --check studies on 1 and 4
# threads.  bench/peer/compare-builds.sh BEFORE/src/apps AFTER/src/apps [N]
# Compare dravelin-calc outputs of two builds byte for byte.
A=$1; B=$2; N=${3:-2200}
set -u
fail=0
python3 - "$N" > /tmp/designs19.txt <<'PY'
import random, sys
random.seed(19)
n=int(sys.argv[1])
specials=["0","-100","1e-300","1e300","abc","","-5","0.0001","20","35","100000"]
for i in range(n):
    v=random.choice(["40","50","60"])
    def num(lo,hi):
        r=random.random()
        if r<0.05: return random.choice(specials)
        x=random.uniform(lo,hi)
        return random.choice([f"{x:.0f}",f"{x:.2f}",f"{x:.6g}"])
    c=num(-100,8000); p=num(-20000,60000); h=num(-1,25)
    print(v,c,p,h)
PY
i=0
while read v c p h; do
  for opts in "--json --check" "--check" "--json --check --damping 0.2"; do
    ra=$($A/dravelin-calc --capacity="$c" --payload="$p" --hs="$h" --variant $v $opts 2>&1; echo "rc=$?")
    rb=$($B/dravelin-calc --capacity="$c" --payload="$p" --hs="$h" --variant $v $opts 2>&1; echo "rc=$?")
    if [ "$ra" != "$rb" ]; then echo "DIFF: $v $c $p $h $opts"; fail=1; fi
  done
  i=$((i+1))
done < /tmp/designs19.txt
echo "designs compared: $i"
# studies with --check
for st in "--capacity 100:5000:250 --payload 0:20500:1000 --hs 0:12:0.5 --variant 40" \
          "--capacity 500:1500:100 --payload -3000:9000:500 --hs 2.5:10:0.5 --variant 50" \
          "--capacity 0:8000:400 --payload 0:40000:2500 --hs 1:20:1 --variant 60" \
          "--capacity 100:5000:10 --payload 0:20500:100 --hs 10 --variant 40"; do
  for t in 1 4; do
    $A/dravelin-calc $st --check --threads $t > /tmp/sa.csv 2>/dev/null; ea=$?
    $B/dravelin-calc $st --check --threads $t > /tmp/sb.csv 2>/dev/null; eb=$?
    if ! cmp -s /tmp/sa.csv /tmp/sb.csv || [ $ea != $eb ]; then echo "STUDY DIFF: $st threads $t"; fail=1; fi
    echo "study $(wc -l < /tmp/sa.csv) lines, $(md5sum < /tmp/sa.csv | cut -c1-8): $st --threads $t"
  done
done
[ $fail = 0 ] && echo "ALL IDENTICAL"
