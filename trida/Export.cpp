// SPDX-License-Identifier: GPL-3.0-or-later
#include "trida/Export.h"

#include "platform/Kodovani.h"
#include "platform/Kurz.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Names the path in messages, which are Windows-1250; characters it cannot hold are substituted.
std::string Nazev(const std::string& cesta) {
    return Utf8NaCp1250SNahradou(cesta);
}

// Whether the file lies in the class folder and is a pupil's: a profile, its
// lock or copy, a history, the table.
bool SouborZaka(const std::string& soubor, const std::string& slozkaTridy) {
    std::error_code e;
    // The folder is resolved first so it compares with the target's parent as a canonical path. If
    // it cannot be resolved, the file is not counted as a pupil's.
    const fs::path trida = fs::canonical(slozkaTridy, e);
    return !e && fs::path(soubor).parent_path() == trida && SouborUzivatele(soubor);
}

} // namespace

// Fills vystup for DokonciExport, which writes according to vystup.Cil.Druh.
bool PripravExport(const std::string& cesta, const std::string& slozkaTridy, const char* co,
                   CExport& vystup, std::string& chyba) {
    std::error_code e;
    vystup.Cesta = fs::absolute(cesta, e).string();
    vystup.Cil = CilZapisu(cesta);
    switch (vystup.Cil.Druh) {
    case DruhCile::Novy:
    // A new or existing regular file is accepted only outside the pupils' files and only when its
    // name converts to Windows-1250. DokonciExport converts the name again.
    case DruhCile::Soubor: {
        if (SouborZaka(vystup.Cil.Cesta, slozkaTridy)) {
            chyba = std::string(co) + " nelze uložit přes soubor žáka: " + Nazev(cesta);
            return false;
        }
        std::string cp1250; // the name the file layer takes
        if (!Utf8NaCp1250(vystup.Cil.Cesta, cp1250)) {
            chyba = "Název souboru nelze použít: " + Nazev(cesta);
            return false;
        }
        return true;
    }
    // A stream is accepted without further checks; it is written into, not replaced.
    case DruhCile::Proud:
        return true;
    case DruhCile::Slozka:
        chyba = std::string(co) + " nelze uložit do složky: " + Nazev(cesta);
        return false;
    case DruhCile::Zarizeni:
        chyba = std::string(co) + " nelze uložit do zařízení: " + Nazev(cesta);
        return false;
    // Nikam, and any value the switch does not name, gets the general message.
    case DruhCile::Nikam:
        break;
    }
    chyba = "Do souboru nelze zapsat: " + Nazev(cesta);
    return false;
}

bool DokonciExport(const CExport& vystup, std::string_view obsah, std::string& chyba) {
    bool zapsano = false;
    // A stream is written through the absolute path; a file is saved atomically under its
    // Windows-1250 name.
    if (vystup.Cil.Druh == DruhCile::Proud) {
        zapsano = ZapisDoProudu(vystup.Cesta, obsah);
    } else {
        std::string cp1250;
        zapsano = Utf8NaCp1250(vystup.Cil.Cesta, cp1250) && UlozAtomicky(cp1250.c_str(), obsah);
    }
    if (!zapsano)
        chyba = "Do souboru nelze zapsat: " + Nazev(vystup.Cesta);
    return zapsano;
}
