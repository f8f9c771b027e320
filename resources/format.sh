#!/bin/sh
# Formatting a medium is not offered on this platform: the storage is a
# folder of the computer.
echo "format: not supported" >&2
exit 1
