#!/usr/bin/env bash
# A whole user session on a real X display, driven by real input events:
# secondary coil -> T1, top load -> T2, solenoid primary -> T3, "计算" -> T4
# and the frequency, bank sizing from T4, the tuning check (Ctrl+T) and its
# hand-off to T1..T3, the design saved (Ctrl+S) and its report (Ctrl+E), then
# "退出" with exit code 0; then the program started again with the design
# file finds every value, and asks before an unsaved change is given up.
# Usage (under an X server, e.g. xvfb-run -s "-screen 0 1024x768x24 -noreset"):
#   session.sh <vantrelo executable> <folder for screenshots> <tuning_expected>
set -euo pipefail
exe=$1
shots=$2
expected=$3
mkdir -p "$shots"
rm -f "$shots"/*.png
# The session is in Chinese, whatever this machine's locale or its user's
# kept language, and its settings (language, recent files) are its own.
export LC_ALL=C.UTF-8
export XDG_CONFIG_HOME="$shots/config"
rm -rf "$XDG_CONFIG_HOME"

read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
step=0
fail() { echo "FAIL: $*" >&2; exit 1; }

# Top-left corner of a window of w x h twips centred on the screen.
origin() {
  local w=$(( ($1 + 7) / 15 )) h=$(( ($2 + 7) / 15 ))
  echo $(( (screen_w - 1) / 2 - w / 2 )) $(( (screen_h - 1) / 2 - h / 2 ))
}
# Clicks the middle of a control given in twips (left, top, width, height)
# of a window whose top-left corner is ox, oy.
click() {
  local ox=$1 oy=$2 l=$3 t=$4 w=$5 h=$6
  xdotool mousemove $(( ox + (l + w / 2) / 15 )) $(( oy + (t + h / 2) / 15 )) click 1
  sleep 0.3
}
type_into() {  # ox oy l t w h text
  click "$1" "$2" "$3" "$4" "$5" "$6"
  xdotool type --delay 30 -- "$7"
  sleep 0.2
}
# The text of a text box, through the clipboard.
read_box() {  # ox oy l t w h
  click "$1" "$2" "$3" "$4" "$5" "$6"
  xdotool key ctrl+a ctrl+c
  sleep 0.3
  xclip -o -selection clipboard 2>/dev/null || true
}
# An empty box copies nothing: the clipboard keeps a mark put there first.
expect_empty() {  # ox oy l t w h what
  local got
  printf 'no-copy' | xclip -selection clipboard -i >/dev/null 2>&1
  got=$(read_box "$1" "$2" "$3" "$4" "$5" "$6")
  [ "$got" = no-copy ] || fail "$7: expected empty, got '$got'"
  echo "ok: $7 is empty"
}
expect_box() {  # ox oy l t w h expected what
  local got
  got=$(read_box "$1" "$2" "$3" "$4" "$5" "$6")
  [ "$got" = "$7" ] || fail "$8: expected '$7', got '$got'"
  echo "ok: $8 = $got"
}
shot() {
  step=$((step + 1))
  local file
  file=$(printf '%s/%02d-%s.png' "$shots" "$step" "$1")
  import -window root "$file"
  local colours
  colours=$(identify -format '%k' "$file")
  [ "$colours" -gt 16 ] || fail "screenshot $file is blank ($colours colours)"
}
# The program ends within five seconds of what the user did, with exit code 0.
expect_end() {  # what the user did
  local code=0
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the program did not end after $1"
  wait "$pid" || code=$?
  trap - EXIT
  [ "$code" -eq 0 ] || fail "exit code $code after $1"
}
# Numbers the way the program writes them: 15 significant digits.
fmt15() { awk -v v="$1" 'BEGIN { printf "%.15g", v }'; }

"$exe" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

sleep 0.6
shot splash
for _ in $(seq 50); do
  xdotool search --name '^ 主界面$' >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool search --onlyvisible --name '^ 主界面$' >/dev/null || fail "the main window did not appear"
sleep 0.3
# The main window's client area is its designed 6585 x 5655 twips at the
# bottom of the window, under the menu bar.
eval "$(xdotool getwindowgeometry --shell "$(xdotool search --onlyvisible --name '^ 主界面$' | head -1)")"
mx=$X
my=$(( Y + HEIGHT - (5655 + 7) / 15 ))
shot main-window

# A faulting "计算" changes nothing: with T1 -1 the solver fills T4, then the
# frequency faults; the box comes up with T4 empty again. Enter on the
# focused button clicks it, and Enter dismisses the box.
type_into "$mx" "$my" 5280 3720 1095 270 -1
type_into "$mx" "$my" 3600 3720 1095 270 1
type_into "$mx" "$my" 2040 3720 1095 270 1
click "$mx" "$my" 360 3720 1095 270
xdotool key Tab    # from T4 to "计算"
sleep 0.2
xdotool key Return
sleep 0.6
xdotool search --onlyvisible --name '^计算错误$' >/dev/null || fail "no error box after the faulting 计算"
shot fault-box
xdotool key Return
sleep 0.4
xdotool search --onlyvisible --name '^计算错误$' >/dev/null && fail "the error box stayed open"
expect_empty "$mx" "$my" 360 3720 1095 270 "T4 after the fault"
# T1 mended, "计算" goes through.
click "$mx" "$my" 5280 3720 1095 270
xdotool key ctrl+a
xdotool type --delay 30 1
click "$mx" "$my" 360 3720 1095 270
xdotool key Tab
sleep 0.2
xdotool key Return
sleep 0.3
expect_box "$mx" "$my" 360 3720 1095 270 1 "T4 after mending T1"
expect_box "$mx" "$my" 2640 4680 1695 375 159235.668789809 "frequency after mending T1"
click "$mx" "$my" 2280 5160 1935 375   # "清空所有" for the session below

# Secondary coil: 标称0.31mm, D 10 cm, 1000 turns.
click "$mx" "$my" 240 240 3015 1215
read -r ax ay < <(origin 8085 6180)
xdotool mousemove $(( ax + 1800 / 15 + 6 )) $(( ay + 3120 / 15 + 6 )) click 1
sleep 0.2
type_into "$ax" "$ay" 2280 480 1695 495 10
type_into "$ax" "$ay" 2280 1200 1695 495 1000
# A height typed after the turns empties the turns and keeps its digit;
# turns typed again empty the height.
type_into "$ax" "$ay" 2280 1920 1695 495 3
expect_box "$ax" "$ay" 2280 1920 1695 495 3 "height typed after the turns"
expect_empty "$ax" "$ay" 2280 1200 1695 495 "turns after a height was typed"
type_into "$ax" "$ay" 2280 1200 1695 495 1000
expect_empty "$ax" "$ay" 2280 1920 1695 495 "height after the turns were typed"
click "$ax" "$ay" 360 3960 1695 855
expect_box "$ax" "$ay" 3240 3960 1695 855 24183.09 "secondary estimate"
shot secondary-coil
click "$ax" "$ay" 720 5160 1695 615
expect_box "$mx" "$my" 5280 3720 1095 270 24183.09 "T1"

# Top load: a sphere of 10 cm.
click "$mx" "$my" 3360 240 3015 1215
read -r bx by < <(origin 3750 3015)
click "$bx" "$by" 240 840 1695 255
type_into "$bx" "$by" 2160 840 1455 270 10
click "$bx" "$by" 480 1800 975 495
expect_box "$bx" "$by" 2040 2280 1575 390 5.611111 "top-load estimate"
shot top-load
click "$bx" "$by" 480 2400 975 495
expect_box "$mx" "$my" 3600 3720 1095 270 5.611111 "T2"

# Primary solenoid, through the coil-kind chooser: D 20 cm, 10 turns, pitch 1 cm.
# Wheeler's formula on inches / 10, times 10: R = 20 / 25.4 / 2, H = 1 / 25.4 x 10.
t3=$(fmt15 "$(awk 'BEGIN { r = (20 / 25.4) / 2; h = (1 / 25.4) * 10
                          printf "%.17g", ((10 ^ 2 * r ^ 2) / (9 * r + 10 * h)) * 10 }')")
[ "$t3" = 20.7210940737671 ] || fail "the script's own solenoid estimate is $t3"
click "$mx" "$my" 3360 1560 3015 1215
read -r cx cy < <(origin 2025 1545)
shot primary-choice
click "$cx" "$cy" 360 840 1335 495
read -r sx sy < <(origin 6945 4140)
type_into "$sx" "$sy" 2040 120 1695 495 20
type_into "$sx" "$sy" 2040 840 1695 495 10
type_into "$sx" "$sy" 2040 1440 1695 630 1
click "$sx" "$sy" 120 2280 1695 855
expect_box "$sx" "$sy" 3000 2280 1695 855 "$t3" "solenoid estimate"
shot solenoid
click "$sx" "$sy" 2160 3240 1455 735
expect_box "$mx" "$my" 2040 3720 1095 270 "$t3" "T3"

# "计算": the primary capacitance and the frequency.
click "$mx" "$my" 240 5160 1935 375
t4=$(fmt15 "$(awk -v t3="$t3" 'BEGIN { printf "%.17g", (24183.09 * 5.611111) / t3 }')")
freq=$(awk -v t3="$t3" -v t4="$t4" 'BEGIN { printf "%.15g", (1 / (sqrt(t3 * t4) * 6.28)) * 1000000 }')
expect_box "$mx" "$my" 360 3720 1095 270 "$t4" "T4"
expect_box "$mx" "$my" 2640 4680 1695 375 "$freq" "frequency"
shot resonance

# Bank sizing, through the bank-mode chooser; its first opening takes T4.
click "$mx" "$my" 240 1560 3015 1215
read -r kx ky < <(origin 1965 1470)
click "$kx" "$ky" 240 840 1455 495
# It first appears centred at its narrow width (2115 twips outside, 1995
# inside) and widens to the right from there.
read -r fx fy < <(origin 1995 8025)
expect_box "$fx" "$fy" 600 4320 855 375 "$t4" "bank capacitance taken from T4"
type_into "$fx" "$fy" 600 1440 855 375 10000
type_into "$fx" "$fy" 600 1920 855 375 30
type_into "$fx" "$fy" 600 2400 855 375 2000
type_into "$fx" "$fy" 600 2880 855 375 10000
click "$fx" "$fy" 480 4920 1095 375
sleep 0.6
shot bank-types
click "$fx" "$fy" $(( 2040 + 480 )) $(( 480 + 6120 )) 400 975
click "$fx" "$fy" 480 5880 1095 375
# Type 4 derates 2000 V to 1600 V; the series count rounds 10000 / 1600 up.
# Not one whole string: one string of 10000 pF / bank, at least 1.
read -r series parallel < <(awk -v c="$t4" 'BEGIN {
  q = 10000 / 1600; s = int(q); if (s < q) s++
  p = int((c * s) / 10000)
  if (p < 1) { p = 1; s = int(10000 / c); if (s == 0) s = 1 }
  print s, p }')
[ "$series" -eq 7 ] || fail "the script's own series count is $series"
bank=$(fmt15 "$(awk -v s="$series" -v p="$parallel" 'BEGIN { printf "%.17g", (10000 * p) / s }')")
read -r gx gy < <(origin 5040 3060)
expect_box "$gx" "$gy" 960 480 1215 390 "$series" "series count"
expect_box "$gx" "$gy" 960 1080 1215 390 "$parallel" "parallel count"
shot bank-summary
click "$gx" "$gy" 1440 2040 2295 495   # "关闭"
# T4 holds the capacitance of the bank as counted: 10000 pF x parallel / series.
expect_box "$mx" "$my" 360 3720 1095 270 "$bank" "T4 after the bank"

# Tuning check, Ctrl+T from the main window: it takes the coil from the
# windows above and T4. Its first box has the focus; Shift+Tab walks the
# figures from the last one back, then reaches "填入主界面".
{ read -r want_loaded; read -r want_turns; read -r want_t1; read -r want_t2; read -r want_t3; } \
  < <("$expected" "$bank")
xdotool key ctrl+t
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^调谐检查$' >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool search --onlyvisible --name '^调谐检查$' >/dev/null || fail "Ctrl+T did not open the tuning window"
sleep 0.6
shot tuning
focused_text() {
  printf 'no-copy' | xclip -selection clipboard -i >/dev/null 2>&1
  xdotool key ctrl+a ctrl+c
  sleep 0.3
  xclip -o -selection clipboard 2>/dev/null || true
}
back() { for _ in $(seq "$1"); do xdotool key shift+Tab; done; sleep 0.2; }
back 1
got=$(focused_text)
[ "$got" = "$want_turns" ] || fail "tuning turns: expected '$want_turns', got '$got'"
echo "ok: tuning turns = $got"
back 8
got=$(focused_text)
[ "$got" = "$want_loaded" ] || fail "loaded secondary frequency: expected '$want_loaded', got '$got'"
echo "ok: loaded secondary frequency = $got kHz"
back 8
xdotool key space   # "填入主界面"
sleep 0.6
expect_box "$mx" "$my" 5280 3720 1095 270 "$want_t1" "T1 from the tuning check"
expect_box "$mx" "$my" 3600 3720 1095 270 "$want_t2" "T2 from the tuning check (in place)"
expect_box "$mx" "$my" 2040 3720 1095 270 "$want_t3" "T3 from the tuning check"
shot tuning-hand-off

# The design file. Ctrl+S asks where to save it (Qt's own file dialog: there
# is no desktop here to lend its own); the title then names the file. Ctrl+E
# writes the report of the same design.
design=$shots/e2e-design.vantrelo
report=$shots/e2e-design.pdf
rm -f "$design" "$report" "$shots"/report-*.png
wait_for_window() {  # title pattern, what
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "$2 did not appear"
}
# A file dialog: the file name box has the focus; the whole path goes in.
answer_file_dialog() {  # title pattern, path
  wait_for_window "$1" "the dialog $1"
  sleep 0.5
  xdotool key ctrl+a
  xdotool type --delay 20 -- "$2"
  sleep 0.3
  xdotool key Return
  sleep 0.6
}
click "$mx" "$my" 1560 4680 975 255   # the caption "谐振频率": the main window comes to the front
xdotool key ctrl+s
answer_file_dialog '^保存设计$' "$design"
wait_for_window '^ 主界面 — e2e-design.vantrelo$' "the title with the file's name"
[ -s "$design" ] || fail "Ctrl+S wrote no design file"
echo "ok: saved $(wc -c <"$design") bytes; the title names the file"
shot design-saved
click "$mx" "$my" 1560 4680 975 255   # the main window to the front again
xdotool key ctrl+e
answer_file_dialog '^导出报告$' "$report"
for _ in $(seq 50); do [ -s "$report" ] && break; sleep 0.1; done
[ "$(head -c 5 "$report")" = "%PDF-" ] || fail "Ctrl+E wrote no report"
echo "ok: report of $(wc -c <"$report") bytes"

# "退出" ends the program with exit code 0; the design is saved, so nothing is asked.
click "$mx" "$my" 4320 5160 1935 375
expect_end "退出"
echo "ok: exit code 0"

# The program started again with the file, as a file manager starts it: after
# the splash every value is back, in the main window and in the windows
# behind it. The display must answer first (an X server without -noreset
# resets when its last client leaves).
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
"$exe" "$design" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
wait_for_window '^ 主界面 — e2e-design.vantrelo$' "the main window with the design"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$(xdotool search --onlyvisible --name '^ 主界面 — ' | head -1)")"
mx=$X
my=$(( Y + HEIGHT - (5655 + 7) / 15 ))
expect_box "$mx" "$my" 5280 3720 1095 270 "$want_t1" "T1 opened again"
expect_box "$mx" "$my" 3600 3720 1095 270 "$want_t2" "T2 opened again"
expect_box "$mx" "$my" 2040 3720 1095 270 "$want_t3" "T3 opened again"
expect_box "$mx" "$my" 360 3720 1095 270 "$bank" "T4 opened again"
expect_box "$mx" "$my" 2640 4680 1695 375 "$freq" "frequency opened again"
shot design-opened
click "$mx" "$my" 240 240 3015 1215   # the secondary coil window, loaded hidden by the file
expect_box "$ax" "$ay" 2280 480 1695 495 10 "secondary diameter opened again"
expect_box "$ax" "$ay" 2280 1200 1695 495 1000 "secondary turns opened again"
expect_box "$ax" "$ay" 3240 3960 1695 855 24183.09 "secondary estimate opened again"
click "$ax" "$ay" 720 5160 1695 615   # "完成": T1 gets the same estimate, the main window comes back
type_into "$mx" "$my" 3600 3720 1095 270 0   # a change to T2
t2_now=$(read_box "$mx" "$my" 3600 3720 1095 270)
[ "$t2_now" != "$want_t2" ] || fail "typing did not change T2"
click "$mx" "$my" 4320 5160 1935 375   # "退出": the design is unsaved ...
wait_for_window '^Vantrelo$' "the question about unsaved changes"
shot unsaved-question
xdotool key Escape                      # ... and 取消 keeps the program
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "取消 ended the program"
click "$mx" "$my" 4320 5160 1935 375
wait_for_window '^Vantrelo$' "the question about unsaved changes"
xdotool key Return                      # 保存, the question's default: saved, then the end
expect_end "保存"
grep -qF "\"T2\": \"$t2_now\"" "$design" || fail "保存 did not save the changed T2 ($t2_now)"
echo "ok: exit code 0 after 保存, and the file holds the changed T2"

# The report as pictures, one a page.
pdftoppm -r 80 -png "$report" "$shots/report"
pages=$(find "$shots" -name 'report-*.png' | wc -l)
[ "$pages" -ge 2 ] || fail "the report has $pages pages"
for page in "$shots"/report-*.png; do
  [ "$(identify -format '%k' "$page")" -gt 16 ] || fail "report page $page is blank"
done
echo "ok: $step screenshots and a report of $pages pages in $shots"
