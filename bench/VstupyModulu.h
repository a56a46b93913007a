// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module's entry points for a module of the benchmarks, over its
// class CModulZvuku (declared before this is included): built from the
// module's callbacks, Priprav and Prehraj of a path, Ukonci before it goes.
#pragma once

#include "platform/qt/zvuky/Zvuky.h"

namespace {
CModulZvuku* modulZvuku = nullptr;
}

extern "C" {

__attribute__((visibility("default"))) void KlavkoZacniZvuky(const CObsluhaZvuku* obsluha) {
    if (!modulZvuku)
        modulZvuku = new CModulZvuku(*obsluha);
}

__attribute__((visibility("default"))) void KlavkoPripravZvuk(const char* cesta) {
    modulZvuku->Priprav(cesta);
}

__attribute__((visibility("default"))) void KlavkoPrehrajZvuk(const char* cesta) {
    modulZvuku->Prehraj(cesta);
}

__attribute__((visibility("default"))) void KlavkoUkonciZvuky() {
    modulZvuku->Ukonci();
    delete modulZvuku;
    modulZvuku = nullptr;
}
}
