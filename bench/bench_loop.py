"""Times Mevlark::Loop() against a bare ROOT read of the same chain.

The floor is what the study cannot do without: 47 full reads of every entry
(46 weight passes and the walk), through a chain bound to a Mevlark object's
members by its Init, with nothing else in the loop.  Each measurement runs in
its own ROOT process, so that its peak memory is its own; floor and study
runs alternate in pairs, and the time goal is judged on the median of the
pairs' ratios: on a shared machine one pair moves by 10% from run to run.
The input (40 files) is written once into build/bench/ and reused.

    .venv/bin/python bench/bench_loop.py [--rounds N] [--per-file N] [--profile]
"""
import argparse
import glob
import os
import pathlib
import statistics
import subprocess
import sys
import time

REPO = pathlib.Path(__file__).resolve().parent.parent
WORK = REPO / "build" / "bench"
NFILES = 40
PASSES = 47  # 46 weight passes and the walk
SEED = 20261227
TIME_GOAL = 1.05  # study time at most this many times the floor's (median of the pairs)
MEMORY_GOAL_MB = 50.0  # study peak RSS at most this much above the floor's
MARK = "BENCHTIME"


def root_command():
    """root.exe itself: the .venv/bin/root wrapper is a Python process that
    would sit between this script and the measured process."""
    found = sorted(glob.glob(str(REPO / ".venv/lib/python*/site-packages/ROOT/bin/root.exe")))
    return [found[0] if found else str(REPO / ".venv/bin/root"), "-b", "-l", "-q"]


def libraries():
    """Lines that load the PDF layer and the event class (rootlogon.C is not
    read: the children run in build/bench/)."""
    return ["-e", f".L {REPO}/pdf/MevlarkPdf.cxx+", "-e", f".L {REPO}/Mevlark.C+"]


def chain_code(stem):
    """C++ that builds the chain c of the 40 input files and counts its entries
    into ne, so that neither is part of a timed loop."""
    return (f'TChain *c = new TChain("Mevlark"); '
            f'for (Int_t n = 1; n <= {NFILES}; ++n) '
            f'c->Add(TString::Format("{WORK}/{stem}_%d-Inclusive.root", n)); '
            f'Long64_t ne = c->GetEntries(); ')


def floor_code(stem):
    return (chain_code(stem) +
            "Mevlark t(c); Long64_t bad = 0; TStopwatch sw; sw.Start(); "
            f"for (Int_t p = 0; p < {PASSES}; ++p) "
            "for (Long64_t e = 0; e < ne; ++e) { t.fChain->LoadTree(e); if (t.fChain->GetEntry(e, 0) <= 0) ++bad; } "
            "sw.Stop(); "
            f'printf("{MARK} %.6f %.6f %lld\\n", sw.RealTime(), sw.CpuTime(), ne); fflush(stdout); '
            "gSystem->Exit(bad == 0 && ne > 0 ? 0 : 1);")


def study_code(stem):
    return (chain_code(stem) +
            "Mevlark t(c); TStopwatch sw; sw.Start(); t.Loop(); sw.Stop(); "
            f'printf("{MARK} %.6f %.6f %lld\\n", sw.RealTime(), sw.CpuTime(), ne); fflush(stdout); '
            "gSystem->Exit(ne > 0 ? 0 : 1);")


def profile_code(stem):
    """Breakdown of the study's time: the input checks (the first pass through
    Mevlark::LoadTree checks every file by name before the chain opens it, a
    second finds the verdicts kept; against one pass through the chain's
    LoadTree), the 46 weight passes alone and the Notify calls of all file
    changes."""
    switches = NFILES * PASSES
    timed_pass = ("sw.Start(); for (Long64_t e = 0; e < ne; ++e) {{ {load}; t.fChain->GetEntry(e, 0); }} sw.Stop(); "
                  'printf("PROFILE {name} %.6f\\n", sw.RealTime()); ')
    return (chain_code(stem) +
            "Mevlark t(c); TStopwatch sw; myentries = ne; " +
            timed_pass.format(load="t.LoadTree(e)", name="pass_mevlark_checking") +
            timed_pass.format(load="t.LoadTree(e)", name="pass_mevlark_loadtree") +
            timed_pass.format(load="t.fChain->LoadTree(e)", name="pass_chain_loadtree") +
            "sw.Start(); for (Int_t i = 0; i < 46; ++i) t.get_pdf(i); sw.Stop(); "
            'printf("PROFILE passes %.6f\\n", sw.RealTime()); '
            f"sw.Start(); for (Int_t i = 0; i < {switches}; ++i) t.Notify(); sw.Stop(); "
            f'printf("PROFILE notify {switches} %.6f\\n", sw.RealTime()); fflush(stdout); '
            "gSystem->Exit(0);")


def run_child(args, name):
    """Runs one ROOT process in build/bench/; returns its output, exit code and
    peak RSS in KiB (ru_maxrss of wait4)."""
    out_path, err_path = WORK / f"{name}.out", WORK / f"{name}.err"
    env = dict(os.environ, PYTHONWARNINGS="ignore::UserWarning:ROOT")
    with open(out_path, "w") as out, open(err_path, "w") as err:
        proc = subprocess.Popen(root_command() + args, cwd=WORK, stdout=out, stderr=err, env=env)
        _, status, usage = os.wait4(proc.pid, 0)
        proc.returncode = os.waitstatus_to_exitcode(status)
    return out_path.read_text(), proc.returncode, usage.ru_maxrss


def fail(message, name=None):
    print(f"bench: {message}", file=sys.stderr)
    if name:
        print(f"bench: see {WORK / name}.out and {WORK / name}.err", file=sys.stderr)
    sys.exit(1)


def ensure_sample(stem, per_file):
    stamp = WORK / f".{stem}-written"
    files = [WORK / f"{stem}_{n}-Inclusive.root" for n in range(1, NFILES + 1)]
    if stamp.exists() and all(f.exists() for f in files):
        return
    print(f"writing the input: {NFILES} files of {per_file} entries into {WORK}", flush=True)
    _, rc, _ = run_child(["-e", f".L {REPO}/sample/MevlarkWriter.C+",
                          "-e", f'gSystem->Exit(WriteMevlarkSample("{WORK}", "{stem}", {per_file}, {SEED}, {NFILES}))'],
                         "write")
    if rc != 0:
        fail("writing the input failed", "write")
    stamp.touch()


def measure(kind, code, index):
    name = f"{kind}_{index}"
    out, rc, rss = run_child(libraries() + ["-e", code], name)
    lines = [l.split() for l in out.splitlines() if l.startswith(MARK + " ")]
    if rc != 0 or not lines:
        fail(f"{kind} run {index} failed (exit code {rc})", name)
    if kind == "study" and "Positive PDF Error" not in out:
        fail(f"study run {index} did not finish its summary", name)
    real, cpu, entries = float(lines[-1][1]), float(lines[-1][2]), int(lines[-1][3])
    print(f"  {kind:5s} run {index}: {real:8.2f} s real {cpu:8.2f} s cpu, peak RSS {mb(rss):7.1f} MB", flush=True)
    return real, rss, entries


def mb(kib):
    return kib * 1024 / 1e6


def profile(stem, study_time, entries):
    print("\nwhere the study's time goes (one extra process):", flush=True)
    out, rc, _ = run_child(libraries() + ["-e", profile_code(stem)], "profile")
    values = {}
    for line in out.splitlines():
        if line.startswith("PROFILE "):
            parts = line.split()
            values[parts[1]] = float(parts[-1])
    if rc != 0 or len(values) < 5:
        print(f"  the breakdown run failed: see {WORK}/profile.out and profile.err")
        return
    passes, notify = values["passes"], values["notify"]
    print(f"  46 weight passes (get_pdf):          {passes:8.2f} s")
    print(f"  walk and summary (study - passes):   {study_time - passes:8.2f} s")
    print(f"  Notify x {NFILES * PASSES} (all file changes):   {notify:8.2f} s"
          f"  ({1000 * notify / (NFILES * PASSES):.2f} ms each)")
    checking, kept, chain = (values[k]
                             for k in ("pass_mevlark_checking", "pass_mevlark_loadtree", "pass_chain_loadtree"))
    print(f"  a first pass through Mevlark::LoadTree, every file checked: {checking:8.2f} s")
    print(f"  a second pass, the verdicts kept:                         {kept:8.2f} s")
    print(f"  a pass through TChain::LoadTree:                          {chain:8.2f} s")
    print(f"  the check of a file by name (first - second, per file):   {1000 * (checking - kept) / NFILES:8.2f} ms")
    print(f"  the checks of an entry (second - chain, per entry):       {1e6 * (kept - chain) / entries:8.2f} us")
    print(f"  for call stacks: /usr/bin/perf record -g on one study process "
          f"(its command line is the study's, see {WORK}/study_1.*)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=3, help="floor/study pairs to run (default 3)")
    parser.add_argument("--per-file", type=int, default=75, help="entries per input file (default 75)")
    parser.add_argument("--profile", action="store_true", help="break the study's time down even if the goal is met")
    opts = parser.parse_args()
    if opts.rounds < 1 or opts.per_file < 1:
        parser.error("--rounds and --per-file must be positive")

    WORK.mkdir(parents=True, exist_ok=True)
    stem = f"bench{opts.per_file}"
    start = time.monotonic()
    ensure_sample(stem, opts.per_file)

    # Builds the libraries if they are out of date, so that no compiler runs
    # inside a measured process.
    _, rc, _ = run_child(libraries() + ["-e", "gSystem->Exit(0)"], "build")
    if rc != 0:
        fail("building the libraries failed", "build")

    print(f"{opts.rounds} rounds of floor ({PASSES} bare reads of the chain) and study (Loop), "
          f"one process each, {os.cpu_count()} cores", flush=True)
    floor, study = [], []
    for r in range(1, opts.rounds + 1):
        floor.append(measure("floor", floor_code(stem), r))
        study.append(measure("study", study_code(stem), r))

    entries = floor[0][2]
    floor_time = statistics.median(t for t, _, _ in floor)
    study_time = statistics.median(t for t, _, _ in study)
    pairs = [s / f for (f, _, _), (s, _, _) in zip(floor, study)]
    ratio = statistics.median(pairs)
    floor_rss = max(m for _, m, _ in floor)
    study_rss = max(m for _, m, _ in study)
    extra_mb = mb(study_rss - floor_rss)
    time_met = ratio <= TIME_GOAL
    memory_met = extra_mb <= MEMORY_GOAL_MB

    print()
    print(f"input:        {entries} entries in {NFILES} files ({opts.per_file} per file)")
    print(f"floor time:   {floor_time:.2f} s (median of {len(floor)})")
    print(f"study time:   {study_time:.2f} s (median of {len(study)})")
    print(f"spread:       floor {min(t for t, _, _ in floor):.2f}-{max(t for t, _, _ in floor):.2f} s, "
          f"study {min(t for t, _, _ in study):.2f}-{max(t for t, _, _ in study):.2f} s, "
          f"ratio per round {min(pairs):.3f}-{max(pairs):.3f}")
    print(f"ratio:        {ratio:.3f}  (median of {len(pairs)} pairs: " + ", ".join(f"{p:.3f}" for p in pairs) + ")")
    print(f"floor RSS:    {mb(floor_rss):.1f} MB (peak of its runs)")
    print(f"study RSS:    {mb(study_rss):.1f} MB (peak of its runs)")
    print(f"difference:   {extra_mb:+.1f} MB")
    print()
    print(f"goal time:    study <= {TIME_GOAL} x floor: {ratio:.3f}  {'PASS' if time_met else 'FAIL'}")
    print(f"goal memory:  study <= floor + {MEMORY_GOAL_MB:.0f} MB: {extra_mb:+.1f} MB  "
          f"{'PASS' if memory_met else 'FAIL'}")

    if not time_met or opts.profile:
        profile(stem, study_time, entries)
    print(f"\ntotal bench time {time.monotonic() - start:.0f} s")


if __name__ == "__main__":
    main()
