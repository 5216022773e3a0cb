"""What the tests' Python scripts share: waiting for a condition, never for longer than a bound,
and walking a screen reader's tree. Each script finds this module by its own place: tests/ is
the folder above tests/qt/ and tests/web/, and two above bench/web/ and resources/screenshot/."""

import os
import time


class TimedOut(AssertionError):
    """A condition that did not hold within its bound."""


def first_within(condition, seconds=20, interval=0.05):
    """The first true value of condition(), asked again every `interval` seconds until `seconds`
    have passed; the last value, false, when none came. For a caller that goes on without it
    and says itself what did not come. Asked much more often, a screen reader's registry falls
    behind the program it is asked about."""
    end = time.monotonic() + seconds
    while True:
        found = condition()
        if found or time.monotonic() > end:
            return found
        time.sleep(interval)


def wait_for(condition, what=None, seconds=20, interval=0.05):
    """The first true value of condition() within `seconds`; raises TimedOut, saying that `what`
    did not come within them, when none came. Without `what`, the condition is named by the
    line of the script it was written on."""
    found = first_within(condition, seconds, interval)
    if not found:
        if what is None:
            code = getattr(condition, "__code__", None)
            what = (f"the condition of {os.path.basename(code.co_filename)}:{code.co_firstlineno}"
                    if code else repr(condition))
        raise TimedOut(f"{what} did not come within {seconds} s")
    return found


def descendants(node):
    """Every node below `node` in a screen reader's tree, depth first; the holes that a
    registry leaves where a node has just gone are skipped."""
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)
