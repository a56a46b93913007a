// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Seznam.h"

#include "platform/Kodovani.h"
#include "platform/Posix.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

std::vector<std::string> SouboryVeSlozce(const char* slozka, std::string_view predpona,
                                         std::string_view pripona) {
    std::vector<std::string> jmena;
    std::string utf8;
    if (!JmenoProSystem(slozka, utf8))
        return jmena;
    DIR* adresar = ::opendir(utf8.c_str());
    if (!adresar)
        return jmena;
    while (const dirent* polozka = ::readdir(adresar)) {
        const std::string_view jmeno = polozka->d_name;
        // The length check stops a name from counting when its beginning and end overlap. With
        // predpona "ab" and pripona "b", the name "ab" is refused.
        if (jmeno.size() < predpona.size() + pripona.size() || !jmeno.starts_with(predpona) ||
            !jmeno.ends_with(pripona))
            continue;
        struct stat st;
        std::string cp1250;
        // fstatat with flag 0 follows links, so a link to a regular file is listed too.
        if (::fstatat(::dirfd(adresar), polozka->d_name, &st, 0) == 0 && S_ISREG(st.st_mode) &&
            Utf8NaCp1250(jmeno, cp1250))
            jmena.push_back(cp1250);
    }
    ::closedir(adresar);
    return jmena;
}
