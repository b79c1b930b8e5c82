#!/usr/bin/env bash
# Times `LC_ALL=C grep -c -F` and the peer reply engines on the benchmark's own material, and
# prints them against the reply engine's turns.
# Usage: bench/peers.sh BUILD_DIR   (a Release build configured with -DTAVIOLA_BENCH=ON)
set -euo pipefail

build=${1:?usage: bench/peers.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
bench="$build/bench/taviola_bench"
work="$build/bench/peers-work"
[ -x "$bench" ] || { echo "no $bench: build with -DTAVIOLA_BENCH=ON first" >&2; exit 1; }
"$(dirname "$0")/../scripts/install-deps.sh" bench

# The peers come from the pinned lockfile, into the build tree, never into the sources.
mkdir -p "$work"
cp "$here/peers/package.json" "$here/peers/package-lock.json" "$here/peers/.npmrc" "$here/peers/peers.js" "$work/"
(cd "$work" && npm ci --no-audit --no-fund --ignore-scripts >/dev/null)

echo "generating the material (the benchmark's seed)..."
"$bench" --export-peers="$work/data" | tail -1

# grep: the best of five runs over the 10^6-line base file, the whole process's CPU time (user and
# system), as the reply engine's times are CPU times too.
grep_lines=$(LC_ALL=C grep -c -F -f "$work/data/keyword.txt" "$work/data/reacword.wrd" || true)
grep_best=
for _ in 1 2 3 4 5; do
  # Not into /dev/null: grep notices it and stops at the first match.
  t=$( { TIMEFORMAT='%3U %3S'; time LC_ALL=C grep -c -F -f "$work/data/keyword.txt" "$work/data/reacword.wrd" >"$work/grep.out"; } 2>&1 )
  t=$(awk '{ printf "%d", ($1 + $2) * 1000000 }' <<<"$t")
  if [ -z "$grep_best" ] || [ "$t" -lt "$grep_best" ]; then grep_best=$t; fi
done

echo "timing the reply engine..."
"$bench" --benchmark_filter='^(anchor/grep/1000000|file_turn/no_match/1000000|memory_turn/(no_match|last_entry)/(1000|10000))$' \
  --benchmark_out="$work/taviola.json" --benchmark_out_format=json >/dev/null

for engine in rivescript elizabot; do
  for n in 1000 10000; do
    echo "timing $engine with $n rules..."
    (cd "$work" && node peers.js "$engine" "data/rules-$n.json" data/phrases.json) >"$work/$engine-$n.json"
  done
done

node - "$work" "$grep_best" "$grep_lines" <<'JS'
const fs = require('fs');
const [work, grepMicros, grepLines] = process.argv.slice(2);
const runs = JSON.parse(fs.readFileSync(`${work}/taviola.json`, 'utf8')).benchmarks;
const seconds = (name) => {
  const b = runs.find((r) => r.run_name === name || r.name === name);
  if (!b) return NaN;
  const unit = { ns: 1e-9, us: 1e-6, ms: 1e-3, s: 1 }[b.time_unit];
  return b.cpu_time * unit;
};
const peer = (engine, n) => JSON.parse(fs.readFileSync(`${work}/${engine}-${n}.json`, 'utf8'));
const grep = Number(grepMicros) / 1e6;
const line = (what, value, goal) => console.log(`  ${what.padEnd(66)} ${value.toPrecision(6).padStart(12)}${goal || ''}`);
const verdict = (ratio, limit) => `  (goal >= ${limit})  ${ratio >= limit ? 'met' : 'not met'}`;

console.log(`\nLC_ALL=C grep -c -F over the 10^6-line base: ${(grep * 1e3).toFixed(1)} ms CPU (best of 5), ${grepLines} lines`);
line('grep process / in-process grep anchor', grep / seconds('anchor/grep/1000000'));
line('file turn, no match, 10^6 / grep process', seconds('file_turn/no_match/1000000') / grep);
console.log('\nPer reply, peer / memory turn (same entries, same phrases; CPU time)');
for (const n of [1000, 10000]) {
  for (const kind of ['no_match', 'last_entry']) {
    const ours = seconds(`memory_turn/${kind}/${n}`);
    const rive = peer('rivescript', n)[kind] / ours;
    const eliza = peer('elizabot', n)[kind] / ours;
    line(`RiveScript, ${n} rules, ${kind}`, rive, n === 10000 ? verdict(rive, 1000) : '');
    line(`elizabot, ${n} rules, ${kind}`, eliza, n === 10000 ? verdict(eliza, 100) : '');
  }
}
JS
