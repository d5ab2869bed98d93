#!/bin/sh
# Compiler launcher of the include check (cmake/IncludeCheck.cmake): runs the
# compile command it is given with -fsyntax-only, which checks the file without
# making code, and leaves an empty file where the object would be, so that Ninja
# compiles it again only when the file or a header it includes changes.
out=
prev=
for arg in "$@"; do
  [ "$prev" = "-o" ] && out=$arg
  prev=$arg
done
"$@" -fsyntax-only || exit
[ -z "$out" ] || : > "$out"
