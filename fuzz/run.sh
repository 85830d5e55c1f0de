#!/bin/sh
# Builds the record line fuzzer in the given build directory and runs it for
# a bounded time. Exits non-zero when the fuzzer finds a fault; the input
# that shows it is left in <build-dir>/fuzz/artifacts/.
# Usage: fuzz/run.sh <build-dir> [seconds (60)]
set -eu
if [ $# -lt 1 ]; then
  echo "usage: $0 <build-dir> [seconds]" >&2
  exit 2
fi
build=$1
seconds=${2:-60}
source_dir=$(cd "$(dirname "$0")/.." && pwd)

cmake -S "$source_dir" -B "$build" -G Ninja -DSUITE_FUZZ=ON -DSUITE_BENCHMARKS=OFF \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
ninja -C "$build" record_line_fuzz

# New inputs go to a working corpus in the build directory, never into the
# seed corpus of the source tree.
work="$build/fuzz/corpus"
artifacts="$build/fuzz/artifacts"
mkdir -p "$work" "$artifacts"
"$build/fuzz/record_line_fuzz" "$work" "$source_dir/fuzz/corpus" \
  -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$artifacts/" -print_final_stats=1
