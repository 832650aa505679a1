#!/usr/bin/env python3
"""Cross-checks the IBAN checksum verdicts of vxident against python-stdnum.

For every country of our table whose IBAN layout the peer knows, it makes
random valid IBANs of the right length and form, then single-character
substitutions and adjacent transpositions of them that keep the layout, and
compares our verdict with the peer's on every one."""
import os
import random
import re
import subprocess
import sys
import tempfile

try:
    from stdnum import iban as peer
    from stdnum.exceptions import InvalidChecksum, ValidationError
except ImportError:
    print("python3-stdnum is not installed; skipping")
    sys.exit(77)

TOOL = sys.argv[1]
ALPHABET = {"n": "0123456789", "a": "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
            "c": "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"}


def run_tool(stdin, *args):
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, VX_HOME=home)
        done = subprocess.run([TOOL] + list(args), input=stdin, capture_output=True,
                              env=env, timeout=60, encoding="utf-8")
    if done.returncode == 2:
        sys.exit("vxident failed: " + done.stderr)
    return done.stdout.splitlines()


def layout(country):
    """The character classes of the peer's BBAN layout, or None."""
    info = peer._ibandb.info(country)
    structure = info[0][1].get("bban") if info and info[0][1] else None
    if not structure:
        return None
    classes = []
    for count, kind in re.findall(r"([1-9][0-9]*)!([nac])", structure):
        classes += [kind] * int(count)
    return classes


def peer_verdict(number):
    """True when the peer accepts the number; every case keeps the layout,
    so a rejection can only be its checksum."""
    try:
        peer.validate(number, check_country=False)
    except InvalidChecksum:
        return False
    except ValidationError as error:
        sys.exit("%s: generated number breaks the peer's layout: %s" % (number, error))
    return True


def cases_for(country, classes, rng):
    """Valid numbers, then substitutions and adjacent transpositions of them
    that keep every character in the class its place allows."""
    kinds = ["a", "a", "n", "n"] + classes
    for _ in range(3):
        bban = "".join(rng.choice(ALPHABET[kind]) for kind in classes)
        number = country + peer.calc_check_digits(country + "00" + bban) + bban
        yield number
        for pos in rng.sample(range(2, len(number)), 4):
            choices = [ch for ch in ALPHABET[kinds[pos]] if ch != number[pos]]
            yield number[:pos] + rng.choice(choices) + number[pos + 1:]
        for pos in range(2, len(number) - 1):
            first, second = number[pos], number[pos + 1]
            if first != second and second in ALPHABET[kinds[pos]] and first in ALPHABET[kinds[pos + 1]]:
                yield number[:pos] + second + first + number[pos + 2:]


def main():
    rng = random.Random(20240611)
    ours = [line.split()[0] for line in run_tool(None, "countries")]
    numbers = []
    skipped = []
    for country in ours:
        classes = layout(country)
        if classes is None:
            skipped.append(country)
            continue
        numbers += list(cases_for(country, classes, rng))

    lines = run_tool("".join("iban %s\n" % number for number in numbers))
    if len(lines) != len(numbers):
        sys.exit("expected %d verdicts, got %d" % (len(numbers), len(lines)))
    mismatches = []
    accepted = 0
    for number, line in zip(numbers, lines):
        verdict = line.split(": ", 1)[1]
        ours_ok = verdict == "gültig"
        accepted += ours_ok
        if not ours_ok and "Prüfsumme" not in verdict:
            mismatches.append("%s: not a checksum verdict: %s" % (number, verdict))
        elif ours_ok != peer_verdict(number):
            mismatches.append("%s: vxident %s, peer %s" % (number, ours_ok, not ours_ok))
    if mismatches:
        print("\n".join(mismatches))
        sys.exit(1)
    if accepted == 0 or accepted == len(numbers):
        sys.exit("the cases do not exercise both verdicts (%d of %d valid)" % (accepted, len(numbers)))
    print("%d IBANs of %d countries (%d valid) agree with the peer (not known to it: %s)"
          % (len(numbers), len(ours) - len(skipped), accepted, " ".join(skipped)))


main()
