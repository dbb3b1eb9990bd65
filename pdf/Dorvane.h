#ifndef MEVLARK_PDF_DORVANE_H
#define MEVLARK_PDF_DORVANE_H

// Group/set interface to the Mevlark parton-density model (see MevlarkPdf.cxx).
//
// A set is chosen by three calls in this order:
//    Pdfset("NPTYPE", 1.); Pdfset("NSET", nset); Pdfset("NGROUP", ngroup);
// "NPTYPE" and "NSET" only store their value; "NGROUP" completes the selection
// and the stored triple decides the set. Known sets (NGROUP, NSET):
// (4, 46), (3, 72), (3, 75), all with NPTYPE 1 (proton). The selection stays
// in force until the next "NGROUP" call.
//
// An unknown triple or parameter name prints one line to std::cerr and makes
// Structm return NaN in all outputs until a known set is chosen; so does
// asking for densities before any selection.
//
// Conventions: `scale` is the squared factorisation scale Q^2 in GeV^2
// (e.g. 30625 = 175^2); x in (0, 1]. Structm returns x times the densities
// x*f(x, Q^2). The sea outputs are also the antiquark densities:
// usea = x*ubar, dsea = x*dbar; str, chm, bot are x*s = x*sbar etc.
// The total up density is uval + usea. Every output is 0 for x >= 1 and for
// x <= 0. Kestrin::Ctq6pdf uses the same model code but returns f itself.
class Dorvane {
public:
   static Dorvane* Instance();

   void Pdfset(const char* name, double value);

   // x times the densities at (x, scale): up valence, down valence, up sea,
   // down sea, strange, charm, bottom, top (always 0), gluon
   void Structm(double x, double scale, double& uval, double& dval, double& usea, double& dsea,
                double& str, double& chm, double& bot, double& top, double& glu);

   Dorvane(const Dorvane&) = delete;
   Dorvane& operator=(const Dorvane&) = delete;

private:
   Dorvane() = default;

   double fNptype = 0.;      // last "NPTYPE" value
   double fNset = 0.;        // last "NSET" value
   int fSet = -1;            // index of the set in force, -1 = none
   bool fReported = false;   // the missing/unknown selection has been reported
};

#endif
