#!/usr/bin/env bash
# Texts cross between the core's UTF-8 byte strings and QString in one place,
# ui/common/utf8_text.h; a second spelling elsewhere in the Qt side could pick
# another encoding unnoticed. The command line's local-encoding conversions
# (arguments and terminal output) are another matter and not listed here.
#
#   text_conversion_check.sh SOURCE_DIR
set -uo pipefail
cd "${1:?usage: text_conversion_check.sh SOURCE_DIR}" || exit 1
found=$(grep -rnE 'fromUtf8|fromStdString|toStdString|toUtf8' ui app --include='*.cpp' --include='*.h' |
    grep -v '^ui/common/utf8_text\.h:')
if [[ -n $found ]]; then
    echo "FAIL: text converted outside ui/common/utf8_text.h:" >&2
    echo "$found" >&2
    exit 1
fi
echo PASS
