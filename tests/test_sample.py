"""The sample input: deterministic, in the default chain's layout, and shaped
like top-pair events from proton-antiproton collisions at 1.96 TeV."""
import hashlib

import numpy as np
import pytest

from conftest import ROOT, chain_of, event, member_array

STEM = "smp"


def write_sample(directory, seed=7):
    assert ROOT.WriteMevlarkSample(str(directory), STEM, 40, seed, 3) == 0
    return [directory / f"{STEM}_{n}-Inclusive.root" for n in (1, 2, 3)]


@pytest.fixture(scope="module")
def sample(tmp_path_factory):
    return write_sample(tmp_path_factory.mktemp("sample"))


def test_the_same_seed_writes_the_same_events(sample, tmp_path):
    again = write_sample(tmp_path)

    def digest(paths):
        ev = event(chain_of(paths))
        h = hashlib.sha256()
        for e in range(int(ev.fChain.GetEntries())):
            ev.GetEntry(e)
            for name in ("hepg_Px", "hepg_Pz", "hepg_E", "hepg_ID", "summary_fmuoMet", "summary_fnTightJet"):
                h.update(member_array(ev, name).tobytes())
        return h.hexdigest()
    assert digest(sample) == digest(again)


def test_events_are_top_pairs_from_falling_parton_spectra(sample):
    ev = event(chain_of(sample))
    n = int(ev.fChain.GetEntries())
    assert n == 120
    xs, flavours, masses, passes = [], [], [], 0
    for e in range(n):
        assert ev.LoadTree(e) >= 0 and ev.fChain.GetEntry(e, 0) > 0
        px, py, pz, E = (member_array(ev, f"hepg_{c}").astype(np.float64) for c in ("Px", "Py", "Pz", "E"))
        ids, parents = member_array(ev, "hepg_ID"), member_array(ev, "hepg_IDparent")
        assert list(parents[4:6]) == [2212, -2212] and list(ids[6:8]) == [6, -6]
        for p in (4, 5):
            assert px[p] == 0 and py[p] == 0 and abs(E[p] - abs(pz[p])) < 1e-3 * E[p]
            x = (E[p] + abs(pz[p])) / 1960
            assert 0 < x < 1
            xs.append(x)
        flavours.append(abs(int(ids[4])))
        for p in (6, 7):
            masses.append(np.sqrt(E[p] ** 2 - px[p] ** 2 - py[p] ** 2 - pz[p] ** 2))
        passes += bool(ROOT.MevlarkStudy.PassesCuts(ev))
    assert np.median(xs) < 0.35 and np.mean(np.array(xs) < 0.2) > np.mean(np.array(xs) > 0.5)
    assert {1, 2, 21} <= set(flavours) <= {1, 2, 3, 4, 5, 21}
    assert abs(np.median(masses) - 175) < 3
    assert 0 < passes < n
