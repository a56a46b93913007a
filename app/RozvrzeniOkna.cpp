// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RozvrzeniOkna.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr QSize kPlocha(545, 521);
constexpr QSize kObrazek(529, 265);
constexpr int kBox = 65; // the height of each text box
// The height of everything but the two boxes and the picture.
constexpr int kPevne = kPlocha.height() - 2 * kBox - kObrazek.height();
// The smallest picture: its letters 10 pixels high, its smallest captions 7.
constexpr double kNejmensiMeritko = 0.75;

int Zaokrouhli(double x) {
    return static_cast<int>(std::lround(x));
}

} // namespace

QSize NavrhPlochy() {
    return kPlocha;
}

QSize NejmensiPlocha() {
    return {kPlocha.width(), kPevne + 2 * kBox + Zaokrouhli(kObrazek.height() * kNejmensiMeritko)};
}

RozvrzeniOkna Rozvrhni(QSize plocha) {
    const int promenne = plocha.height() - kPevne; // the boxes and the picture
    const double podleSirky =
        static_cast<double>(plocha.width() - (kPlocha.width() - kObrazek.width())) /
        kObrazek.width();
    const double podleVysky = plocha.height() >= kPlocha.height()
                                  ? static_cast<double>(promenne) / (2 * kBox + kObrazek.height())
                                  : static_cast<double>(promenne - 2 * kBox) / kObrazek.height();
    const double meritko = std::max(kNejmensiMeritko, std::min(podleSirky, podleVysky));

    RozvrzeniOkna r;
    r.Obrazek =
        QSize(Zaokrouhli(kObrazek.width() * meritko), Zaokrouhli(kObrazek.height() * meritko));
    r.Sirka = plocha.width() - kPlocha.width();
    const int boxy = promenne - r.Obrazek.height() - 2 * kBox;
    r.Zadani = boxy / 2;
    r.Napsano = boxy - r.Zadani;
    return r;
}

TPlocha::TPlocha(QWidget* rodic, std::function<void()> priZmene)
    : QWidget(rodic), PriZmene(std::move(priZmene)) {
    setMinimumSize(NejmensiPlocha());
}

void TPlocha::resizeEvent(QResizeEvent*) {
    PriZmene();
}
