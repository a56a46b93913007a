// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of layout.key on any bytes: no crash, no undefined behaviour, and
// nothing written outside the table.
#include "ZkusebniKurz.h"

#include "app/Klavesnice.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost) {
    PripravKurz();
    ZapisSoubor("../layout.key", data, velikost);
    CKlavesnice klavesnice; // reads the file
    klavesnice.Nacti();     // and once more into a filled table
    return 0;
}
