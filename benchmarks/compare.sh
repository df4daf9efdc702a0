#!/usr/bin/env bash
# Builds `bench` in Release from two commits and runs the two side by side, in
# turns, to print the time per move and the rollout games per second of each and
# their ratios. The runs alternate so that both see the same load; the best and
# the median of the rounds are shown (the best is the figure least disturbed by
# other work on the machine). The signatures and rollout checksums of the two
# are printed as well: an engine change that keeps the play shows them equal.
#
# Usage: benchmarks/compare.sh BEFORE [AFTER] [ROUNDS] [ROLLOUT_GAMES]
#   BEFORE, AFTER  commits (AFTER defaults to HEAD)
#   ROUNDS         runs of each bench (default 5)
#   ROLLOUT_GAMES  games per rollout of bench (default 360, its own default)
# Environment: JOBS (build jobs, default 4); KEEP=1 keeps the build directory.
# Each commit is checked out with `git worktree` into a temporary directory, built
# there and removed again at the end.
set -euo pipefail

before_ref=${1:?"usage: $0 BEFORE [AFTER] [ROUNDS] [ROLLOUT_GAMES]"}
after_ref=${2:-HEAD}
rounds=${3:-5}
games=${4:-360}
jobs=${JOBS:-4}

repo=$(git rev-parse --show-toplevel)
before_commit=$(git -C "$repo" rev-parse --verify "$before_ref^{commit}")
after_commit=$(git -C "$repo" rev-parse --verify "$after_ref^{commit}")
work=$(mktemp -d "${TMPDIR:-/tmp}/corvell-compare.XXXXXX")

cleanup() {
    for name in before after; do
        if [ -d "$work/$name" ]; then git -C "$repo" worktree remove --force "$work/$name" >/dev/null 2>&1 || true; fi
    done
    if [ "${KEEP:-0}" != 1 ]; then rm -rf "$work"; fi
}
trap cleanup EXIT

launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Paths below the temporary directory hash alike from run to run.
    export CCACHE_BASEDIR="$work"
fi

build() {
    local name=$1 commit=$2
    git -C "$repo" worktree add --detach "$work/$name" "$commit" >/dev/null 2>&1
    cmake -S "$work/$name" -B "$work/$name/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVELL_TESTS=OFF \
        "${launcher[@]}" >"$work/$name.cmake.log" 2>&1
    if ! ninja -C "$work/$name/build" -j "$jobs" bench >"$work/$name.build.log" 2>&1; then
        echo "build of $name ($commit) failed; see $work/$name.build.log" >&2
        KEEP=1
        exit 1
    fi
}

echo "before: $before_commit"
echo "after:  $after_commit"
echo "building (Release) ..."
build before "$before_commit"
build after "$after_commit"

# One run: prints "ms_per_move games_per_second signature checksum".
run() {
    "$work/$1/build/benchmarks/bench" "$games" | awk '
        /^time per move:/ { ms = $4 }
        /^rollout games per second:/ { gps = $5 }
        /^signature:/ { sig = $2 }
        /^rollout checksum:/ { sum = $3 }
        END { print ms, gps, sig, sum }'
}

: >"$work/before.runs"
: >"$work/after.runs"
for ((r = 1; r <= rounds; ++r)); do
    run before >>"$work/before.runs"
    run after >>"$work/after.runs"
    echo "round $r of $rounds done"
done

# best and median of a column: "best median"
stats() {
    local file=$1 column=$2 order=$3
    sort -g $order -k"$column","$column" "$file" | awk -v c="$column" '
        { v[NR] = $c }
        END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print v[1], m }'
}

read -r b_ms_best b_ms_med < <(stats "$work/before.runs" 1 "")
read -r a_ms_best a_ms_med < <(stats "$work/after.runs" 1 "")
read -r b_gps_best b_gps_med < <(stats "$work/before.runs" 2 -r)
read -r a_gps_best a_gps_med < <(stats "$work/after.runs" 2 -r)
read -r _ _ b_sig b_sum < <(head -n1 "$work/before.runs")
read -r _ _ a_sig a_sum < <(head -n1 "$work/after.runs")

echo
printf '%-28s %14s %14s %10s\n' "" "before" "after" "ratio"
awk -v b="$b_ms_best" -v a="$a_ms_best" 'BEGIN { printf "%-28s %11.3f ms %11.3f ms %9.2fx\n", "time per move (best)", b, a, b / a }'
awk -v b="$b_ms_med" -v a="$a_ms_med" 'BEGIN { printf "%-28s %11.3f ms %11.3f ms %9.2fx\n", "time per move (median)", b, a, b / a }'
awk -v b="$b_gps_best" -v a="$a_gps_best" 'BEGIN { printf "%-28s %14.1f %14.1f %9.2fx\n", "rollout games/s (best)", b, a, a / b }'
awk -v b="$b_gps_med" -v a="$a_gps_med" 'BEGIN { printf "%-28s %14.1f %14.1f %9.2fx\n", "rollout games/s (median)", b, a, a / b }'
printf '%-28s %14s %14s\n' "signature" "$b_sig" "$a_sig"
printf '%-28s %14s %14s\n' "rollout checksum" "$b_sum" "$a_sum"
if [ "$b_sig" = "$a_sig" ] && [ "$b_sum" = "$a_sum" ]; then
    echo "play: the same"
else
    echo "play: DIFFERENT"
fi
