// Mevlark parton densities: an analytic model of proton parton densities
// behind the Dorvane (group/set) and Kestrin (CTEQ6-style) interfaces.
// It is not fitted to data; its parameters are chosen to give physically
// shaped densities of realistic size.
//
// At evolution variable s = ln[ln(Q^2/L^2) / ln(Q0^2/L^2)], L = 0.2 GeV,
// Q0^2 = 2 GeV^2 (Q^2 below Q0^2 is treated as Q0^2):
//   x u_v = N_u x^a_u (1-x)^b_u(s) (1 + g_u x),  likewise d_v,
//           N fixed by int u_v = 2, int d_v = 1; every large-x exponent drifts
//           as b(s) = b + db*s (valence softens)
//   x ubar = M_u(s) P(a_s(s), b_s(s)),  x dbar = r M_u(s) P(a_s, b_s + db_d),
//           a_s(s) = a_s - da_s*s (small-x sea grows), M_u(s) = m_u (1 + dm*s)
//   x s = x sbar = k_s Mbar P(a_s, b_s + db_s),  Mbar = (M_u + r M_u)/2
//   x c = x cbar = k_c w_c(Q^2) Mbar P(a_s, b_s),  likewise bottom, with the
//           threshold factor w_h = L_h/(L_h + 3), L_h = ln(1 + Q^2/(4 m_h^2))
//   x g = M_g P(a_g(s), b_g(s)),  a_g(s) = a_g - da_g*s (small-x gluon grows)
//   top = 0
// where P(a, b) = x^a (1-x)^b / B(a+1, b+1) carries unit momentum. Each of
// ubar, dbar, s, sbar, c, cbar, b, bbar carries the momentum of its own term,
// so the momentum sum counts
//   int x [u_v + d_v + 2(ubar + dbar + s + c + b) + g] dx = 1,
// and M_g is set to the remainder: the sum is exact at every scale.
// Kestrin::Ctq6pdf returns f = (x f)/x of the same model; Dorvane::Structm
// returns x f. Every density is 0 for x >= 1 and for x <= 0.

#include "Dorvane.h"
#include "Kestrin.h"

#include <cctype>
#include <cmath>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

namespace {

// Scales the displacements of all eigenvector sets 101..140 around set 100
// (each displacement is this times the direction's sigma in kDirections).
// Calibration: with 2 the study on the sample input (make run) gives an
// asymmetric acceptance error of about 2%; the error scales linearly with it.
constexpr double kEigenvectorShiftScale = 2.0;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

constexpr double kLambda2 = 0.04;   // GeV^2
constexpr double kQ02 = 2.0;        // GeV^2, starting scale of the drifts
constexpr double kSMax = 2.5;       // drifts stop far above any collider scale
constexpr double kCharmMass = 1.3;  // GeV
constexpr double kBottomMass = 4.5; // GeV

struct Params {
   // valence: exponents, linear term and the softening rate of b
   double auv, buv, guv, adv, bdv, gdv, dbv;
   // light sea: exponents, their drift, ubar momentum, its growth, dbar/ubar
   double as, bs, das, dbs, msea, dmsea, rdbar, dbdbar;
   // strange fraction of the light sea and its extra large-x fall-off
   double kstr, dbstr;
   // gluon exponents and their drift
   double ag, bg, dag, dbg;
   // heavy flavours relative to the light sea, before the threshold factor
   double kcharm, kbottom;
};

// Set 100: the reference set of the Kestrin family.
constexpr Params kBase{
   0.62, 2.90, 1.6, 0.70, 3.70, 0.9, 1.10,
   -0.15, 6.8, 0.085, 0.55, 0.021, 0.30, 1.10, -0.6,
   0.55, 0.6,
   0.00, 5.0, 0.22, 0.45,
   0.85, 0.65};

// One displaced parameter and its one-sigma shift.
struct Direction {
   double Params::*member;
   double sigma;
};

// The 20 directions of the eigenvector sets 101..140.
constexpr Direction kDirections[20] = {
   {&Params::auv, 0.012},   {&Params::buv, 0.05},    {&Params::guv, 0.15},
   {&Params::adv, 0.020},   {&Params::bdv, 0.10},    {&Params::gdv, 0.20},
   {&Params::as, 0.010},    {&Params::bs, 0.30},     {&Params::msea, 0.0012},
   {&Params::das, 0.006},   {&Params::rdbar, 0.04},  {&Params::dbdbar, 0.20},
   {&Params::kstr, 0.08},   {&Params::dbstr, 0.30},  {&Params::ag, 0.020},
   {&Params::bg, 0.18},     {&Params::dag, 0.010},   {&Params::dbg, 0.06},
   {&Params::kcharm, 0.08}, {&Params::kbottom, 0.08}};

constexpr Params Modified(Params p, double Params::*m, double shift)
{
   p.*m += shift;
   return p;
}

constexpr Params Modified(Params p, double Params::*m1, double s1, double Params::*m2, double s2)
{
   p.*m1 += s1;
   p.*m2 += s2;
   return p;
}

// The named sets differ from set 100 by a few percent at moderate x.
constexpr Params kKestrin3 = Modified(kBase, &Params::buv, 0.05, &Params::bg, -0.08);
constexpr Params kKestrin4 = Modified(kBase, &Params::auv, -0.015, &Params::ag, 0.015);
constexpr Params kDorvane4046 = Modified(kBase, &Params::bdv, 0.08, &Params::msea, 0.001);
constexpr Params kDorvane3072 = Modified(kBase, &Params::buv, -0.06, &Params::dag, -0.01);
constexpr Params kDorvane3075 = Modified(kBase, &Params::guv, 0.25, &Params::bs, 0.25);

constexpr Params EigenvectorSet(int set)
{
   const int k = (set - 101) / 2;
   const double sign = (set % 2 == 1) ? 1. : -1.;
   return Modified(kBase, kDirections[k].member, sign * kEigenvectorShiftScale * kDirections[k].sigma);
}

double Beta(double a, double b)
{
   return std::exp(std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b));
}

// x times each density; the antiquark of every sea flavour equals its quark.
struct XDensities {
   double uv, dv, ubar, dbar, str, chm, bot, glu;
};

// Exponents and normalisations of one set at one scale.
class Coefficients {
public:
   Coefficients(const Params& p, double q2)
   {
      const double l0 = std::log(kQ02 / kLambda2);
      const double s = std::fmin(std::log(std::log(std::fmax(q2, kQ02) / kLambda2) / l0), kSMax);

      auto valence = [](Term& t, double a, double b, double g, double count) {
         t = {a, b, g, 0.};
         t.norm = count / (Beta(a, b + 1.) + g * Beta(a + 1., b + 1.));
         return t.norm * (Beta(a + 1., b + 1.) + g * Beta(a + 2., b + 1.));
      };
      auto unit = [](Term& t, double a, double b, double momentum) {
         t = {a, b, 0., momentum / Beta(a + 1., b + 1.)};
         return momentum;
      };
      auto threshold = [q2](double m) {
         const double l = std::log1p(std::fmax(q2, kQ02) / (4. * m * m));
         return l / (l + 3.);
      };

      double sum = valence(fUv, p.auv, p.buv + p.dbv * s, p.guv, 2.);
      sum += valence(fDv, p.adv, p.bdv + p.dbv * s, p.gdv, 1.);

      const double as = p.as - p.das * s;
      const double bs = p.bs + p.dbs * s;
      const double mu = p.msea * (1. + p.dmsea * s);
      const double mbar = 0.5 * (1. + p.rdbar) * mu;
      double sea = unit(fUbar, as, bs, mu);
      sea += unit(fDbar, as, bs + p.dbdbar, p.rdbar * mu);
      sea += unit(fStr, as, bs + p.dbstr, p.kstr * mbar);
      sea += unit(fChm, as, bs, p.kcharm * threshold(kCharmMass) * mbar);
      sea += unit(fBot, as, bs, p.kbottom * threshold(kBottomMass) * mbar);
      sum += 2. * sea;

      unit(fGlu, p.ag - p.dag * s, p.bg + p.dbg * s, 1. - sum);
   }

   XDensities At(double x) const
   {
      const double lx = std::log(x), l1x = std::log1p(-x);
      return {fUv(x, lx, l1x),   fDv(x, lx, l1x),  fUbar(x, lx, l1x), fDbar(x, lx, l1x),
              fStr(x, lx, l1x),  fChm(x, lx, l1x), fBot(x, lx, l1x),  fGlu(x, lx, l1x)};
   }

private:
   // norm * x^a (1-x)^b (1 + g x)
   struct Term {
      double a, b, g, norm;
      double operator()(double x, double lx, double l1x) const
      {
         return norm * std::exp(a * lx + b * l1x) * (1. + g * x);
      }
   };
   Term fUv, fDv, fUbar, fDbar, fStr, fChm, fBot, fGlu;
};

// Evaluates a set, reusing the coefficients while set and scale repeat.
class Evaluator {
public:
   // x f of set `params` (identified by `id`) at (x, q2); x in (0, 1).
   XDensities operator()(int id, const Params& params, double x, double q2)
   {
      if (id != fId || q2 != fQ2) {
         fCoefficients = Coefficients(params, q2);
         fId = id;
         fQ2 = q2;
      }
      return fCoefficients.At(x);
   }

private:
   int fId = -1;
   double fQ2 = kNaN;
   Coefficients fCoefficients{kBase, kQ02};
};

// The Dorvane sets, by index.
struct DorvaneSet {
   int ngroup, nset;
   const Params* params;
};
constexpr DorvaneSet kDorvaneSets[] = {
   {4, 46, &kDorvane4046}, {3, 72, &kDorvane3072}, {3, 75, &kDorvane3075}};

// Kestrin set number -> parameters, or nullptr when unknown.
const Params* KestrinParams(int set)
{
   static const std::vector<Params> eigen = [] {
      std::vector<Params> v;
      for (int s = 101; s <= 140; ++s)
         v.push_back(EigenvectorSet(s));
      return v;
   }();
   if (set == 3)
      return &kKestrin3;
   if (set == 4)
      return &kKestrin4;
   if (set == 100)
      return &kBase;
   if (set >= 101 && set <= 140)
      return &eigen[set - 101];
   return nullptr;
}

// Rounds `v` to an int when it is one, else returns `fallback`.
int AsInt(double v, int fallback)
{
   return (std::abs(v) < 1e6 && v == std::round(v)) ? static_cast<int>(v) : fallback;
}

// Upper-cased `name` without trailing blanks (Fortran-style callers pad).
std::string Normalised(const char* name)
{
   std::string s = name ? name : "";
   while (!s.empty() && s.back() == ' ')
      s.pop_back();
   for (char& c : s)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
   return s;
}

// Function-local so that no namespace-scope object needs dynamic initialisation
// (the interpreter parses this file too when the library is loaded).
Evaluator& DorvaneEvaluator()
{
   static Evaluator e;
   return e;
}

Evaluator& KestrinEvaluator()
{
   static Evaluator e;
   return e;
}

} // namespace

Dorvane* Dorvane::Instance()
{
   static Dorvane instance;
   return &instance;
}

void Dorvane::Pdfset(const char* name, double value)
{
   const std::string key = Normalised(name);
   if (key == "NPTYPE") {
      fNptype = value;
   } else if (key == "NSET") {
      fNset = value;
   } else if (key == "NGROUP") {
      fSet = -1;
      const int ngroup = AsInt(value, -1), nset = AsInt(fNset, -1);
      for (int i = 0; i < 3; ++i)
         if (AsInt(fNptype, -1) == 1 && ngroup == kDorvaneSets[i].ngroup && nset == kDorvaneSets[i].nset)
            fSet = i;
      if (fSet < 0) {
         std::cerr << "Dorvane: unknown PDF set NPTYPE=" << fNptype << " NGROUP=" << value << " NSET=" << fNset
                   << "; densities are NaN until a known set is chosen" << std::endl;
         fReported = true;
      }
   } else {
      std::cerr << "Dorvane: unknown Pdfset parameter \"" << (name ? name : "") << "\" (value " << value
                << "); densities are NaN until a known set is chosen" << std::endl;
      fSet = -1;
      fReported = true;
   }
}

void Dorvane::Structm(double x, double scale, double& uval, double& dval, double& usea, double& dsea,
                      double& str, double& chm, double& bot, double& top, double& glu)
{
   XDensities d{0., 0., 0., 0., 0., 0., 0., 0.};
   double t = 0.;
   if (fSet < 0) {
      if (!fReported) {
         std::cerr << "Dorvane: densities requested before a PDF set was chosen; returning NaN" << std::endl;
         fReported = true;
      }
      d = {kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN};
      t = kNaN;
   } else if (std::isnan(x) || std::isnan(scale)) {
      d = {kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN};
      t = kNaN;
   } else if (x > 0. && x < 1.) {
      d = DorvaneEvaluator()(fSet, *kDorvaneSets[fSet].params, x, scale);
   }
   uval = d.uv;
   dval = d.dv;
   usea = d.ubar;
   dsea = d.dbar;
   str = d.str;
   chm = d.chm;
   bot = d.bot;
   top = t;
   glu = d.glu;
}

Kestrin* Kestrin::Instance()
{
   static Kestrin instance;
   return &instance;
}

void Kestrin::Setctq6(int set)
{
   fSet = KestrinParams(set) ? set : -1;
   fReported = false;
   if (fSet < 0) {
      std::cerr << "Kestrin: unknown CTEQ6 set " << set << "; densities are NaN until a known set is chosen"
                << std::endl;
      fReported = true;
   }
}

double Kestrin::Ctq6pdf(int type, double x, double scale)
{
   if (fSet < 0) {
      if (!fReported) {
         std::cerr << "Kestrin: densities requested before a CTEQ6 set was chosen; returning NaN" << std::endl;
         fReported = true;
      }
      return kNaN;
   }
   if (type < -5 || type > 5) {
      if (type != fLastBadType) {
         std::cerr << "Kestrin: unknown parton type " << type << " (known: -5..5); returning NaN" << std::endl;
         fLastBadType = type;
      }
      return kNaN;
   }
   if (std::isnan(x) || std::isnan(scale))
      return kNaN;
   if (!(x > 0. && x < 1.))
      return 0.;

   const XDensities d = KestrinEvaluator()(fSet, *KestrinParams(fSet), x, scale);
   double xf = 0.;
   switch (type < 0 ? -type : type) {
   case 0: xf = d.glu; break;
   case 1: xf = d.ubar + (type > 0 ? d.uv : 0.); break;
   case 2: xf = d.dbar + (type > 0 ? d.dv : 0.); break;
   case 3: xf = d.str; break;
   case 4: xf = d.chm; break;
   case 5: xf = d.bot; break;
   }
   return xf / x;
}
