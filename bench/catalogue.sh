#!/usr/bin/env bash
# A category of 10,000 mods, with 30 and with 3,000 installed mods in the settings.
set -euo pipefail
for installed in 30 3000; do
    QT_QPA_PLATFORM=offscreen "$1/bench/bench_catalogue" 10000 "$installed" 7 2>/dev/null
done
