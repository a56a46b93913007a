#include "app/Klavesnice.h"

#include "platform/Soubory.h"
#include "platform/Zprava.h"

CKlavesnice::CKlavesnice() {
    Nacti();
}

bool CKlavesnice::Nacti() {
    std::FILE* f = OtevriSoubor("../layout.key", "r");
    if (!f) {
        Zprava("Chyba při nahrávání rozložení znaků klávesnice.\nSoubor je asi požkozen.", "Chyba",
               Ikona::Chyba);
        return false;
    }
    while (!std::feof(f)) {
        int kod, left, top, width, height;
        if (std::fscanf(f, "%d %d %d %d %d\n", &kod, &left, &top, &width, &height) != 5 ||
            kod < 0 || kod > 255) {
            Zprava("Chyba při nahrávání rozložení znaků klávesnice.\nŠpatně zadaná data.", "Chyba",
                   Ikona::Chyba);
            std::fclose(f);
            return false;
        }
        Klavesy[kod] = {left, top, width, height};
    }
    std::fclose(f);
    return true;
}
