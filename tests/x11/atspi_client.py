#!/usr/bin/python3
"""Plays Tumbalo as a screen reader user would, over AT-SPI alone.

Finds the game's window, checks that the 48 cards are there with their names, turns
cards by their press action until a pair leaves the board, and reads the score.
Prints what it found as "key: value" lines; exits 1 at the first thing that is wrong.
"""
import re
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

DOWN = re.compile(r"^Card (\d+) of 48, face down$")
UP = re.compile(r"^([A-Z][a-z]+), face up$")
changed = []
removed = []


def fail(message):
    print("error: " + message, flush=True)
    sys.exit(1)


def wait_for(test, seconds, what):
    """Runs the event loop (so events arrive) until test() gives a true value."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        value = test()
        if value:
            return value
        time.sleep(0.02)
    fail("timed out waiting for " + what)


def registered_events():
    """The events the registry tells applications someone listens to."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType.new("(s)"), 0, 5000, None)[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    try:
        reply = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                              "org.a11y.atspi.Registry", "GetRegisteredEvents", None, None, 0,
                              5000, None)
        return [event for _, event in reply[0]]
    finally:
        bus.close_sync(None)


def find_window():
    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "Tumbalo":
                for child in app:
                    if child is not None and child.getRole() == pyatspi.ROLE_FRAME:
                        return child
        return None
    return wait_for(look, 60, "the game's window")


def cards(window):
    """The cards on the board by number, from the tree as it is now."""
    found = {}
    for child in window:
        if child is None or child.getRole() != pyatspi.ROLE_PUSH_BUTTON:
            continue
        name = child.name
        match = DOWN.match(name)
        if match:
            found[int(match.group(1))] = child
        elif UP.match(name):
            # A face-up card keeps its place in the tree's order.
            found[-len(found) - 1] = child
    return found


def static_text(window, prefix):
    for child in window:
        if child is not None and child.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC) \
                and child.name.startswith(prefix):
            return child.name
    return None


def press(card):
    action = card.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            action.doAction(i)
            return
    fail("no press action on " + card.name)


def face_of(card, number):
    def shown():
        match = UP.match(card.name)
        return match.group(1) if match else None
    face = wait_for(shown, 10, "card %d to show its face" % number)
    print("turned: Card %d -> %s" % (number, card.name), flush=True)
    return face


def answer_unicorn_dialog():
    def dialog():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "Tumbalo":
                for child in app:
                    if child is not None and child.getRole() == pyatspi.ROLE_DIALOG:
                        return child
        return None
    found = wait_for(dialog, 10, "the unicorn dialog")
    print("dialog: " + found.name, flush=True)
    for child in found:
        if child is not None and child.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            press(child)
            return
    fail("the unicorn dialog has no button")


def main():
    # What a screen reader listens to; the game sends only what someone listens to.
    pyatspi.Registry.registerEventListener(
        lambda event: changed.append(event.source.name),
        "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(
        lambda event: removed.append(event.any_data) if event.type.endswith(":remove") else None,
        "object:children-changed")
    pyatspi.Registry.registerEventListener(lambda event: None, "object:state-changed")
    pyatspi.Registry.registerEventListener(lambda event: None, "focus:")
    # A reader listens before the game starts, as one started with the session does: an
    # application whose bridge is starting up while a listener registers can miss it.
    def flat(event):
        return event.replace("-", "").replace(":", "").lower()
    wait_for(lambda: any(flat(e).startswith("objectpropertychangeaccessiblename")
                         for e in registered_events()), 20, "the registry to know the listeners")
    print("listening: yes", flush=True)
    window = find_window()
    print("window: " + window.name, flush=True)
    board = cards(window)
    numbers = sorted(n for n in board if n > 0)
    if numbers != list(range(1, 49)):
        fail("cards found: %s" % numbers)
    print("cards: %d" % len(numbers), flush=True)
    print("bonus: " + (static_text(window, "Unicorn bonus: ") or "none"), flush=True)
    print("score: " + (static_text(window, "Total score: ") or "none"), flush=True)

    # The command column: named by its hints, the sound switch a check box with its state.
    names = [c.name for c in window if c is not None]
    for command in ("New game", "High scores", "Pause", "About...", "Visit homepage"):
        if command not in names:
            fail("no command named %r in %s" % (command, names))
    switch = next((c for c in window if c is not None and c.name == "Sound on/off"), None)
    if switch is None or switch.getRole() != pyatspi.ROLE_CHECK_BOX:
        fail("the sound switch is not a check box")
    def checked():
        return switch.getState().contains(pyatspi.STATE_CHECKED)
    was = checked()
    press(switch)
    wait_for(lambda: checked() != was, 10, "the sound switch to change")
    print("sound: %s -> %s" % ("on" if was else "off", "on" if checked() else "off"), flush=True)
    press(switch)
    wait_for(lambda: checked() == was, 10, "the sound switch to change back")

    # Turns cards as a player with a good memory: every face seen is remembered.
    seen = {}  # face -> numbers of cards seen face down again
    order = list(range(1, 49))
    pair = None
    while pair is None:
        first = next((f for f, at in seen.items() if len(at) == 2), None)
        if first is not None:
            a, b = seen[first]
        else:
            a = order.pop(0)
        press(board[a])
        fa = face_of(board[a], a)
        if first is None:
            if len(seen.get(fa, [])) == 1:
                b = seen[fa][0]
            else:
                b = order.pop(0)
        press(board[b])
        fb = face_of(board[b], b)
        if fa == fb:
            pair = (a, b, fa)
            break
        seen.setdefault(fa, []).append(a)
        seen.setdefault(fb, []).append(b)
        wait_for(lambda: DOWN.match(board[a].name) and DOWN.match(board[b].name), 10,
                 "a mismatch to turn back")
        print("mismatch: %d %d" % (a, b), flush=True)

    a, b, face = pair
    if face == "Unicorn":
        answer_unicorn_dialog()
    # The pair leaves the tree, after the half second it stays on show.
    pair_cards = (board[a], board[b])
    wait_for(lambda: not any(c in pair_cards for c in window), 10, "the pair to leave the board")
    print("pair: %d %d %s" % (a, b, face), flush=True)
    left = cards(window)
    print("left: %d" % len(left), flush=True)
    if any(n < 0 for n in left):
        fail("a card of the pair is still there face up")
    if not any(UP.match(name) for name in changed):
        fail("no name-change event for a card turned up: %s" % changed[:5])
    print("events: %d" % len(changed), flush=True)
    print("removals: %d" % len(removed), flush=True)
    score = wait_for(lambda: (lambda s: s if s and s != "Total score: 0" else None)(
        static_text(window, "Total score: ")), 10, "the score to change")
    print("score: " + score, flush=True)


if __name__ == "__main__":
    main()
