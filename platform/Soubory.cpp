#include "platform/Soubory.h"

#include "platform/Kodovani.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool JmenoProSystem(const char* jmeno, std::string& utf8) {
    return jmeno && *jmeno && Cp1250NaUtf8(jmeno, utf8);
}

bool ZapisVse(int fd, std::string_view obsah) {
    while (!obsah.empty()) {
        ssize_t n = ::write(fd, obsah.data(), obsah.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        obsah.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string SlozkaSouboru(const std::string& cesta) {
    auto lomitko = cesta.rfind('/');
    if (lomitko == std::string::npos)
        return ".";
    return lomitko == 0 ? "/" : cesta.substr(0, lomitko);
}

// The rename itself must reach the disk too.
void UlozSlozku(const std::string& slozka) {
    int fd = ::open(slozka.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool MensiBezVelikosti(const std::string& a, const std::string& b) {
    auto mala = [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
    };
    bool mensi = std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [&](char x, char y) { return mala(x) < mala(y); });
    bool vetsi = std::lexicographical_compare(
        b.begin(), b.end(), a.begin(), a.end(),
        [&](char x, char y) { return mala(x) < mala(y); });
    return mensi || (!vetsi && a < b);
}

} // namespace

bool ZmenAdresar(const char* cesta) {
    std::string utf8;
    return JmenoProSystem(cesta, utf8) && ::chdir(utf8.c_str()) == 0;
}

bool VelikostSouboru(const char* jmeno, std::uint64_t& velikost) {
    std::string utf8;
    struct stat st;
    if (!JmenoProSystem(jmeno, utf8) || ::stat(utf8.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    velikost = static_cast<std::uint64_t>(st.st_size);
    return true;
}

std::FILE* OtevriSoubor(const char* jmeno, const char* rezim) {
    std::string utf8;
    if (!JmenoProSystem(jmeno, utf8))
        return nullptr;
    std::FILE* f = std::fopen(utf8.c_str(), rezim);
    struct stat st;
    if (f && ::fstat(::fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(f);
        errno = EISDIR;
        return nullptr;
    }
    return f;
}

bool NactiCelySoubor(const char* jmeno, std::string& obsah) {
    std::FILE* f = OtevriSoubor(jmeno, "rb");
    if (!f)
        return false;
    obsah.clear();
    char blok[65536];
    size_t n;
    while ((n = std::fread(blok, 1, sizeof blok, f)) > 0)
        obsah.append(blok, n);
    bool chyba = std::ferror(f) != 0;
    std::fclose(f);
    return !chyba;
}

std::vector<std::string> SeznamProfilu() {
    std::vector<std::string> jmena;
    DIR* slozka = ::opendir("..");
    if (!slozka)
        return jmena;
    const std::string_view pripona = ".usr";
    while (const dirent* polozka = ::readdir(slozka)) {
        std::string_view jmeno = polozka->d_name;
        if (jmeno.size() <= pripona.size() || !jmeno.ends_with(pripona))
            continue;
        std::string cp1250;
        if (Utf8NaCp1250(jmeno, cp1250))
            jmena.push_back(cp1250);
    }
    ::closedir(slozka);
    std::sort(jmena.begin(), jmena.end(), MensiBezVelikosti);
    return jmena;
}

bool UlozAtomicky(const char* jmeno, std::string_view obsah) {
    std::string cil;
    if (!JmenoProSystem(jmeno, cil) || cil.back() == '/')
        return false;
    std::string docasny = cil + ".ulozeni-" + std::to_string(::getpid());
    int fd = ::open(docasny.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    bool ok = ZapisVse(fd, obsah) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) {
        struct stat st;
        if (::stat(cil.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::chmod(docasny.c_str(), st.st_mode & 07777);
        ok = ::rename(docasny.c_str(), cil.c_str()) == 0;
    }
    if (!ok) {
        ::unlink(docasny.c_str());
        return false;
    }
    UlozSlozku(SlozkaSouboru(cil));
    return true;
}
