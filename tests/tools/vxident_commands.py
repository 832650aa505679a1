#!/usr/bin/env python3
"""Runs vxident with arguments and with standard input and compares what it
prints and its exit status with what a user must see."""
import os
import subprocess
import sys
import tempfile

TOOL = sys.argv[1]
failures = []


def run(args, stdin=None):
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, VX_HOME=home)
        done = subprocess.run([TOOL] + args, input=stdin, capture_output=True,
                              env=env, timeout=60, encoding="utf-8")
    return done.returncode, done.stdout, done.stderr


def expect(name, args, stdout, status, stdin=None):
    code, out, err = run(args, stdin)
    if out != stdout or code != status:
        failures.append("%s:\n  status %d (want %d)\n  got:\n%s\n  want:\n%s\n  stderr: %s"
                        % (name, code, status, out, stdout, err))


expect("valid arguments",
       ["iban", "DE89370400440532013000", "bic", "DEUTDEFF500", "ci", "DE98ZZZ09999999999",
        "etin", "check", "MSTRMXAX70A01U", "etin", "calc", "Mustermann", "Max", "19700101",
        "iban-de", "37040044", "532013000"],
       "iban DE89370400440532013000: gültig\n"
       "bic DEUTDEFF500: gültig\n"
       "ci DE98ZZZ09999999999: gültig\n"
       "etin check MSTRMXAX70A01U: gültig\n"
       "etin calc Mustermann Max 19700101: MSTRMXAX70A01U\n"
       "iban-de 37040044 532013000: DE89370400440532013000\n", 0)

expect("invalid arguments",
       ["iban", "DE88370400440532013000", "iban", "XX89370400440532013000", "iban", "DE89",
        "bic", "DEUTDEFF5", "bic", "DEUT12FF", "ci", "DE97ZZZ09999999999",
        "etin", "check", "MSTRMXAX70A01", "etin", "check", "MSTRMXAX70A01V",
        "etin", "calc", "Mustermann", "Max", "1970011",
        "iban-de", "3704004", "532013000", "iban-de", "37040044", "12345678901"],
       "iban DE88370400440532013000: ungültig: Die Prüfsumme der eingegebenen IBAN ist ungültig!\n"
       "iban XX89370400440532013000: ungültig: Der Ländercode der eingegebenen IBAN ist ungültig!\n"
       "iban DE89: ungültig: Die Länge der eingegebenen IBAN ist ungültig!\n"
       "bic DEUTDEFF5: ungültig: Die Länge der eingegebenen BIC ist ungültig!\n"
       "bic DEUT12FF: ungültig: Der Ländercode der eingegebenen BIC ist ungültig!\n"
       "ci DE97ZZZ09999999999: ungültig: Die Prüfsumme der eingegebenen Gläubiger-ID ist ungültig!\n"
       "etin check MSTRMXAX70A01: ungültig: Die eTIN muss 14-stellig sein.\n"
       "etin check MSTRMXAX70A01V: ungültig: Die Prüfziffer ist nicht korrekt.\n"
       "etin calc Mustermann Max 1970011: ungültig: Das Geburtsdatum muss die Form JJJJMMTT haben.\n"
       "iban-de 3704004 532013000: ungültig: Die Bankleitzahl muss aus genau acht Ziffern bestehen.\n"
       "iban-de 37040044 12345678901: ungültig: Die Kontonummer muss aus einer bis zehn Ziffern bestehen.\n",
       1)

expect("standard input with groups, quotes and umlauts", [],
       "iban DE89370400440532013000: gültig\n"
       "iban de89370400440532013000: gültig\n"
       "etin calc Dr. von Müller Jürgen 19851231: MLLRJRGN85L31R\n"
       "etin check MSTR-XAX70A01U: ungültig: Die eTIN darf keine Sonderzeichen enthalten.\n",
       1,
       stdin="# comment\n"
             "iban DE89 3704 0044 0532 0130 00\n"
             "\n"
             "iban de89370400440532013000\r\n"
             "etin calc \"Dr. von Müller\" Jürgen 19851231\n"
             "etin check MSTR-XAX70A01U\n")

code, out, err = run(["frobnicate", "iban", "DE89370400440532013000"])
if code != 2 or out != "" or "frobnicate" not in err:
    failures.append("unknown command: status %d, out %r, err %r" % (code, out, err))
code, out, err = run(["etin", "calc", "Mustermann"])
if code != 2:
    failures.append("missing operands: status %d" % code)

code, out, err = run(["countries"])
lines = out.splitlines()
if code != 0 or len(lines) != 58 or lines[0] != "AD 020 Andorra" or "DE 280 Deutschland" not in lines \
        or "AT 040 Österreich" not in lines or lines[-1] != "YT 175 Mayotte":
    failures.append("countries: status %d, %d lines, first %r" % (code, len(lines), lines[:1]))

for flag in ["--help", "-h"]:
    code, out, err = run([flag])
    if code != 0 or not out.startswith("Aufruf: vxident") or "etin calc NAME VORNAME JJJJMMTT" not in out \
            or err != "":
        failures.append("%s: status %d, out %r, err %r" % (flag, code, out[:80], err))

# A month or day the eTIN cannot hold is replaced, and the user is warned.
code, out, err = run(["etin", "calc", "Mustermann", "Max", "19701300"])
if code != 0 or out != "etin calc Mustermann Max 19701300: MSTRMXAX70A01U\n" \
        or "Monat \"13\"" not in err or "Tag \"00\"" not in err:
    failures.append("replaced date: status %d, out %r, err %r" % (code, out, err))
code, out, err = run(["etin", "calc", "Mustermann", "Max", "19700101"])
if err != "":
    failures.append("valid date warns: %r" % err)

# Started at a terminal without arguments, it says what it waits for; from a
# pipe it stays quiet.
try:
    import pty
    master, slave = pty.openpty()
except OSError:
    master = None
if master is not None:
    with tempfile.TemporaryDirectory() as home:
        child = subprocess.Popen([TOOL], stdin=slave, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                 env=dict(os.environ, VX_HOME=home), encoding="utf-8")
        os.close(slave)
        os.write(master, b"bic DEUTDEFF500\n\x04")
        out, err = child.communicate(timeout=60)
        os.close(master)
    if child.returncode != 0 or "Standardeingabe" not in err or out != "bic DEUTDEFF500: gültig\n":
        failures.append("terminal: status %d, out %r, err %r" % (child.returncode, out, err))
code, out, err = run([], stdin="bic DEUTDEFF500\n")
if err != "":
    failures.append("pipe: stderr %r" % err)

if failures:
    print("\n\n".join(failures))
    sys.exit(1)
print("vxident: all command checks passed")
