// SPDX-License-Identifier: GPL-3.0-or-later
// The history's column of the characters' times on any bytes: no crash, no
// undefined behaviour; what it reads is in range, by code point, each character
// once, within the cap, and reads back the same once written.
#include "ZkusebniKurz.h"

#include "trenink/CasyZnaku.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost) {
    const std::string_view text(reinterpret_cast<const char*>(data), velikost);
    std::vector<CCasZnaku> casy;
    CtiCasy(text, casy);
    if (casy.size() > NejvicZnakuCasu)
        Selhani("more characters than the cap");
    for (std::size_t i = 0; i < casy.size(); ++i) {
        const CCasZnaku& c = casy[i];
        if ((i > 0 && casy[i - 1].Kod >= c.Kod) || c.Kod > 0x10FFFF || c.Pocet < 1 ||
            c.Median < 0 || c.Median > NejdelsiCas || c.Kroky[0] < 0 || c.Kroky[0] > NejdelsiCas ||
            c.Kroky[1] < 0 || c.Kroky[1] > NejdelsiCas)
            Selhani("an entry out of range or out of order");
    }
    std::vector<CCasZnaku> zpet;
    if (!CtiCasy(ZapisCasy(casy), zpet) || zpet != casy)
        Selhani("the column read does not read back once written");
    return 0;
}
