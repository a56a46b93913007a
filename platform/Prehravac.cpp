// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Prehravac.h"

#include <algorithm>
#include <cmath>

void CPrehravac::Napln(std::int16_t* cil, std::size_t pocet) {
    // The exchange takes the request only once, so a sound is not restarted every period. Acquire
    // pairs with the release in Spust, so the new sound's samples are visible here.
    if (const CZvuk* novy = Novy.exchange(nullptr, std::memory_order_acquire)) {
        Hraje = novy; // what still played is cut off here
        Pozice = 0;
    }
    std::size_t hotovo = 0;
    if (Hraje) {
        // For example, with 1000 samples, Pozice 800 and pocet 512, 200 samples are copied, the
        // sound ends, and the other 312 become silence.
        hotovo = std::min(pocet, Hraje->Vzorky.size() - Pozice);
        std::copy_n(Hraje->Vzorky.begin() + static_cast<std::ptrdiff_t>(Pozice), hotovo, cil);
        Pozice += hotovo;
        if (Pozice == Hraje->Vzorky.size())
            Hraje = nullptr;
    }
    std::fill(cil + hotovo, cil + pocet, std::int16_t{0});
}

CZvuk ZvukProVystup(const std::vector<float>& vzorky, int kanalu, int frekvence,
                    int frekvenceVystupu) {
    CZvuk zvuk;
    // Counts below one give an empty sound, which Napln plays as silence.
    if (kanalu < 1 || frekvence < 1 || frekvenceVystupu < 1)
        return zvuk;
    // A trailing frame with fewer than kanalu values is dropped.
    const std::size_t snimku = vzorky.size() / static_cast<std::size_t>(kanalu);
    if (snimku == 0)
        return zvuk;
    std::vector<double> mono(snimku);
    for (std::size_t i = 0; i < snimku; ++i) {
        double soucet = 0;
        for (int k = 0; k < kanalu; ++k)
            soucet += vzorky[i * static_cast<std::size_t>(kanalu) + static_cast<std::size_t>(k)];
        // NaN becomes silence, and the channel average is clipped to full scale.
        mono[i] = std::isnan(soucet) ? 0 : std::clamp(soucet / kanalu, -1.0, 1.0);
    }
    // Linear interpolation between the file's samples: enough for a click.
    const double krok = static_cast<double>(frekvence) / frekvenceVystupu;
    // For example, 1000 frames at 44100 for an output of 48000 give krok 0.91875 and ceil(1088.4)
    // = 1089 samples.
    const auto delka = static_cast<std::size_t>(std::ceil(static_cast<double>(snimku) / krok));
    zvuk.Vzorky.reserve(delka);
    for (std::size_t j = 0; j < delka; ++j) {
        const double misto = static_cast<double>(j) * krok;
        const auto i = static_cast<std::size_t>(misto);
        // The last frame is paired with itself, so nothing past the end is read. Because delka =
        // ceil(snimku / krok), i always stays below snimku.
        const double dalsi = i + 1 < snimku ? mono[i + 1] : mono[i];
        const double v = mono[i] + (dalsi - mono[i]) * (misto - static_cast<double>(i));
        zvuk.Vzorky.push_back(
            static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767)));
    }
    return zvuk;
}
