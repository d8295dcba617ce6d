#!/bin/sh
# The rooms of ui/ include one another one way only: windows -> widgets -> look, windows ->
# store, windows -> sheets -> widgets, look and store (which includes none of them), any room
# -> pictures, and any room -> formulas, which includes none of them (the composer of formulas
# stands below everything that shows one). Prints every include against
# that direction and fails.
root=$1
uses() {  # room, then the rooms it may include besides itself, pictures and formulas
  room=$1
  shift
  below="pictures formulas"
  [ "$room" = formulas ] && below=""
  for file in "$root"/ui/"$room"/*.h "$root"/ui/"$room"/*.cpp; do
    [ -e "$file" ] || continue
    for used in $(sed -n 's|^#include "ui/\([a-z_]*\)/.*|\1|p' "$file" | sort -u); do
      case " $room $below $* " in
        *" $used "*) ;;
        *) echo "${file#"$root"/} includes ui/$used/" ;;
      esac
    done
  done
}
wrong=$(
  uses windows widgets look store sheets
  uses sheets widgets look store
  uses widgets look
  uses look
  uses store
  uses pictures
  uses formulas
)
[ -z "$wrong" ] || { echo "$wrong"; exit 1; }
