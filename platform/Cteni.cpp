// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Cteni.h"

#include <limits>

bool JeMezera(char znak) {
    return znak == ' ' || znak == '\t' || znak == '\n' || znak == '\v' || znak == '\f' ||
           znak == '\r';
}

void PreskocMezery(std::string_view text, std::size_t& pozice) {
    while (pozice < text.size() && JeMezera(text[pozice]))
        ++pozice;
}

bool CtiCislo(std::string_view text, std::size_t& pozice, std::int32_t& cislo, bool* oriznuto) {
    std::size_t i = pozice;
    PreskocMezery(text, i);
    bool zaporne = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        zaporne = text[i++] == '-';
    // A sign with no digit behind it, as "-x", is not a number, and pozice stays where it was.
    if (i >= text.size() || text[i] < '0' || text[i] > '9')
        return false;
    // The magnitude allowed is one larger for a negative number, so "-2147483648" reads exactly,
    // and a 64-bit sum holds it without overflow.
    const std::int64_t mez =
        zaporne ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                : std::numeric_limits<std::int32_t>::max();
    std::int64_t hodnota = 0;
    bool pres = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        hodnota = hodnota * 10 + (text[i] - '0');
        // Clamping on each digit keeps hodnota bounded however many digits follow, and the loop
        // still consumes them all: "99999999999x" gives 2147483647 and leaves pozice at x.
        if (hodnota > mez) {
            hodnota = mez;
            pres = true;
        }
    }
    if (oriznuto && pres)
        *oriznuto = true;
    cislo = static_cast<std::int32_t>(zaporne ? -hodnota : hodnota);
    pozice = i;
    return true;
}

std::string_view OrezMezery(std::string_view text) {
    const auto od = text.find_first_not_of(" \t");
    // Empty or all-blank text gives an empty view.
    if (od == std::string_view::npos)
        return {};
    return text.substr(od, text.find_last_not_of(" \t") - od + 1);
}
