#define Mevlark_cxx
#include "Mevlark.h"

void Mevlark::get_pdf(Int_t) {}
void Mevlark::Loop() {}
