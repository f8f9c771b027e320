#!/bin/sh
# Prints the volume label of the file system that holds the working folder
# (nothing when it has none).
label=$(findmnt -n -o LABEL --target . 2>/dev/null) || label=""
printf '%s' "$label"
exit 0
