"""Plays the game as a screen reader user does, through AT-SPI (pyatspi): reads the opening
message and answers it with its button, reads the countdown and the reset button, walks up
through the one door of tests/app/one_door_building.txt with xdotool (pressing on until the
escape begins), answers the messages with their buttons, and waits until the countdown's value
has gone down three seconds while arrows are pressed, each second told by one value-changed
event; then Ctrl+R begins the building again with its countdown full.

Usage: screen_reader_client.py <ready file> <pid file> <opening message> <countdown name>
                               <reset name>
Runs on the display and the accessibility bus of its environment. It listens for value changes
first and then writes <ready file>, so that the game, started after that, knows of the listener
from its start (Qt sends only the events some client listens for); then it reads the game's
process id from <pid file>. Every wait polls for the state it waits for, up to a bound far above
what a loaded machine needs.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

BOUND_S = 60.0

ready_file, pid_file = sys.argv[1:3]
opening_text, countdown_name, reset_name = sys.argv[3:6]
game_pid = None
value_events = []
last_problem = None


def fail(what):
    note = f" (last error: {last_problem})" if last_problem else ""
    print(f"FAIL: {what}{note}", file=sys.stderr)
    sys.exit(1)


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, find):
    """Polls find() until it gives something; an object that goes away while it is read
    (a message just answered) counts as not yet."""
    global last_problem
    deadline = time.monotonic() + BOUND_S
    while True:
        pump()
        try:
            found = find()
        except GLib.Error as problem:
            last_problem, found = problem, None
        if found:
            return found
        if time.monotonic() > deadline:
            fail(f"{what} within {BOUND_S:.0f} s")
        time.sleep(0.05)


def game_started():
    global game_pid
    try:
        with open(pid_file, encoding="ascii") as f:
            game_pid = int(f.read().strip())
    except (OSError, ValueError):
        return False
    return True


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == game_pid:
            return app
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def messages(app):
    """The game's message boxes on screen, as screen readers see them: alerts."""
    return [w for w in app if w is not None and w.getRole() == pyatspi.ROLE_ALERT and showing(w)]


def texts_of(box):
    return [n.name for n in box if n is not None and n.getRole() == pyatspi.ROLE_LABEL and n.name]


def gone(box):
    try:
        state = box.getState()
        return state.contains(pyatspi.STATE_DEFUNCT) or not state.contains(pyatspi.STATE_SHOWING)
    except GLib.Error:
        return True


def answer(box):
    """Presses the message's button, as a screen reader user does, and waits until it closed."""
    print(f"message: {texts_of(box)}")
    button = pyatspi.findDescendant(box, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    if button is None:
        fail(f"the message {texts_of(box)} has no button")
    button.queryAction().doAction(0)
    wait_for("the answered message to close", lambda: gone(box))


def named(app, name):
    return pyatspi.findDescendant(app, lambda n: n is not None and n.name == name)


def keys(*names):
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quarvent - "],
                            capture_output=True, text=True, timeout=30).stdout.split()
    if not window:
        return False
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True, timeout=30)
    subprocess.run(["xdotool", "key", "--delay", "50", *names], check=True, timeout=30)
    return True


def on_value(event):
    if event.source is not None and event.source.name == countdown_name:
        value_events.append(event.source.queryValue().currentValue)


pyatspi.Registry.registerEventListener(on_value, "object:property-change:accessible-value")
with open(ready_file, "w", encoding="ascii") as f:
    f.write("listening\n")
wait_for("the game's process id", game_started)

app = wait_for("the game on the accessibility bus", game)
opening = wait_for("the opening message", lambda: messages(app))[0]
if opening_text not in texts_of(opening):
    fail(f"the opening message reads {texts_of(opening)}, not {opening_text!r}")
if opening.description != opening_text:
    fail(f"the opening message is described as {opening.description!r}")
answer(opening)

countdown = wait_for(f"the countdown named {countdown_name!r}", lambda: named(app, countdown_name))
start = countdown.queryValue().currentValue
if start != 60:
    fail(f"the countdown starts at {start}, not 60")
print(f"countdown before the escape: {start}")

# Up through the trigger row: the trap, its messages and the reset button; then up through the
# door, which closes the last door: the escape and its message. The presses the game has taken
# while a message is open move once it has been answered.
wait_for("the game window after the opening message", lambda: keys(*["Up"] * 15))


def escape_begun():
    boxes = messages(app)
    if boxes:
        answer(boxes[0])
        return False
    if showing(countdown):
        return True
    # On a slow machine the trap's first message can open while the presses above are still
    # being sent: those that come after it go to the message, as a player's do, and the player
    # stops short of the door. So with no message open, up again: past the door the building is
    # open floor for another thirty rows.
    keys("Up")
    return False


wait_for("the escape, its messages answered", escape_begun)

reset = wait_for(f"the reset button named {reset_name!r}", lambda: named(app, reset_name))
if reset.getRole() != pyatspi.ROLE_PUSH_BUTTON or not showing(reset):
    fail(f"the reset button is a {reset.getRoleName()}, showing: {showing(reset)}")
print(f"reset button: {reset.name!r}, {reset.description!r}")

# Three seconds of the escape with arrows pressed all along, which keep the key-polling timer
# ticking every 10 ms: the value is told once for each second shown, never at the ticks between.
def three_seconds_gone():
    keys(*["Left", "Right"] * 5)
    return countdown.queryValue().currentValue <= start - 3 and len(value_events) >= 3


wait_for(f"three seconds of the countdown, told (value {countdown.queryValue().currentValue}, "
         f"events {value_events})", three_seconds_gone)
print(f"countdown during the escape: {countdown.queryValue().currentValue}, "
      f"value-changed events with {value_events}")
if value_events != [start - 1 - i for i in range(len(value_events))]:
    fail(f"the value-changed events told {value_events}, not each second once from {start - 1}")

# Ctrl+R after the steps: the building begins again, its countdown full.
keys("ctrl+r")
wait_for("the countdown full again after Ctrl+R",
         lambda: countdown.queryValue().currentValue == start)
print(f"countdown after Ctrl+R: {countdown.queryValue().currentValue}")
