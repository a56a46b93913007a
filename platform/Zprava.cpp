// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Zprava.h"

#include "platform/Kodovani.h"

#include <cstdio>
#include <utility>

namespace {

// Until a window system is there, messages go to the error output, in UTF-8
// as the terminal reads them.
void ZpravaNaChybovyVystup(const char* text, const char* titulek, Ikona) {
    std::fprintf(stderr, "%s: %s\n", Cp1250NaUtf8SNahradou(titulek).c_str(),
                 Cp1250NaUtf8SNahradou(text).c_str());
}

ObsluhaZprav& Obsluha() {
    static ObsluhaZprav obsluha = ZpravaNaChybovyVystup;
    return obsluha;
}

} // namespace

void Zprava(const char* text, const char* titulek, Ikona ikona) {
    Obsluha()(text ? text : "", titulek ? titulek : "", ikona);
}

ObsluhaZprav NastavObsluhuZprav(ObsluhaZprav obsluha) {
    if (!obsluha)
        obsluha = ZpravaNaChybovyVystup;
    return std::exchange(Obsluha(), std::move(obsluha));
}
