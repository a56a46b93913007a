// SPDX-License-Identifier: GPL-3.0-or-later
// A history of any bytes, as every window that reads one uses it: the class
// overview's row, its medians and its CSV; the progress window's figures; the
// weak keys; the drill. No crash, no undefined behaviour (an overflowing sum, a
// date far from any calendar the program knows), and nothing a window cannot show.
#include "ZkusebniKurz.h"

#include "app/Klavesnice.h"
#include "pokrok/Historie.h"
#include "pokrok/Prehled.h"
#include "pokrok/Procviceni.h"
#include "pokrok/SlabaMista.h"
#include "trida/Csv.h"
#include "trida/Trida.h"

#include <ctime>
#include <string>

namespace {

const std::time_t kTed = 1797087600; // 2026-12-12T15:00:00Z

void PripravSoubory() {
    std::string profil;
    for (int i = 0; i < 256; ++i)
        profil += "0\r\n";
    ZapisSoubor("../Fuzz.usr", profil + "1\r\n-15\r\nlekce1.les\r\n");
    ZapisSoubor("../layout.key", "97 10 20 30 40\r\n98 50 20 30 40\r\n32 10 60 200 40\r\n");
    ZapisSoubor("lekce1.les",
                "[INSTRUKCE]Prvni[ZADANI]aba bab abba baba[CAS]-10[CHYBOVOST]5[KONEC]");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost) {
    if (PripravKurz())
        PripravSoubory();
    ZapisSoubor("../Fuzz.his", data, velikost);

    static const CKlavesnice klavesnice;
    static const CRozlozeniKlaves rozlozeni = RozlozeniKlaves(klavesnice);
    const CZakTridy zak = PrectiZaka("Fuzz.usr", kTed, rozlozeni);
    if (zak.Sekundy < 0 || zak.Sekundy7 < 0 || zak.Sekundy7 > zak.Sekundy)
        Selhani("the minutes practised are not a count");
    const std::string csv = CsvTridy({zak}, MedianTridy({zak}));
    if (!csv.starts_with("\xEF\xBB\xBF") || !csv.ends_with("\r\n"))
        Selhani("the CSV is cut short");

    const std::int32_t dnes = static_cast<std::int32_t>(kTed / 86400);
    const CPokrok pokrok = NactiPokrok("../Fuzz.his", ".", dnes);
    for (const CMedianDne& m : pokrok.Mediany)
        if (m.Od > m.Do || m.Den > dnes + 1 || m.Od < 946684800)
            Selhani("a chart's day lies outside what it may show");
    for (double minuty : pokrok.Minuty)
        if (!(minuty >= 0))
            Selhani("minutes of a day are not a count");

    const std::vector<CZaznamCviceni>& zaznamy = pokrok.Historie.Zaznamy;
    const std::vector<CKlavesaChyb> klavesy = ChybovostKlaves(rozlozeni, ChybovostZnaku(zaznamy));
    for (std::size_t i : SlabeKlavesy(klavesy))
        if (i >= klavesy.size() || klavesy[i].Chybne > klavesy[i].Zadano)
            Selhani("a weak key is no key of the keyboard, or has more mistakes than strokes");
    (void)VetaOSlabychKlavesach(klavesy);
    (void)CasteZameny(zaznamy, dnes - PoslednichDnu + 1);

    const CSlovaKurzu slova(TextyKurzu(".", 1));
    const CProcviceni drill = SestavProcviceni(zaznamy, rozlozeni, slova, 42);
    if (drill.Stav == StavProcviceni::Hotovo && drill.Zadani.empty())
        Selhani("a drill with nothing to type");
    return 0;
}
