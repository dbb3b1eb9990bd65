// Draws the study's output into PNG pictures: one for each of its eight
// histograms, with axis titles (the histograms in the file keep their own
// titles), and the acceptance of each of the 40 eigenvector sets relative to
// CTEQ6M, the summary's a1 and a2 values, with the asymmetric PDF error band
// that the summary prints.  The ratios and the error come from the class's
// own MevlarkStudy::EigenvectorPair and AddEigenvectorPair: load the class first.
//
//   root -b -l -q -e '.L Mevlark.C+' -e '.L tools/MevlarkPlots.C' -e 'MevlarkPlots("Pdferr_hists.root", "plots")'
//
// Returns 0 when every picture was written.

#include <TBox.h>
#include <TCanvas.h>
#include <TError.h>
#include <TFile.h>
#include <TGraph.h>
#include <TH1.h>
#include <TLegend.h>
#include <TLine.h>
#include <TProfile.h>
#include <TROOT.h>
#include <TString.h>
#include <TStyle.h>
#include <TSystem.h>

#include <cmath>
#include <memory>

namespace MevlarkPictures {

struct Picture {
   const char *name, *what, *xTitle, *yTitle;
};

// The eight histograms of Pdferr_hists.root, and what their axes hold; W[s] is
// an entry's weight under PDF set s.
const Picture kHistograms[8] = {
   {"h_pdfwts", "all entries", "PDF set index s", "mean of W[s] / W[reference set]"},
   {"h_cutpdfwts", "entries that pass the cuts", "PDF set index s", "mean of W[s] / W[reference set]"},
   {"h_cteqpdfwts", "all entries", "CTEQ6M (0) and its eigenvector sets 1 to 40", "mean of W[s] / W[CTEQ6M]"},
   {"h_cutcteqpdfwts", "entries that pass the cuts", "CTEQ6M (0) and its eigenvector sets 1 to 40",
    "mean of W[s] / W[CTEQ6M]"},
   {"h_pdfratio", "all entries, 46 fills each", "W[MRST72] / W[CTEQ5L]", "fills"},
   {"h_cutpdfratio", "entries that pass the cuts, 46 fills each", "W[MRST72] / W[CTEQ5L]", "fills"},
   {"h_pdfratio30", "all entries, 46 fills each", "W[set 36] / W[CTEQ5L]", "fills"},
   {"h_cutpdfratio30", "entries that pass the cuts, 46 fills each", "W[set 36] / W[CTEQ5L]", "fills"},
};

bool Save(TCanvas &canvas, const char *folder, const char *name)
{
   const TString path = TString::Format("%s/%s.png", folder, name);
   canvas.SaveAs(path);
   return !gSystem->AccessPathName(path);
}

// One picture of histogram h, drawn from a copy that carries the axis titles.
bool DrawHistogram(TH1 &h, const Picture &p, const char *folder)
{
   std::unique_ptr<TH1> copy(static_cast<TH1 *>(h.Clone(TString(p.name) + "_picture")));
   copy->SetDirectory(nullptr);
   copy->SetTitle(TString::Format("%s: %s;%s;%s", p.name, p.what, p.xTitle, p.yTitle));
   TCanvas canvas("canvas", p.name, 900, 600);
   copy->SetLineWidth(2);
   copy->Draw(h.InheritsFrom(TProfile::Class()) ? "E1" : "HIST");
   return Save(canvas, folder, p.name);
}

// The acceptance of each eigenvector set relative to CTEQ6M, as the summary
// computes it, with the band of the asymmetric PDF error around 1.
bool DrawAcceptance(TProfile &all, TProfile &cut, const char *folder)
{
   std::unique_ptr<TProfile> ratio(static_cast<TProfile *>(cut.Clone("acceptance_ratio")));
   ratio->SetDirectory(nullptr);
   ratio->Divide(&all);
   TGraph first, second; // the first and the second set of each pair
   Double_t plus = 0, minus = 0;
   for (Int_t i = 0; i <= 19; ++i) {
      Double_t a1, a2;
      MevlarkStudy::EigenvectorPair(*ratio, i, a1, a2);
      first.SetPoint(i, 2 * i + 1, a1);
      second.SetPoint(i, 2 * i + 2, a2);
      MevlarkStudy::AddEigenvectorPair(a1, a2, 1.0, plus, minus);
   }
   plus = std::sqrt(plus);
   minus = std::sqrt(minus);
   Double_t low = 1 - 1.5 * minus, high = 1 + 1.5 * plus;
   for (const TGraph *g : {&first, &second})
      for (Int_t i = 0; i < g->GetN(); ++i) {
         low = std::min(low, g->GetY()[i]);
         high = std::max(high, g->GetY()[i]);
      }
   const Double_t margin = 0.1 * (high - low > 0 ? high - low : 0.01);
   TCanvas canvas("canvas", "acceptance", 900, 600);
   TH1F frame("frame",
              TString::Format("Acceptance relative to CTEQ6M, PDF error +%.4g / -%.4g;eigenvector set "
                              "(pair i: sets 2i+1 and 2i+2);acceptance / acceptance under CTEQ6M",
                              plus, minus),
              40, 0.5, 40.5);
   frame.SetDirectory(nullptr);
   frame.SetStats(false);
   frame.SetMinimum(low - margin);
   frame.SetMaximum(high + margin);
   frame.SetLineColor(0); // only the axes and the title: the frame holds no values
   frame.Draw();
   TBox band(0.5, 1 - minus, 40.5, 1 + plus);
   band.SetFillColorAlpha(kAzure - 9, 0.6);
   band.Draw();
   TLine one(0.5, 1, 40.5, 1);
   one.SetLineStyle(2);
   one.Draw();
   first.SetMarkerStyle(20);
   first.SetMarkerColor(kBlue + 1);
   second.SetMarkerStyle(24);
   second.SetMarkerColor(kRed + 1);
   first.Draw("P");
   second.Draw("P");
   frame.Draw("AXIS SAME");
   TLegend legend(0.12, 0.75, 0.5, 0.89);
   legend.AddEntry(&first, "first set of a pair (a1)", "p");
   legend.AddEntry(&second, "second set of a pair (a2)", "p");
   legend.AddEntry(&band, "asymmetric PDF error around 1", "f");
   legend.Draw();
   return Save(canvas, folder, "acceptance");
}

} // namespace MevlarkPictures

Int_t MevlarkPlots(const char *input = "Pdferr_hists.root", const char *folder = "plots")
{
   using namespace MevlarkPictures;
   if (gSystem->AccessPathName(input)) {
      Error("MevlarkPlots", "there is no %s in %s yet: run the study first (make run)", input,
            gSystem->WorkingDirectory());
      return 1;
   }
   std::unique_ptr<TFile> file(TFile::Open(input, "READ"));
   if (!file || file->IsZombie()) {
      Error("MevlarkPlots", "%s is not readable", input);
      return 1;
   }
   gROOT->SetBatch(kTRUE);
   gStyle->SetOptStat(0);
   gSystem->mkdir(folder, kTRUE);
   bool written = true;
   for (const Picture &p : kHistograms) {
      TH1 *h = file->Get<TH1>(p.name);
      if (!h) {
         Error("MevlarkPlots", "%s holds no histogram %s", input, p.name);
         return 1;
      }
      written = DrawHistogram(*h, p, folder) && written;
   }
   auto *all = file->Get<TProfile>("h_cteqpdfwts");
   auto *cut = file->Get<TProfile>("h_cutcteqpdfwts");
   written = DrawAcceptance(*all, *cut, folder) && written;
   if (written)
      Info("MevlarkPlots", "9 pictures in %s/: the eight histograms and acceptance.png", folder);
   return written ? 0 : 1;
}
