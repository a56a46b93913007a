// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Soubory.h"

#include "platform/Kodovani.h"
#include "platform/Kurz.h"
#include "platform/Posix.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The temporary files of UlozAtomicky: ".klavko-", six letters or digits and
// ".tmp". A save holds a lock on its temporary file while it writes it.
constexpr std::string_view PredponaDocasnych = ".klavko-";
constexpr std::size_t ZnakuDocasnych = 6;
constexpr std::string_view PriponaDocasnych = ".tmp";
// Earlier versions named them without ".tmp", and before that
// "<file>.ulozeni-<process number>"; those held no lock.
constexpr std::string_view DriveDocasne = ".ulozeni-";

bool JeNahodnaCast(std::string_view text) {
    return text.size() == ZnakuDocasnych && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

bool JeZamykanyDocasny(std::string_view jmeno) {
    if (!jmeno.starts_with(PredponaDocasnych) || !jmeno.ends_with(PriponaDocasnych))
        return false;
    jmeno.remove_prefix(PredponaDocasnych.size());
    jmeno.remove_suffix(PriponaDocasnych.size());
    return JeNahodnaCast(jmeno);
}

bool JeDocasny(std::string_view jmeno) {
    if (jmeno == kDrivejsiSeznamDodanych)
        return false; // the course record of earlier versions has a name of that form
    auto jenZ = [](std::string_view text, auto podminka) {
        return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) {
            return podminka(static_cast<unsigned char>(c));
        });
    };
    if (jmeno.starts_with(PredponaDocasnych))
        return JeNahodnaCast(jmeno.substr(PredponaDocasnych.size()));
    const auto drive = jmeno.rfind(DriveDocasne);
    return drive != std::string_view::npos && drive > 0 &&
           jenZ(jmeno.substr(drive + DriveDocasne.size()),
                [](unsigned char c) { return c >= '0' && c <= '9'; });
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
    bool mensi = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                              [&](char x, char y) { return mala(x) < mala(y); });
    bool vetsi = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                              [&](char x, char y) { return mala(x) < mala(y); });
    return mensi || (!vetsi && a < b);
}

} // namespace

std::string NazevSouboru(std::string_view cesta) {
    return std::string(cesta.substr(cesta.rfind('/') + 1));
}

bool ZmenAdresar(const char* cesta) {
    std::string utf8;
    return JmenoProSystem(cesta, utf8) && ::chdir(utf8.c_str()) == 0;
}

std::FILE* OtevriSoubor(const char* jmeno, const char* rezim, Otevreni* proc, Odkazy odkazy) {
    Otevreni stav = Otevreni::Otevreno;
    Otevreni& vysledek = proc ? *proc : stav;
    vysledek = Otevreni::Chybi;
    std::string utf8;
    if (!JmenoProSystem(jmeno, utf8))
        return nullptr;
    const bool bezOdkazu = odkazy == Odkazy::Odmitnout;
    const int fd = OtevriRegularni(utf8, O_RDONLY | (bezOdkazu ? O_NOFOLLOW : 0));
    if (fd < 0) {
        // A folder is no file, as on the original system; a FIFO or a device cannot be read.
        if (errno == ELOOP && bezOdkazu) {
            struct stat st;
            if (::lstat(utf8.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
                vysledek = Otevreni::Odkaz;
                return nullptr;
            }
        }
        const bool chybi = errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG ||
                           errno == ELOOP || errno == EISDIR;
        vysledek = chybi             ? Otevreni::Chybi
                   : errno == EINVAL ? Otevreni::NeniSoubor
                                     : Otevreni::NelzeOtevrit;
        return nullptr;
    }
    std::FILE* f = ::fdopen(fd, rezim);
    if (!f) {
        ::close(fd);
        vysledek = Otevreni::NelzeOtevrit;
        return nullptr;
    }
    vysledek = Otevreni::Otevreno;
    return f;
}

bool NactiCelySoubor(const char* jmeno, std::string& obsah, std::size_t nejvice, Otevreni* proc,
                     Odkazy odkazy) {
    std::FILE* f = OtevriSoubor(jmeno, "rb", proc, odkazy);
    if (!f)
        return false;
    obsah.clear();
    char blok[65536];
    while (obsah.size() < nejvice) {
        size_t n = std::fread(blok, 1, std::min(sizeof blok, nejvice - obsah.size()), f);
        if (n == 0)
            break;
        obsah.append(blok, n);
    }
    bool chyba = std::ferror(f) != 0;
    std::fclose(f);
    if (chyba && proc)
        *proc = Otevreni::NelzeOtevrit;
    return !chyba;
}

bool Existuje(const char* jmeno) {
    std::string utf8;
    struct stat st;
    return JmenoProSystem(jmeno, utf8) && ::lstat(utf8.c_str(), &st) == 0;
}

std::string_view JmenoVCeste(std::string_view cesta) {
    return cesta.substr(cesta.rfind('/') + 1);
}

std::string CoJeMistoSouboru(const char* jmeno) {
    std::string utf8;
    struct stat st;
    if (!JmenoProSystem(jmeno, utf8) || ::lstat(utf8.c_str(), &st) != 0 || S_ISREG(st.st_mode))
        return {};
    const std::string soubor(JmenoVCeste(jmeno));
    if (S_ISLNK(st.st_mode))
        return soubor + " je odkaz na jiný soubor";
    if (S_ISDIR(st.st_mode))
        return soubor + " je složka";
    return soubor + " není obyčejný soubor";
}

std::string AbsolutniJmeno(const char* jmeno) {
    std::string cesta = jmeno ? jmeno : "";
    if (cesta.starts_with('/'))
        return cesta;
    char slozka[PATH_MAX];
    return (::getcwd(slozka, sizeof slozka) ? std::string(slozka) : std::string()) + "/" + cesta;
}

std::vector<std::string> SeznamProfilu(std::vector<std::string>* mimoKodovani) {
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
        else if (mimoKodovani)
            mimoKodovani->emplace_back(jmeno);
    }
    ::closedir(slozka);
    std::sort(jmena.begin(), jmena.end(), MensiBezVelikosti);
    if (mimoKodovani)
        std::sort(mimoKodovani->begin(), mimoKodovani->end());
    return jmena;
}

bool JmenoSeVejde(const char* slozka, const char* jmeno) {
    std::string utf8Slozky, utf8;
    if (!JmenoProSystem(slozka, utf8Slozky) || !JmenoProSystem(jmeno, utf8))
        return false;
    long nejvice = ::pathconf(utf8Slozky.c_str(), _PC_NAME_MAX);
    if (nejvice <= 0)
        nejvice = NAME_MAX;
    return utf8.size() <= static_cast<std::size_t>(nejvice);
}

namespace {

// Whether the program may replace an existing file. A file with no write
// permission for anyone stays, even when the program runs as root.
bool SmiPrepsat(const std::string& cil, const struct stat& st) {
    return (st.st_mode & 0222) != 0 && ::faccessat(AT_FDCWD, cil.c_str(), W_OK, AT_EACCESS) == 0;
}

// The temporary file takes the owner and permission bits of the file it
// replaces, or those that a new file gets.
bool NastavPrava(int fd, const struct stat* puvodni) {
    if (!puvodni) {
        mode_t maska = ::umask(0);
        ::umask(maska);
        return ::fchmod(fd, 0666 & ~maska) == 0;
    }
    if (puvodni->st_uid != ::geteuid() || puvodni->st_gid != ::getegid()) {
        if (::fchown(fd, puvodni->st_uid, puvodni->st_gid) != 0) {
            // Only root may give a file away; the file is then the program's own.
        }
    }
    return ::fchmod(fd, puvodni->st_mode & 07777) == 0;
}

// A new temporary file in the folder, locked for as long as it stays open.
// The start-up cleanup of another copy may take a file in the instant between
// its making and its lock: it is gone then, and another one is made.
int VytvorDocasny(const std::string& slozka, std::string& docasny) {
    for (int pokus = 0; pokus < 3; ++pokus) {
        // A short name of its own, so that a target whose name is as long as
        // the file system allows can still be saved.
        docasny = slozka + "/" + std::string(PredponaDocasnych) + std::string(ZnakuDocasnych, 'X') +
                  std::string(PriponaDocasnych);
        const int fd =
            ::mkostemps(docasny.data(), static_cast<int>(PriponaDocasnych.size()), O_CLOEXEC);
        if (fd < 0)
            return -1;
        Zamkni(fd, LOCK_EX);
        // On a file system that keeps no locks the save goes on without one; the
        // cleanup cannot take one there either. A file removed before its lock
        // has no link left.
        struct stat st;
        if (::fstat(fd, &st) == 0 && st.st_nlink > 0)
            return fd;
        ::close(fd);
    }
    return -1;
}

// Whether the saving copy of a temporary file is gone, and if so, removes the
// file. True when that is settled (removed, or kept for a save running now),
// false when it cannot be told here.
bool OdstranOpusteny(int slozka, const char* jmeno) {
    const int fd =
        ::openat(slozka, jmeno, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const int zamceno = Zamkni(fd, LOCK_EX | LOCK_NB);
    const bool ukladaSe = zamceno != 0 && errno == EWOULDBLOCK;
    struct stat otevreny, podJmenem;
    // The name must still be that file: not renamed over its target meanwhile.
    if (zamceno == 0 && ::fstat(fd, &otevreny) == 0 && S_ISREG(otevreny.st_mode) &&
        ::fstatat(slozka, jmeno, &podJmenem, AT_SYMLINK_NOFOLLOW) == 0 &&
        podJmenem.st_dev == otevreny.st_dev && podJmenem.st_ino == otevreny.st_ino)
        ::unlinkat(slozka, jmeno, 0);
    ::close(fd);
    return zamceno == 0 || ukladaSe;
}

} // namespace

bool UlozAtomicky(const char* jmeno, std::string_view obsah) {
    std::string cil;
    if (!JmenoProSystem(jmeno, cil) || cil.back() == '/')
        return false;
    struct stat st;
    const bool existuje = ::lstat(cil.c_str(), &st) == 0;
    if (existuje && !S_ISREG(st.st_mode)) {
        errno = S_ISLNK(st.st_mode) ? ELOOP : S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return false; // nothing is written through a link, nor in place of what is no file
    }
    if (existuje && !SmiPrepsat(cil, st))
        return false;
    std::string docasny;
    const int fd = VytvorDocasny(SlozkaSouboru(cil), docasny);
    if (fd < 0)
        return false;
    const bool ok = NastavPrava(fd, existuje ? &st : nullptr) && ZapisVse(fd, obsah) &&
                    ::fsync(fd) == 0 && ::rename(docasny.c_str(), cil.c_str()) == 0;
    if (!ok)
        ::unlink(docasny.c_str());
    // Closing lets go of the lock, once the file has its name; its bytes reached
    // the disk with fsync.
    ::close(fd);
    if (ok)
        UlozSlozku(SlozkaSouboru(cil));
    return ok;
}

namespace {

// How deep below the course folder the cleanup looks: deeper than any folder of
// the shipped course, and not through a large shared folder's whole tree.
constexpr int HloubkaUklidu = 3;

// Cleans the open folder, and its subfolders down to the depth; links to folders
// are not followed, and hidden folders are no folders of the course. The names
// of the earliest versions go only in the course folder itself (koren).
void UklidSlozku(int fd, int hloubka, bool koren) {
    DIR* adresar = ::fdopendir(fd);
    if (!adresar) {
        ::close(fd);
        return;
    }
    const std::time_t hodinaZpet = std::time(nullptr) - 3600;
    while (const dirent* polozka = ::readdir(adresar)) {
        const char* jmeno = polozka->d_name;
        if (JeZamykanyDocasny(jmeno) && OdstranOpusteny(::dirfd(adresar), jmeno))
            continue;
        struct stat st;
        if (::fstatat(::dirfd(adresar), jmeno, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (((koren && JeDocasny(jmeno)) || JeZamykanyDocasny(jmeno)) && S_ISREG(st.st_mode) &&
            st.st_mtime < hodinaZpet)
            ::unlinkat(::dirfd(adresar), jmeno, 0);
        else if (S_ISDIR(st.st_mode) && hloubka > 0 && jmeno[0] != '.') {
            const int podslozka =
                ::openat(::dirfd(adresar), jmeno, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (podslozka >= 0)
                UklidSlozku(podslozka, hloubka - 1, false);
        }
    }
    ::closedir(adresar);
}

} // namespace

void OdstranStareDocasne(const char* slozka) {
    std::string utf8;
    if (!JmenoProSystem(slozka, utf8))
        return;
    const int fd = ::open(utf8.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
        UklidSlozku(fd, HloubkaUklidu, true);
}

bool VstupDoSlozkySouboru(const std::string& cesta, std::size_t nejvice, std::string& jmeno) {
    const std::string slozka = SlozkaSouboru(cesta);
    std::string cele;
    if (Utf8NaCp1250(cesta, cele) && cele.size() < nejvice) {
        if (::chdir(slozka.c_str()) != 0) {
            // The whole path opens from any folder.
        }
        jmeno = cele;
        return true;
    }
    std::string holeJmeno;
    if (!Utf8NaCp1250(cesta.substr(cesta.rfind('/') + 1), holeJmeno) || holeJmeno.empty() ||
        holeJmeno.size() >= nejvice || ::chdir(slozka.c_str()) != 0)
        return false;
    jmeno = holeJmeno;
    return true;
}

namespace {

// Whether the file is one of the standard streams this process writes.
bool JeNaseVystupni(const struct stat& st) {
    for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat nase;
        if (::fstat(fd, &nase) == 0 && nase.st_dev == st.st_dev && nase.st_ino == st.st_ino &&
            nase.st_rdev == st.st_rdev)
            return true;
    }
    return false;
}

} // namespace

CCilZapisu CilZapisu(const std::string& cesta) {
    namespace fs = std::filesystem;
    CCilZapisu cil;
    std::error_code chyba;
    struct stat st;
    if (cesta.empty())
        return cil;
    if (::stat(cesta.c_str(), &st) != 0) {
        struct stat odkaz;
        if (errno != ENOENT || ::lstat(cesta.c_str(), &odkaz) == 0)
            return cil; // a link that leads nowhere, or a path that cannot be looked at
        const fs::path absolutni = fs::absolute(cesta, chyba);
        const fs::path slozka = fs::canonical(absolutni.parent_path(), chyba);
        if (chyba || absolutni.filename().empty())
            return cil; // no folder to make it in
        cil.Druh = DruhCile::Novy;
        cil.Cesta = (slozka / absolutni.filename()).string();
        return cil;
    }
    if (JeNaseVystupni(st) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) {
        cil.Druh = DruhCile::Proud; // standard output, whatever it is, or a pipe
    } else if (S_ISREG(st.st_mode)) {
        cil.Cesta = fs::canonical(cesta, chyba).string();
        cil.Druh = chyba ? DruhCile::Nikam : DruhCile::Soubor;
    } else {
        cil.Druh = S_ISDIR(st.st_mode) ? DruhCile::Slozka : DruhCile::Zarizeni;
    }
    return cil;
}

bool ZapisDoProudu(const std::string& cesta, std::string_view obsah) {
    struct stat st;
    if (::stat(cesta.c_str(), &st) == 0 && JeNaseVystupni(st)) {
        struct stat vystup;
        const int fd = ::fstat(STDOUT_FILENO, &vystup) == 0 && vystup.st_ino == st.st_ino &&
                               vystup.st_dev == st.st_dev
                           ? STDOUT_FILENO
                           : STDERR_FILENO;
        return ZapisVse(fd, obsah);
    }
    // A FIFO waits here for its reader, as it would for any program writing into it.
    int fd;
    do
        fd = ::open(cesta.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat otevreny;
    const bool proud =
        ::fstat(fd, &otevreny) == 0 && (S_ISFIFO(otevreny.st_mode) || S_ISSOCK(otevreny.st_mode));
    const bool ok = proud && ZapisVse(fd, obsah);
    return ::close(fd) == 0 && ok;
}
