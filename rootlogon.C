{
   // The parton-density layer: Mevlark_C.so takes its Dorvane and Kestrin
   // symbols from this library, so it is loaded first (built on first use).
   if (!gInterpreter->IsLoaded("pdf/MevlarkPdf.cxx"))
      gROOT->ProcessLine(".L pdf/MevlarkPdf.cxx+");
}
