// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a box as the typing check and the key markers read it: Windows-1250,
// every line break a bare line feed, one byte for each position of the box's
// document. It follows the document change by change: what a change adds at the
// end is converted alone, so a keystroke costs the same at any length; the box is
// read whole again only after any other change (a refresh, an input method).
#pragma once

#include <QObject>

#include <cstdint>
#include <string>

class QTextDocument;

class CTextBezCR : public QObject {
    Q_OBJECT
public:
    explicit CTextBezCR(QTextDocument* dokument);

    const std::string& Obsah();
    // Grows with every change of the text; a change of formatting only leaves it.
    std::uint64_t Verze();

private:
    void Zmena(int od, int odebrano, int pridano);
    void NactiCely();
    // The document's characters from od on, converted.
    std::string Usek(int od, int pocet) const;
    // Catches a change the document has not reported.
    void Over();

    QTextDocument* dokument;
    std::string obsah;
    int pozic = 0; // the document's positions that obsah stands for
    std::uint64_t verze = 0;
};
