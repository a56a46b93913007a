// SPDX-License-Identifier: GPL-3.0-or-later
// The markers of the shipped course checked against the Czech keyboard as the
// system defines it: the X keyboard database's layout "cz" and the Compose
// table, read when the test runs by libxkbcommon, which turns keys into text for
// Qt on Linux. For every character of every lesson the keys a learner can type
// it with are worked out there, and the markers must show one such way, step by
// step, with the Shift of the other hand.
#include "app/Klavesnice.h"
#include "fixtures/KurzLekci.h"
#include "platform/Kodovani.h"

#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

namespace {

const char* const kCompose = "/usr/share/X11/locale/en_US.UTF-8/Compose";

// A key by its xkb name, pressed with Shift or without.
struct Stisk {
    std::string klavesa;
    bool shift;
    bool operator<(const Stisk& s) const {
        return std::tie(klavesa, shift) < std::tie(s.klavesa, s.shift);
    }
    bool operator==(const Stisk& s) const = default;
};
using Postup = std::vector<Stisk>;

std::string Popis(const Postup& postup) {
    std::string s;
    for (const Stisk& k : postup)
        s += (s.empty() ? "" : ", ") + std::string(k.shift ? "Shift+" : "") + k.klavesa;
    return s.empty() ? "(nothing)" : s;
}

// The Czech layout at its first two levels: what each key types without Shift
// and with it, and what the Compose table makes of a dead key and a second key.
class CeskaKlavesnice {
public:
    CeskaKlavesnice() {
        kontext.reset(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
        const xkb_rule_names jmena = {"evdev", "pc105", "cz", "", ""};
        mapa.reset(xkb_keymap_new_from_names(kontext.get(), &jmena, XKB_KEYMAP_COMPILE_NO_FLAGS));
        std::unique_ptr<FILE, int (*)(FILE*)> soubor(std::fopen(kCompose, "r"), &std::fclose);
        if (kontext && mapa && soubor)
            tabulka.reset(xkb_compose_table_new_from_file(kontext.get(), soubor.get(),
                                                          "en_US.UTF-8", XKB_COMPOSE_FORMAT_TEXT_V1,
                                                          XKB_COMPOSE_COMPILE_NO_FLAGS));
        if (!tabulka)
            return;
        const xkb_mod_mask_t shift = 1u << xkb_keymap_mod_get_index(mapa.get(), XKB_MOD_NAME_SHIFT);
        for (xkb_keycode_t kod = xkb_keymap_min_keycode(mapa.get());
             kod <= xkb_keymap_max_keycode(mapa.get()); ++kod) {
            const char* jmeno = xkb_keymap_key_get_name(mapa.get(), kod);
            for (xkb_level_index_t uroven = 0; jmeno && uroven < 2; ++uroven) {
                const xkb_keysym_t* symboly = nullptr;
                xkb_mod_mask_t masky[8];
                const size_t pocetMasek =
                    xkb_keymap_key_get_mods_for_level(mapa.get(), kod, 0, uroven, masky, 8);
                // The level a key gives with no modifier, or with Shift alone.
                const xkb_mod_mask_t modifikatory = uroven ? shift : 0;
                if (xkb_keymap_key_get_syms_by_level(mapa.get(), kod, 0, uroven, &symboly) == 1 &&
                    std::find(masky, masky + pocetMasek, modifikatory) != masky + pocetMasek)
                    klavesy.push_back({{jmeno, uroven == 1}, symboly[0]});
            }
        }
    }

    bool Nactena() const { return !klavesy.empty(); }

    // The shortest ways to type a character given in UTF-8: one key, or two
    // keys of which the first is a dead key.
    std::set<Postup> Postupy(const std::string& znak) const {
        std::set<Postup> postupy;
        for (const auto& [stisk, symbol] : klavesy) {
            char text[8] = {};
            if (xkb_keysym_to_utf8(symbol, text, sizeof text) > 0 && znak == text)
                postupy.insert({stisk});
        }
        if (!postupy.empty())
            return postupy;
        std::unique_ptr<xkb_compose_state, void (*)(xkb_compose_state*)> stav(
            xkb_compose_state_new(tabulka.get(), XKB_COMPOSE_STATE_NO_FLAGS),
            &xkb_compose_state_unref);
        for (const auto& [mrtva, prvni] : klavesy) {
            if (!JeMrtva(prvni))
                continue;
            for (const auto& [stisk, druhy] : klavesy) {
                xkb_compose_state_reset(stav.get());
                xkb_compose_state_feed(stav.get(), prvni);
                xkb_compose_state_feed(stav.get(), druhy);
                char text[16] = {};
                if (xkb_compose_state_get_status(stav.get()) == XKB_COMPOSE_COMPOSED &&
                    xkb_compose_state_get_utf8(stav.get(), text, sizeof text) > 0 && znak == text)
                    postupy.insert({mrtva, stisk});
            }
        }
        return postupy;
    }

private:
    static bool JeMrtva(xkb_keysym_t symbol) {
        char jmeno[64];
        return xkb_keysym_get_name(symbol, jmeno, sizeof jmeno) > 0 &&
               std::string_view(jmeno).starts_with("dead_");
    }

    std::unique_ptr<xkb_context, void (*)(xkb_context*)> kontext{nullptr, &xkb_context_unref};
    std::unique_ptr<xkb_keymap, void (*)(xkb_keymap*)> mapa{nullptr, &xkb_keymap_unref};
    std::unique_ptr<xkb_compose_table, void (*)(xkb_compose_table*)> tabulka{
        nullptr, &xkb_compose_table_unref};
    std::vector<std::pair<Stisk, xkb_keysym_t>> klavesy;
};

// The keys of the keyboard picture by their xkb names: the top left corner of
// each in the coordinates of layout.key. A key unit is 34 pixels, the main
// block starts 11 pixels into the picture, which starts at (8, 16).
std::map<std::pair<int, int>, std::string> KlavesyObrazku() {
    using Klavesy = std::vector<std::pair<std::string, double>>; // name, width in key units
    auto Rada = [](Klavesy pred, const char* predpona, int pocet, Klavesy za) {
        for (int i = 1; i <= pocet; ++i)
            pred.push_back({predpona + std::string(i < 10 ? "0" : "") + std::to_string(i), 1});
        pred.insert(pred.end(), za.begin(), za.end());
        return pred;
    };
    const std::pair<int, Klavesy> rady[] = {
        {76, Rada({{"TLDE", 1}}, "AE", 12, {})},
        {115, Rada({{"TAB", 1.5}}, "AD", 12, {})},
        {154, Rada({{"CAPS", 1.75}}, "AC", 11, {{"BKSL", 1}})},
        {193, Rada({{"LFSH", 1.25}, {"LSGT", 1}}, "AB", 10, {{"RTSH", 2.75}})},
        {232, {{"LCTL", 1.25}, {"LWIN", 1.25}, {"LALT", 1.25}, {"SPCE", 6.25}}},
    };
    std::map<std::pair<int, int>, std::string> obrazek;
    auto Vlevo = [](double od) { return 8 + 11 + static_cast<int>(std::lround(od * 34)); };
    for (const auto& [nahore, klavesy] : rady) {
        double od = 0;
        for (const auto& [jmeno, sirka] : klavesy) {
            obrazek[{Vlevo(od), nahore}] = jmeno;
            od += sirka;
        }
    }
    obrazek[{Vlevo(13.75), 115}] = "RTRN"; // the ISO Enter, over two rows
    return obrazek;
}

// The keys a learner types with the left hand.
bool LevaRuka(const std::string& klavesa) {
    static const std::set<std::string> leve = {
        "TLDE", "AE01", "AE02", "AE03", "AE04", "AE05", "AD01", "AD02", "AD03", "AD04", "AD05",
        "AC01", "AC02", "AC03", "AC04", "AC05", "LSGT", "AB01", "AB02", "AB03", "AB04", "AB05"};
    return leve.count(klavesa) > 0;
}

} // namespace

TEST_F(KurzTest, MarkersShowTheKeysOfTheCzechLayoutForEveryCharacterOfTheCourse) {
    const CeskaKlavesnice cz;
    ASSERT_TRUE(cz.Nactena()) << "the layout cz or " << kCompose
                              << " cannot be read (tools/install-deps installs xkb-data and "
                                 "libx11-data)";
    const CKlavesnice klavesnice;
    ASSERT_TRUE(zpravy.empty());
    const auto obrazek = KlavesyObrazku();
    // The picture's key under a marker, "" for a hidden one, "?" for no key.
    auto Pod = [&](int kod) -> std::string {
        if (kod < 0)
            return "";
        const Klavesa& k = klavesnice.Klavesy[kod];
        const auto it = obrazek.find({k.left, k.top});
        return it == obrazek.end() ? "?" : it->second;
    };

    std::map<unsigned char, int> prvniLekce;
    for (const LekceKurzu& l : Kurz())
        for (unsigned char c : l.zadani)
            prvniLekce.emplace(c, l.cislo);
    ASSERT_GT(prvniLekce.size(), 100u);
    int dvouKrokovych = 0;
    for (const auto& [c, lekce] : prvniLekce) {
        std::string znak;
        ASSERT_TRUE(Cp1250NaUtf8(std::string(1, static_cast<char>(c)), znak));
        const std::set<Postup> postupy = cz.Postupy(c == '\n' ? "\r" : znak); // Enter is Return
        SCOPED_TRACE("\"" + znak + "\" (code " + std::to_string(c) + ") in lekce" +
                     std::to_string(lekce));
        ASSERT_FALSE(postupy.empty()) << "the Czech layout has no way to type it";

        Postup znacky;
        for (int krok = 0; krok < klavesnice.Kroku(c); ++krok) {
            const ZnackyZnaku z = klavesnice.Znacky(c, krok);
            const std::string klavesa = Pod(z.Znak), shift = Pod(z.Shift);
            EXPECT_EQ(Pod(z.Akcent), "") << "an accent marker in step " << krok;
            znacky.push_back({klavesa, !shift.empty()});
            if (!shift.empty()) {
                EXPECT_EQ(shift, LevaRuka(klavesa) ? "RTSH" : "LFSH")
                    << "not the Shift of the other hand in step " << krok;
            }
        }
        std::string mozne;
        for (const Postup& p : postupy)
            mozne += "\n  " + Popis(p);
        EXPECT_TRUE(postupy.count(znacky))
            << "markers: " << Popis(znacky) << "; the layout:" << mozne;
        dvouKrokovych += znacky.size() == 2;
    }
    EXPECT_GE(dvouKrokovych, 19); // ó ď ť ň, Ů and the capitals with háček and čárka
}
