// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of the training's targets on any bytes: no crash, no undefined
// behaviour; the targets stay within their limits; the file reads as its bytes.
#include "ZkusebniKurz.h"

#include "trenink/Cile.h"

#include <cmath>

namespace {

bool VMezich(const CCileTreninku& c) {
    return std::isfinite(c.Rychlost) && std::isfinite(c.Presnost) &&
           c.Rychlost >= NejnizsiRychlost && c.Rychlost <= NejvyssiRychlost &&
           c.Presnost >= NejnizsiPresnost && c.Presnost <= NejvyssiPresnost;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost) {
    PripravKurz();
    const std::string_view obsah(reinterpret_cast<const char*>(data), velikost);
    const CNastaveniCilu n = RozeberCile(obsah);
    if (!VMezich(n.Cile))
        Selhani("a target beyond its limits");
    ZapisSoubor(kSouborCilu, data, velikost);
    const CNastaveniCilu f = NactiCile();
    if (!VMezich(f.Cile))
        Selhani("a target of the file beyond its limits");
    if (velikost <= NejvetsiSouborCilu &&
        (!(f.Cile == n.Cile) || f.Vynechano != n.Vynechano || f.Omezeno != n.Omezeno))
        Selhani("the file reads otherwise than its bytes");
    if (f.Varovani.empty() != (f.Vynechano == 0 && f.Omezeno == 0 && !f.Useknuto))
        Selhani("a warning without a cause, or a cause without a warning");
    return 0;
}
