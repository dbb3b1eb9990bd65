"""Runs the study in batch for `make run`: the whole transcript into a log,
every line as the class prints it; on the terminal the progress of the 46
weight passes, ROOT's warnings and errors, the whole summary, and where the
output file and the log are.  Exits with ROOT's status.

    .venv/bin/python tools/run_study.py 'STUDY LINE' [--folder DIR] [--log FILE]

ROOT starts in the checkout (its rootlogon.C builds and loads the libraries);
the study runs in DIR, the working folder by default, and the log goes to
DIR/Mevlark-run.log unless --log names another file.
"""
import argparse
import glob
import os
import pathlib
import signal
import subprocess
import sys
import time

REPO = pathlib.Path(__file__).resolve().parent.parent
PASSES = 46
PASS_LINE = " Getting PDF weights for index "
WALK_LINE = "Events to process "
# Lines of the weight passes that the terminal does not repeat (the log keeps them).
PASS_CHATTER = (" Found a b quark in proton: particle ", " ISet ", "shat ", " pthat ", "Index ")


def shown(line, in_summary):
    """Whether the terminal shows line: the summary after the walk, and
    every line of ROOT or of the class that is no pass chatter."""
    return in_summary or not line.startswith(PASS_CHATTER)


def root_command():
    """root.exe itself: the wheel's .venv/bin/root is a Python script around
    it, which an interrupt would stop before the study says so."""
    found = sorted(glob.glob(str(REPO / ".venv/lib/python*/site-packages/ROOT/bin/root.exe")))
    return found[0] if found else str(REPO / ".venv" / "bin" / "root")


def cpp_string(path):
    """path as the text of a C++ string literal."""
    return str(path).replace("\\", "\\\\").replace('"', '\\"')


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("study", help="the batch line of the study")
    parser.add_argument("--folder", default=".", help="where the study runs and writes (default: here)")
    parser.add_argument("--log", help="the log file (default: FOLDER/Mevlark-run.log)")
    opts = parser.parse_args()
    folder = pathlib.Path(opts.folder).resolve()
    log_path = pathlib.Path(opts.log).resolve() if opts.log else folder / "Mevlark-run.log"
    root = [root_command(), "-b", "-l", "-q", "-e", ".L Mevlark.C+",
            "-e", f'gSystem->ChangeDirectory("{cpp_string(folder)}");', "-e", opts.study]
    env = dict(os.environ, PYTHONWARNINGS="ignore::UserWarning:ROOT")
    start = time.monotonic()
    tty = sys.stdout.isatty()
    in_summary = False
    with open(log_path, "w") as log, subprocess.Popen(root, cwd=REPO, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                                      text=True, env=env, bufsize=1) as proc:
        # An interrupt (Ctrl-C) reaches the study too, which stops and exits with 130; this reports it.
        signal.signal(signal.SIGINT, signal.SIG_IGN)
        for line in proc.stdout:
            log.write(line)
            if line.startswith(PASS_LINE):
                index = int(line[len(PASS_LINE):].split()[0])
                end = "\r" if tty else "\n"
                print(f"weight pass {index + 1} of {PASSES} ({time.monotonic() - start:.0f} s)", end=end, flush=True)
                continue
            if WALK_LINE in line and not in_summary:
                in_summary = True
                if tty:
                    print()
                print(f"event walk and summary ({time.monotonic() - start:.0f} s):", flush=True)
            if shown(line, in_summary):
                print(line, end="", flush=True)
    output = folder / "Pdferr_hists.root"
    print()
    if proc.returncode == 0:
        print(f"output: {output}")
    elif proc.returncode == 130:
        print("the study was interrupted: an earlier output is left as it was")
    else:
        print(f"the study did not complete (exit status {proc.returncode}): see the log")
    print(f"log:    {log_path} (every line of the run)")
    print(f"time:   {time.monotonic() - start:.0f} s")
    sys.exit(proc.returncode)


if __name__ == "__main__":
    main()
