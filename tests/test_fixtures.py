"""The suite's own fixtures: what a test makes is released when it ends, so
that the suite's memory does not grow with every fixture file."""
from conftest import ROOT, chain_of, event, open_tree, release_made, write_file


def test_events_chains_and_files_are_released(tmp_path):
    a, b = (write_file(tmp_path / f"{n}.root", [None] * 2) for n in "ab")
    on_a, on_chain = event(open_tree(a)), event(chain_of([a, b]))
    assert on_a.GetEntry(1) > 0 and on_chain.GetEntry(3) > 0
    chain = ROOT.addressof(on_chain.fChain)
    release_made()
    assert not any(f.GetName() in (a, b) for f in ROOT.gROOT.GetListOfFiles())
    assert not any(ROOT.addressof(c) == chain for c in ROOT.gROOT.GetListOfDataSets())
