// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Zprava.h"

#include <cstdio>
#include <utility>

namespace {

// Until a window system is there, messages go to the error output.
void ZpravaNaChybovyVystup(const char* text, const char* titulek, Ikona) {
    std::fprintf(stderr, "%s: %s\n", titulek, text);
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
