# make run   - set up what is missing, write the sample input, run the study on it
# make test  - set up what is missing and run all tests
# make plots - draw Pdferr_hists.root into PNG pictures in plots/
# make bench - time the study against a bare read of the same chain

SHELL := /bin/bash
# The ROOT wheel warns on every start that it is a pre-release; only that notice is silenced.
export PYTHONWARNINGS := ignore::UserWarning:ROOT
ROOT := .venv/bin/root -b -l -q
PYTHON := .venv/bin/python
SAMPLE_STAMP := data/.sample-written
SAMPLE_FILES := $(foreach n,$(shell seq 1 40),data/mevlark_ttbar_$(n)-Inclusive.root)
RUN_LOG := Mevlark-run.log

.PHONY: setup sample lib run test plots bench generate clean

# A sample that lost a file is written again.
ifneq ($(filter-out $(wildcard $(SAMPLE_FILES)),$(SAMPLE_FILES)),)
.PHONY: $(SAMPLE_STAMP)
endif

setup:
	@tools/setup.sh

generate:
	python3 tools/genrecord.py

$(SAMPLE_STAMP): sample/MevlarkWriter.C sample/MevlarkRecord.h sample/MevlarkPattern.h | setup
	$(ROOT) -e '.L sample/MevlarkWriter.C+' -e 'gSystem->Exit(WriteMevlarkSample("data", "mevlark_ttbar"))'
	@touch $@

sample: setup $(SAMPLE_STAMP)

lib: setup
	$(ROOT) -e 'gSystem->Exit(gROOT->LoadMacro("Mevlark.C+") != 0)'

# The study in batch: exits non-zero unless Loop printed the whole summary and
# wrote Pdferr_hists.root.
STUDY := Mevlark t; t.Loop(); gSystem->Exit(!MevlarkStudy::gStudyCompleted);

# The terminal shows the passes' progress and the summary; $(RUN_LOG) keeps every line.
run: sample lib
	@$(PYTHON) tools/run_study.py '$(STUDY)' --log $(RUN_LOG)

plots: setup
	$(ROOT) -e '.L Mevlark.C+' -e '.L tools/MevlarkPlots.C' -e 'gSystem->Exit(MevlarkPlots("Pdferr_hists.root", "plots"))'

test: setup
	python3 tools/genrecord.py --check
	$(PYTHON) -m pytest -q -n 2 --dist loadfile tests

bench: setup
	$(PYTHON) bench/bench_loop.py

clean:
	rm -rf data build plots Pdferr_hists.root $(RUN_LOG) .mevlark-build.lock *.so *.d *.pcm pdf/*.so pdf/*.d pdf/*.pcm sample/*.so sample/*.d sample/*.pcm
