# Sourced by the whole-process benchmarks: each process runs on the offscreen platform, on a
# screen that every window fits whole, as on the desktop they were laid out for, with a runtime
# folder of its own; `samples` is a folder for the measurements. Both go when the script ends.
runtime_dir=$(mktemp -d)
samples=$(mktemp -d)
trap 'rm -rf "$runtime_dir" "$samples"' EXIT
export XDG_RUNTIME_DIR="$runtime_dir"
echo '{ "screens": [ { "name": "Screen", "x": 0, "y": 0, "width": 1280, "height": 1024 } ] }' \
  >"$runtime_dir/screen.json"
export QT_QPA_PLATFORM=offscreen:configfile=$runtime_dir/screen.json

median() {  # median of the numbers read from standard input
  sort -g | awk '{ v[NR] = $1 } END {
    print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
