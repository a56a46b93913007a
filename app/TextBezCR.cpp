// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TextBezCR.h"

#include "platform/qt/Text.h"

#include <QTextDocument>

namespace {

const size_t kRezerva = 4096;

// The line breaks of a document as the check reads them.
void RadkyNaLF(QString& text) {
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
}

int Pozic(const QTextDocument* dokument) {
    return dokument->characterCount() - 1; // without the end of the last paragraph
}

} // namespace

CTextBezCR::CTextBezCR(QTextDocument* dokument) : QObject(dokument), dokument(dokument) {
    connect(dokument, &QTextDocument::contentsChange, this, &CTextBezCR::Zmena);
    NactiCely();
}

const std::string& CTextBezCR::Obsah() {
    Over();
    return obsah;
}

std::uint64_t CTextBezCR::Verze() {
    Over();
    return verze;
}

void CTextBezCR::Over() {
    if (pozic != Pozic(dokument))
        NactiCely();
}

void CTextBezCR::Zmena(int od, int odebrano, int pridano) {
    const int nyni = Pozic(dokument);
    if (odebrano == 0 && od == pozic && pozic + pridano == nyni) { // typed at the end
        obsah += Usek(od, pridano);
        pozic = nyni;
        verze += pridano > 0;
        return;
    }
    // A character coloured: the same characters in the same place.
    if (odebrano == pridano && nyni == pozic && od >= 0 && od + pridano <= pozic &&
        obsah.compare(static_cast<size_t>(od), static_cast<size_t>(pridano), Usek(od, pridano)) ==
            0)
        return;
    NactiCely();
}

void CTextBezCR::NactiCely() {
    QString text = dokument->toRawText();
    RadkyNaLF(text);
    std::string novy = Cp1250ZnakZaZnak(text);
    pozic = Pozic(dokument);
    if (novy != obsah) {
        obsah = std::move(novy);
        // Room to grow, so that the next keystrokes do not copy the whole text.
        obsah.reserve(obsah.size() + kRezerva);
        ++verze;
    }
}

std::string CTextBezCR::Usek(int od, int pocet) const {
    QString text;
    text.reserve(pocet);
    for (int i = od; i < od + pocet; ++i)
        text += dokument->characterAt(i);
    RadkyNaLF(text);
    return Cp1250ZnakZaZnak(text);
}
