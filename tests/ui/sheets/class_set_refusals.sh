#!/usr/bin/env bash
# The command line refuses what it cannot do with exit code 2 and a message on standard error,
# and writes or changes no file: an argument it does not understand, a folder that is not there.
#   class_set_refusals.sh PROGRAM
set -euo pipefail
# As on a machine without a screen: the command chooses Qt's offscreen platform itself.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
echo "the sheets the teacher printed last week" >zadani.pdf
before=$(ls -l --time-style=full-iso)

refused() {  # what the message must say, then the arguments
  said=$1
  shift
  status=0
  "$program" "$@" >out.txt 2>err.txt || status=$?
  [ "$status" -eq 2 ] || { echo "'$*' ended with $status, not 2"; exit 1; }
  grep -qF -- "$said" err.txt || { echo "'$*' said:"; cat err.txt; exit 1; }
  [ ! -s out.txt ] || { echo "'$*' wrote to standard output"; exit 1; }
  rm out.txt err.txt
  [ "$(ls -l --time-style=full-iso)" = "$before" ] || { echo "'$*' changed the folder:"; ls -la; exit 1; }
}

refused "Číslo varianty musí být od 1 do 9999, např. --variants 1-30." \
  --variants 0-5 --sheets zadani.pdf --key reseni.pdf
refused "První varianta rozsahu nesmí být větší než poslední" --variants 30-1 --sheets zadani.pdf
refused "Varianty „abc“ nejsou číslo ani rozsah" --variants abc --sheets zadani.pdf
refused "Číslo zadání musí být jedno z: 1–8; např. --tasks 1,2,6." --tasks 1,9 --sheets zadani.pdf
# A task the program does not offer is refused as one out of range.
refused "Číslo zadání musí být jedno z: 1–8;" --tasks 12 --sheets zadani.pdf
refused "Zadejte aspoň jedno zadání" --tasks "" --sheets zadani.pdf
refused "Zadejte, kam se mají zapsat listy" --tasks 1 --variants 1-30
refused "Neznámá volba „--sheet“" --sheet zadani.pdf
refused "Složka „$work/chybí“ neexistuje." --sheets zadani.pdf --key chybí/reseni.pdf
# A file where the folder should be: no folder to write in either.
refused "„$work/zadani.pdf“ není složka, ale soubor." --key zadani.pdf/reseni.pdf
echo "every refusal left the folder as it was"
