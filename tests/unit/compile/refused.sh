#!/bin/sh
# Usage: refused.sh REASON COMPILER ARGS...: passes when the compiler refuses
# the source and says REASON (an extended regular expression), so that a
# case refused for another reason, a typo, say, does not pass.
reason=$1
shift
output=$("$@" 2>&1) && { echo "compiled, but should have been refused: $reason"; exit 1; }
echo "$output" | grep -Eq "$reason" && exit 0
echo "$output"
echo "refused, but not for: $reason"
exit 1
