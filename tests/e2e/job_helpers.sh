# Shared by the tmux tests of the editor as a job: a ZORVANE.CFG of known
# bytes, the editor as a job of a job-control shell in the pane, and the
# checks that the terminal is the user's again. Source it with the editor's
# path as $1; $zorvcfg, $cfg and the helpers of tmux_helpers.sh are set.
zorvcfg=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/tmux_helpers.sh"
cfg="$work/ZORVANE.CFG"
known_bytes='D:\\DOORS\\\r\n3\r\n12\r\n6\r\n1\r\n2\r\n5\r\nABC\r\nY\r\n'

write_known_file() { printf "$known_bytes" >"$cfg"; }
file_untouched() { [ "$(cat "$cfg")" = "$(printf "$known_bytes")" ]; }

# editor_script DIR AFTER [COMMAND...]: DIR/pane.sh, to be run by `sh -m`
# so that COMMAND (the editor unless given) is a job in its own process
# group, which can be stopped. In DIR, the script prints MAIN-SCREEN, runs
# $pane_setup and keeps the stty settings in `before`; when the job ends or
# stops, its status goes to `status` and the settings to `after` (standard
# output and error to `stdout` and `stderr`); then AFTER (shell text) runs.
# TERM names a terminal with cursor styles.
editor_script() {
  local dir=$1 after=$2
  shift 2
  [ $# -gt 0 ] || set -- "$zorvcfg"
  rm -f "$dir"/{status,after,line,stdout,stderr}
  {
    # A job that died of SIGINT makes the shell interrupt itself; the trap
    # keeps it going to note the status.
    echo "trap : INT; cd '$dir'; echo MAIN-SCREEN; ${pane_setup:-:}; stty -g >before"
    printf 'TERM=tmux-256color'
    printf ' %q' "$@"
    echo ' >stdout 2>stderr; echo $? >status; stty -g >after'
    echo "$after"
    echo 'sleep 60'
  } >"$dir/pane.sh"
}

# start_editor [AFTER [COMMAND...]]: the editor_script of $work in a new
# pane, once its picture shows; $editor_pid is the editor's process. What
# the pane is sent from then on is kept in $work/output.
start_editor() {
  local after=${1:-true}
  shift $(($# > 0))
  editor_script "$work" "$after" "$@"
  rm -f "$work/output"
  start_pane "sh -m '$work/pane.sh'"
  wait_long 30 "the editor's picture" eval 'pane_has "Path to drop file" || test -s "$work/status"'
  [ ! -s "$work/status" ] || fail "the editor ended at once with $(cat "$work/status"): $(cat "$work/stdout")"
  tm pipe-pane -o "cat >>'$work/output'"
  editor_pid=$(pgrep -P "$(pane_flag pane_pid)")
  [ -n "$editor_pid" ] || fail "no editor process under the shell"
}

# The path field emptied (Alt+D) and TEXT typed into it, insert mode on, so
# the cursor has the insert shape.
type_path() {
  tm send-keys M-d Insert
  tm send-keys -l "$1"
  wait_until "the typed path" pane_has "Path to drop file $1"
}

# status_is WHAT STATUS: once the job has ended or stopped, its status.
status_is() {
  wait_until "the editor to end or stop" test -s "$work/after"
  [ "$(cat "$work/status")" = "$2" ] || fail "$1: status $(cat "$work/status"), not $2"
}

# The terminal as the shell left it: the same stty settings, the cursor
# shown in its default style, no mouse reporting, the main screen.
expect_restored() {
  cmp -s "$work/before" "$work/after" || fail "$1: stty settings differ"
  flag_is alternate_on 0 || fail "$1: still on the alternate screen"
  flag_is cursor_flag 1 || fail "$1: cursor not visible"
  flag_is wrap_flag 1 || fail "$1: autowrap left off"
  for mode in mouse_any_flag mouse_button_flag mouse_standard_flag mouse_sgr_flag; do
    flag_is $mode 0 || fail "$1: $mode left on"
  done
  [ "$(grep -aoE $'\e\\[[0-9] q' "$work/output" | tail -1)" = $'\e[0 q' ] ||
    fail "$1: the cursor style was not reset"
  pane_has MAIN-SCREEN || fail "$1: the main screen is not back"
}

# Cooked mode: what is typed is echoed, and a line reaches the shell's
# `read` ($read_line as the AFTER of start_editor) once Enter is pressed.
read_line='read -r typed; echo "$typed" >line'
expect_cooked() {
  tm send-keys -l "cooked-$1"
  wait_until "the echo of typed text" pane_has "cooked-$1"
  tm send-keys Enter
  wait_until "the line" grep -qx "cooked-$1" "$work/line"
}

# expect_back_and_saving WHAT: after a stop and continue, the whole picture
# with the typed path, keys still reach the path field, and F10 saves them
# with status 0; mouse reporting is on again.
expect_back_and_saving() {
  rm -f "$work/status"
  wait_until "the picture again" flag_is alternate_on 1
  wait_until "the picture again" pane_has 'Path to drop file Q:\EDITED\'
  pane_has "Card back mEssage ABC" || fail "$1: the picture is not whole"
  pane_has "Tab, ALT + Letter, or Mouse to Enter and move" || fail "$1: no hint bar"
  flag_is mouse_sgr_flag 1 || fail "$1: mouse reporting not back"
  tm send-keys -l 'ZZ'
  wait_until "keys after $1" pane_has 'Path to drop file Q:\EDITED\ZZ'
  tm send-keys F10
  wait_until "the editor to end" test -s "$work/status"
  [ "$(cat "$work/status")" = 0 ] || fail "status $(cat "$work/status") after $1"
  [ "$(head -1 "$cfg")" = $'Q:\\EDITED\\ZZ\\\r' ] || fail "saved after $1: $(head -1 "$cfg")"
}
