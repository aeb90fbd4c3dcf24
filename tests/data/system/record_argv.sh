#!/bin/sh
# Stands in for the desktop's opener: writes the arguments after its first one, each ended by a
# NUL byte, to the file named by its first argument (whole or not at all).
out=$1
shift
printf '%s\0' "$@" > "$out.part" && mv "$out.part" "$out"
