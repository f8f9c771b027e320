#!/bin/sh
# Prints the total and the free size, in KiB, of the file system that holds
# the folder given as the only argument, as "<total>,<free>".
[ "$#" -eq 1 ] || exit 2
# In the POSIX form the capacity ("NN%") is the only field ending in "%":
# the sizes are found from it, so blanks in the device name do not matter.
df -Pk -- "$1" | awk '
    NR == 2 {
        for (i = NF; i > 3; --i) {
            if ($i ~ /^[0-9]+%$/) {
                printf "%s,%s\n", $(i - 3), $(i - 1)
                found = 1
                exit
            }
        }
    }
    END { exit found ? 0 : 1 }'
