// SPDX-License-Identifier: GPL-3.0-or-later
// The word list's reader on any bytes: no crash, no undefined behaviour; every
// word is letters only, within the length, once; the file reads as its bytes.
// Then a text made of those words for keys and a focus the bytes choose holds
// only those keys and the focus in a third of its words.
#include "ZkusebniKurz.h"

#include "platform/Kodovani.h"
#include "platform/Soubory.h"
#include "trenink/Slova.h"

#include <algorithm>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost) {
    PripravKurz();
    const std::string_view obsah(reinterpret_cast<const char*>(data), velikost);
    const CSeznamSlov s = RozeberSlova(obsah);
    if (s.Slova.size() > NejvicSlov ||
        std::set<std::string>(s.Slova.begin(), s.Slova.end()).size() != s.Slova.size())
        Selhani("more words than the cap, or a word twice");
    for (const std::string& slovo : s.Slova)
        if (slovo.empty() || slovo.size() > NejdelsiSlovo ||
            !std::all_of(slovo.begin(), slovo.end(),
                         [](char c) { return JePismeno(static_cast<unsigned char>(c)); }))
            Selhani("a word that is no word");
    ZapisSoubor(kSouborSlov, data, velikost);
    const CSeznamSlov f = NactiSlova();
    if (velikost <= NejvetsiSoubor && (f.Slova != s.Slova || f.Vynechano != s.Vynechano))
        Selhani("the file reads otherwise than its bytes");

    if (s.Slova.empty() || s.Slova.size() > 5000)
        return 0;
    // Unlocked: the blank and the characters of the first words and of the
    // input's last bytes; the focus: one of them.
    CPozadavekTextu p;
    p.Odemceno[' '] = true;
    for (std::size_t i = 0; i < std::min<std::size_t>(3, s.Slova.size()); ++i)
        for (const char c : s.Slova[i])
            p.Odemceno[static_cast<unsigned char>(c)] = true;
    for (std::size_t i = velikost - std::min<std::size_t>(velikost, 4); i < velikost; ++i)
        if (data[i] > ' ')
            p.Odemceno[data[i]] = true;
    std::vector<unsigned char> odemcene;
    for (int c = 0; c < 256; ++c)
        if (p.Odemceno[static_cast<std::size_t>(c)])
            odemcene.push_back(static_cast<unsigned char>(c));
    p.Fokus = odemcene[data[0] % odemcene.size()];
    p.UhozyZnaku.fill(1);
    p.Uhozu = 120;
    const CSlovnik slovnik(s.Slova);
    const std::string text = slovnik.Text(p, velikost);
    std::size_t slov = 0, sFokusem = 0;
    std::size_t od = 0;
    while (!text.empty() && od <= text.size()) {
        const std::size_t mezera = std::min(text.find(' ', od), text.size());
        const std::string_view slovo = std::string_view(text).substr(od, mezera - od);
        if (slovo.empty())
            Selhani("an empty word");
        ++slov;
        sFokusem += p.Fokus == ' ' || slovo.find(static_cast<char>(p.Fokus)) != std::string::npos;
        od = mezera + 1;
    }
    for (const char c : text)
        if (!p.Odemceno[static_cast<unsigned char>(c)])
            Selhani("a locked key in the text");
    if (sFokusem * 3 < slov)
        Selhani("the focus in fewer than a third of the words");
    return 0;
}
