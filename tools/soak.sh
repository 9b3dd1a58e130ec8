#!/bin/sh
# Soak: every stage from 1 to 21 plays FRAMES frames (default 36000, ten minutes) of random input
# under the invariant checker, through `cratebound sim --random-input --check`. A failing run is
# repeated exactly with the same SEED.
#
#   tools/soak.sh [BINARY]          environment: FRAMES, SEED, STAGES ("1 2 ... 21")
#
# Exit 0 when every stage ran clean, 1 when any failed an invariant or crashed.
set -u

binary=${1:-build/release/cratebound}
frames=${FRAMES:-36000}
seed=${SEED:-1}
stages=${STAGES:-"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21"}

if [ ! -x "$binary" ]; then
    echo "soak: no executable at $binary (build it first, or pass its path)" >&2
    exit 2
fi

failed=0
for stage in $stages; do
    start=$(date +%s)
    "$binary" sim --stage "$stage" --random-input --seed "$seed" --frames "$frames" --every "$frames" \
        --check >/dev/null 2>"${TMPDIR:-/tmp}/soak-stage-$stage.err"
    status=$?
    elapsed=$(($(date +%s) - start))
    if [ "$status" -eq 0 ]; then
        echo "stage $stage: $frames frames, seed $seed: ok (${elapsed}s)"
    else
        echo "stage $stage: $frames frames, seed $seed: FAILED with exit $status (${elapsed}s)"
        sed 's/^/    /' "${TMPDIR:-/tmp}/soak-stage-$stage.err"
        failed=1
    fi
done
exit "$failed"
