#!/usr/bin/env python3
"""Runs vxrc on small manifests: a good one gives a table, a bad one a clear
message naming the line and exit status 1, never a crash."""
import os
import subprocess
import sys
import tempfile

TOOL = sys.argv[1]
failures = []


def run(manifest_text):
    with tempfile.TemporaryDirectory() as folder:
        manifest = os.path.join(folder, "test.rc")
        with open(manifest, "w", encoding="utf-8") as f:
            f.write(manifest_text)
        output = os.path.join(folder, "out.cpp")
        done = subprocess.run([TOOL, "TestResources", output, manifest], capture_output=True,
                              timeout=60, encoding="utf-8")
        table = open(output, encoding="latin-1").read() if os.path.exists(output) else ""
    return done.returncode, done.stderr, table


code, err, table = run('STRING 11045 "Sonntag"\nBITMAP 16003 "abc"\n')
if code != 0 or "11045u" not in table or "16003u" not in table:
    failures.append("good manifest: status %d, stderr %r" % (code, err))

for name, text, message in [
        ("letters as a string number", 'STRING elf "x"\n', 'test.rc:1: "elf" is no resource number'),
        ("a number too large", '\nSTRING 70000 "x"\n', 'test.rc:2: "70000" is no resource number'),
        ("a number with a tail", 'BITMAP 12x "x"\n', 'test.rc:1: "12x" is no resource number'),
        ("a bad hexadecimal escape", 'STRING 1 "a\\xZZ"\n', "test.rc:1: \\x needs two hexadecimal digits"),
        ("a short hexadecimal escape", 'STRING 1 "a\\x4"\n', "test.rc:1: \\x needs two hexadecimal digits"),
        ("a missing number", 'STRING\n', 'test.rc:1: "" is no resource number'),
]:
    code, err, _ = run(text)
    if code != 1 or message not in err:
        failures.append("%s: status %d (want 1), stderr %r (want %r)" % (name, code, err, message))

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
