#!/bin/sh
# The rooms of ui/ include one another one way only: windows -> widgets -> look, windows ->
# store, and any room -> pictures. Prints every include against that direction and fails.
root=$1
uses() {  # room, then the rooms it may include besides itself and pictures
  room=$1
  shift
  for file in "$root"/ui/"$room"/*.h "$root"/ui/"$room"/*.cpp; do
    [ -e "$file" ] || continue
    for used in $(sed -n 's|^#include "ui/\([a-z_]*\)/.*|\1|p' "$file" | sort -u); do
      case " $room pictures $* " in
        *" $used "*) ;;
        *) echo "${file#"$root"/} includes ui/$used/" ;;
      esac
    done
  done
}
wrong=$(
  uses windows widgets look store
  uses widgets look
  uses look
  uses store
  uses pictures
)
[ -z "$wrong" ] || { echo "$wrong"; exit 1; }
