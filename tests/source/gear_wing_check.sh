#!/usr/bin/env bash
# The gear window stands on its own: nothing of it includes a file of the
# main window (it takes the main window's set-up as a value from the
# program), and its words come from the core's catalogue alone, never through
# Qt's translation (words_check.py checks the look-ups).
#
#   gear_wing_check.sh SOURCE_DIR
set -uo pipefail
cd "${1:?usage: gear_wing_check.sh SOURCE_DIR}" || exit 1
status=0
found=$(grep -rnE '#include "(core|ui)/main_window/' core/gear ui/gear --include='*.cpp' --include='*.h')
if [[ -n $found ]]; then
    echo "FAIL: the gear window includes a file of the main window:" >&2
    echo "$found" >&2
    status=1
fi
found=$(grep -rnE '(^|[^[:alnum:]_])tr\(|QT_TR_NOOP|QT_TRANSLATE|Q_DECLARE_TR_FUNCTIONS|QCoreApplication::translate' \
    ui/gear app/commands --include='*.cpp' --include='*.h' |
    grep -v '^ui/gear/translation\.cpp:')
if [[ -n $found ]]; then
    echo "FAIL: the gear window translates through Qt, not the core's catalogue:" >&2
    echo "$found" >&2
    status=1
fi
[[ $status == 0 ]] && echo PASS
exit $status
