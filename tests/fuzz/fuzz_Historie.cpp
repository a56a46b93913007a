// SPDX-License-Identifier: GPL-3.0-or-later
// The history reader on any bytes: no crash, no undefined behaviour; every
// record it reads is written as a line that reads back the same; and a record
// appended to the file reads back behind what was there, which still reads as
// before, while a last line the bytes left cut short is fenced off, quietly.
#include "ZkusebniKurz.h"

#include "pokrok/Historie.h"

namespace {

CZaznamCviceni Novy() {
    CZaznamCviceni z;
    z.Cas = 1797111005;
    z.Posun = 60;
    z.Soubor = "lekce3.les";
    z.Cislo = 3;
    z.Druh = DruhCviceni::Lekce;
    z.Zadani = 12;
    z.Napsano = 12;
    z.Chyby = 1;
    z.Sekundy = 9;
    z.ZnakuZaMinutu = 80;
    z.Chybovost = 8.33;
    z.Uhozy = 14;
    z.CisteUhozy = 27;
    z.Verdikt = VerdiktCviceni::LimitChybovosti;
    z.Znaky = {{97, 6, 0}, {115, 6, 1}};
    z.Zameny = {{115, 100, 1}};
    return z;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost) {
    PripravKurz();
    const std::string_view obsah(reinterpret_cast<const char*>(data), velikost);
    CHistorie pred;
    RozeberHistorii(obsah, pred);
    for (const CZaznamCviceni& z : pred.Zaznamy) {
        const std::string radek = RadekZaznamu(z);
        CHistorie zpet;
        RozeberHistorii(HlavickaHistorie() + radek, zpet);
        if (zpet.Zaznamy.size() != 1 || zpet.Vynechano != 0)
            Selhani("a record read from the file does not read back once written");
        if (RadekZaznamu(zpet.Zaznamy[0]) != radek)
            Selhani("a record read back is written otherwise");
    }

    ZapisSoubor("../Fuzz.his", data, velikost);
    const bool useknuty = !obsah.empty() && obsah.back() != '\n' && obsah.back() != '\r';
    CZapisHistorie zapis;
    if (!PripojZaznam("../Fuzz.his", Novy(), &zapis))
        Selhani("the record was not appended");
    if (zapis.Oploceno != useknuty)
        Selhani("a last line cut short was not fenced off, or a whole one was");
    const CHistorie po = NactiHistorii("../Fuzz.his");
    if (po.Zaznamy.size() != pred.Zaznamy.size() + 1 ||
        !std::equal(pred.Zaznamy.begin(), pred.Zaznamy.end(), po.Zaznamy.begin()) ||
        !(po.Zaznamy.back() == Novy()))
        Selhani("the appended record or those before it read otherwise");
    if (po.Vynechano != pred.Vynechano)
        Selhani("the append changed the lines that are skipped with a warning");
    return 0;
}
