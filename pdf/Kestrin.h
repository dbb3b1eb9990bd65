#ifndef MEVLARK_PDF_KESTRIN_H
#define MEVLARK_PDF_KESTRIN_H

// CTEQ6-style interface to the Mevlark parton-density model (see MevlarkPdf.cxx).
//
// Known sets: 3, 4, 100, and 101..140, the eigenvector sets of set 100:
// sets 100 + 2k - 1 and 100 + 2k (k = 1..20) displace set 100's parameters
// by +delta_k and -delta_k along the k-th parameter direction. The selection
// stays in force until the next Setctq6 call.
//
// An unknown set number prints one line to std::cerr and makes Ctq6pdf return
// NaN until a known set is chosen; so does asking for densities before any
// selection, or an unknown parton type.
//
// Conventions: `scale` is the squared factorisation scale Q^2 in GeV^2
// (e.g. 30625 = 175^2); x in (0, 1]. Ctq6pdf returns the density f(x, Q^2)
// itself, not x*f. Parton types: 0 gluon, 1 up, 2 down, 3 strange, 4 charm,
// 5 bottom; the negative type is the antiquark. Up and down include their
// valence part: f(1) = u_v + ubar, f(-1) = ubar. The model is the one behind
// Dorvane::Structm: x * Ctq6pdf(1, x, Q2) corresponds to uval + usea there.
// Densities are 0 for x >= 1 and for x <= 0.
class Kestrin {
public:
   static Kestrin* Instance();

   void Setctq6(int set);

   double Ctq6pdf(int type, double x, double scale);

   Kestrin(const Kestrin&) = delete;
   Kestrin& operator=(const Kestrin&) = delete;

private:
   Kestrin() = default;

   int fSet = -1;            // set number in force, -1 = none
   bool fReported = false;   // the missing/unknown selection has been reported
   int fLastBadType = 0;     // last unknown parton type reported (0 = none)
};

#endif
