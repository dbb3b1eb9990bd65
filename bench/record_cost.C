// Cost of the event record: object size, one Notify (1,195 look-ups) and the
// read of one entry, for a typical entry and for one with every group full.
//   root -b -q -l -e '.L sample/MevlarkWriter.C+' -e '.L Mevlark.C+' bench/record_cost.C
#include <TStopwatch.h>

double PerCall(TStopwatch &sw, int n) { return sw.RealTime() / n * 1e6; }

void record_cost(const char *dir = "build/bench-record")
{
   gSystem->mkdir(dir, kTRUE);
   const TString full = TString::Format("%s/full.root", dir), typical = TString::Format("%s/typical.root", dir);
   {
      MevlarkWriter w(full);
      for (int e = 0; e < 20; ++e) {
         w.FillPatternAll(e, 100000);
         w.Fill();
      }
      MevlarkWriter t(typical);
      for (int e = 0; e < 200; ++e) {
         t.FillPatternAll(e, 2);
         t.Fill();
      }
   }
   std::cout << "sizeof(Mevlark) = " << sizeof(Mevlark) << " bytes" << std::endl;
   for (const TString &path : {typical, full}) {
      TFile f(path);
      auto *ev = new Mevlark((TTree *)f.Get("Mevlark"));
      const int n = ev->fChain->GetEntries();
      TStopwatch sw;
      sw.Start();
      for (int i = 0; i < 200; ++i)
         ev->Notify();
      sw.Stop();
      const double notify = PerCall(sw, 200);
      for (int e = 0; e < n; ++e) // warm the baskets once
         ev->fChain->GetEntry(e, 0);
      sw.Start();
      for (int k = 0; k < 5; ++k)
         for (int e = 0; e < n; ++e) {
            ev->LoadTree(e);
            ev->fChain->GetEntry(e, 0);
         }
      sw.Stop();
      std::cout << path << ": Notify " << notify << " us, LoadTree + GetEntry " << PerCall(sw, 5 * n)
                << " us per entry" << std::endl;
      ev->fChain = 0; // the file is closed here, not by the object
      delete ev;
   }
}
