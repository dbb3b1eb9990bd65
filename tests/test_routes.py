"""A new user's routes around the class: a checkout moved with its
environment, a checkout path with a blank, `make run`'s terminal and log, the
sample written again when a file is gone, and `make plots`."""
import os
import pathlib
import re
import shutil
import signal
import subprocess

import numpy as np
import pytest

from conftest import REPO, ROOT, chain_line, chain_of, event, events, member_array, run_root_process, write_file

VENV = (REPO / ".venv").resolve()  # the environment itself, where .venv is a link to it
STUDY = re.search(r"^STUDY := (.*)$", (REPO / "Makefile").read_text(), re.M).group(1)


# ---------------------------------------------------------------------------
# Set-up in a checkout that was moved, or whose path has a blank

def checkout_copy(place):
    """A copy of the checkout's set-up, with its own environment: the
    environment's files are linked, not copied (set-up replaces the scripts
    that it repairs, and leaves the originals alone)."""
    place.mkdir(parents=True)
    (place / "tools").mkdir()
    shutil.copy2(REPO / "tools" / "setup.sh", place / "tools")
    shutil.copy2(REPO / "Makefile", place)
    subprocess.run(["cp", "-al", str(VENV), str(place / ".venv")], check=True)
    return place


def test_a_moved_checkout_repairs_its_environment_and_starts(tmp_path):
    before = (VENV / "bin" / "root").read_text()
    moved = tmp_path / "moved"
    checkout_copy(tmp_path / "proj").rename(moved)
    root = moved / ".venv" / "bin" / "root"
    assert root.read_text().startswith(f"#!{VENV}/bin/python")  # names the interpreter at the old path
    done = subprocess.run(["make", "-s", "setup"], cwd=moved, capture_output=True, text=True)
    assert done.returncode == 0, done.stderr
    assert done.stdout.strip() == f"setup: .venv/ was made in {VENV.parent}; its scripts now point at {moved}"
    assert root.read_text().startswith(f"#!{moved}/.venv/bin/python")
    started = subprocess.run([str(root), "-b", "-l", "-q", "-e", "gSystem->Exit(7)"], cwd=tmp_path,
                             capture_output=True, text=True, env=dict(os.environ, PYTHONWARNINGS="ignore"))
    assert started.returncode == 7, started.stderr
    again = subprocess.run(["make", "-s", "setup"], cwd=moved, capture_output=True, text=True)
    assert again.returncode == 0 and again.stdout == ""
    assert (VENV / "bin" / "root").read_text() == before


def test_a_checkout_path_with_a_blank_is_refused_in_one_line(tmp_path):
    place = tmp_path / "my analysis" / "proj"
    (place / "tools").mkdir(parents=True)
    shutil.copy2(REPO / "tools" / "setup.sh", place / "tools")
    done = subprocess.run(["bash", "tools/setup.sh"], cwd=place, capture_output=True, text=True)
    assert done.returncode == 1 and not (place / ".venv").exists()
    lines = done.stderr.splitlines()
    assert len(lines) == 1 and f"({place})" in lines[0] and "without blanks" in lines[0], lines


# ---------------------------------------------------------------------------
# make run: short progress and the whole summary on the terminal, every line in the log

def test_the_run_shows_progress_and_the_summary_and_keeps_every_line(tmp_path):
    path = write_file(tmp_path / "in.root", events(3))
    study = STUDY.replace("Mevlark t;", chain_line([path]) + " Mevlark t(c);")
    done = subprocess.run([str(REPO / ".venv" / "bin" / "python"), str(REPO / "tools" / "run_study.py"), study,
                           "--folder", str(tmp_path)], capture_output=True, text=True, timeout=600)
    assert done.returncode == 0, done.stdout[-3000:]
    shown = done.stdout.splitlines()
    log = (tmp_path / "Mevlark-run.log").read_text().splitlines()
    assert [l for l in shown if l.startswith("weight pass ")][-1].startswith("weight pass 46 of 46 (")
    assert not any("Getting PDF weights" in l or "Found a b quark" in l for l in shown)
    summary_lines = log[log.index("3Events to process "):]
    assert summary_lines[-1].startswith(" Ratio of CTEQ6M (NLO) to CTEQ5L (LO) PDF's:")
    assert all(l in shown for l in summary_lines)  # the whole summary, as the class prints it
    assert sum(l.startswith(" Getting PDF weights for index ") for l in log) == 46
    assert f"output: {tmp_path / 'Pdferr_hists.root'}" in shown and (tmp_path / "Pdferr_hists.root").exists()
    assert any(l.startswith(f"log:    {tmp_path / 'Mevlark-run.log'}") for l in shown)


def test_a_run_that_fails_keeps_its_exit_status_and_says_so(tmp_path):
    study = STUDY.replace("Mevlark t;", chain_line([tmp_path / "none.root"]) + " Mevlark t(c);")
    done = subprocess.run([str(REPO / ".venv" / "bin" / "python"), str(REPO / "tools" / "run_study.py"), study,
                           "--folder", str(tmp_path)], capture_output=True, text=True, timeout=600)
    assert done.returncode == 1
    assert f"{tmp_path}/none.root: missing" in done.stdout
    assert "the study did not complete (exit status 1)" in done.stdout


def test_ctrl_c_during_the_run_stops_the_study_and_says_so(tmp_path):
    path = write_file(tmp_path / "in.root", events(300))
    study = STUDY.replace("Mevlark t;", chain_line([path]) + " Mevlark t(c);")
    cmd = [str(REPO / ".venv" / "bin" / "python"), str(REPO / "tools" / "run_study.py"), study, "--folder",
           str(tmp_path)]
    # Ctrl-C at a terminal interrupts the whole foreground process group.
    with subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                          start_new_session=True) as run:
        for line in run.stdout:
            if line.startswith("weight pass 3 of 46"):
                os.killpg(run.pid, signal.SIGINT)
                break
        out = run.communicate(timeout=300)[0]
    assert run.returncode == 130, out[-3000:]
    assert "Error in <Mevlark::Loop>: interrupted: no summary" in out and "the study was interrupted" in out
    assert "Traceback" not in out and not (tmp_path / "Pdferr_hists.root").exists()


# ---------------------------------------------------------------------------
# The sample: readable trigger names, and written again when a file is gone

def test_the_sample_writes_readable_trigger_names(tmp_path):
    assert ROOT.WriteMevlarkSample(str(tmp_path), "names", 2, 7, 1) == 0
    ev = event(chain_of([tmp_path / "names_1-Inclusive.root"]))
    assert ev.GetEntry(0) > 0 and ev.trigName_ == 1  # entry 0 holds a trigger-name object
    for leaf in ("trigName_L1Name", "trigName_L2Name", "trigName_L3Name"):
        rows = member_array(ev, leaf)[0]
        for row in rows:
            text = bytes(row.astype(np.uint8)).split(b"\0")[0]
            assert len(text) >= 20 and re.fullmatch(rb"L[123]_[A-Z0-9_]+_v\d\d", text), text
            assert not row[len(text):].any()


def test_a_sample_that_lost_a_file_is_written_again(tmp_path):
    for name in ("sample", "tools", "Makefile"):
        os.symlink(REPO / name, tmp_path / name)
    data = tmp_path / "data"
    data.mkdir()
    stamp = data / ".sample-written"
    for n in range(1, 41):
        (data / f"mevlark_ttbar_{n}-Inclusive.root").write_bytes(b"")
    stamp.touch()

    def writes():
        done = subprocess.run(["make", "-n", "sample"], cwd=tmp_path, capture_output=True, text=True)
        return "WriteMevlarkSample" in done.stdout

    assert not writes()
    (data / "mevlark_ttbar_7-Inclusive.root").unlink()
    assert writes()


# ---------------------------------------------------------------------------
# make plots: pictures of the output

PLOTS = "gSystem->Exit(MevlarkPlots(\"Pdferr_hists.root\", \"plots\"));"
PICTURES = ["acceptance", "h_cteqpdfwts", "h_cutcteqpdfwts", "h_cutpdfratio", "h_cutpdfratio30", "h_cutpdfwts",
            "h_pdfratio", "h_pdfratio30", "h_pdfwts"]


def test_the_pictures_of_the_output_are_images(tmp_path):
    path = write_file(tmp_path / "in.root", events(4))
    done = run_root_process(".L Mevlark.C+", chain_line([path]),
                            f'gSystem->ChangeDirectory("{tmp_path}");', "{ Mevlark t(c); t.Loop(); }",
                            f".L {REPO}/tools/MevlarkPlots.C", PLOTS)
    assert done.returncode == 0, done.stderr[-3000:]
    made = sorted(p.stem for p in (tmp_path / "plots").iterdir())
    assert made == PICTURES
    for name in made:
        assert (tmp_path / "plots" / f"{name}.png").read_bytes()[:8] == b"\x89PNG\r\n\x1a\n"
    f = ROOT.TFile.Open(str(tmp_path / "Pdferr_hists.root"))
    assert f.Get("h_pdfwts").GetXaxis().GetTitle() == ""  # the file's histograms keep their titles
    f.Close()


def test_plots_without_an_output_say_so(tmp_path):
    done = run_root_process(".L Mevlark.C+", f'gSystem->ChangeDirectory("{tmp_path}");',
                            f".L {REPO}/tools/MevlarkPlots.C", PLOTS)
    assert done.returncode == 1 and not (tmp_path / "plots").exists()
    assert f"there is no Pdferr_hists.root in {tmp_path} yet: run the study first (make run)" in done.stderr
