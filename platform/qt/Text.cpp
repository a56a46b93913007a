// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/Text.h"

#include "platform/Kodovani.h"

#include <array>

// A null pointer is read as an empty text.
QString Text(const char* cp1250) {
    return Text(std::string(cp1250 ? cp1250 : ""));
}

QString Text(const std::string& cp1250) {
    // The conversion goes through UTF-8 bytes; the explicit length keeps any zero byte inside the
    // text.
    const std::string utf8 = Cp1250NaUtf8SNahradou(cp1250);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

bool Cp1250(const QString& text, std::string& cp1250) {
    QByteArray utf8 = text.toUtf8();
    return Utf8NaCp1250(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())),
                        cp1250);
}

std::string Cp1250ZnakZaZnak(const QString& text) {
    // Each character's byte, asked of iconv once: a keystroke's character is then
    // found without a conversion. Only the window thread converts texts.
    static std::array<short, 0x10000> bajty = [] {
        std::array<short, 0x10000> b;
        b.fill(-1);
        return b;
    }();
    std::string cp1250;
    // One byte goes out per UTF-16 unit, so this is the exact length.
    cp1250.reserve(static_cast<size_t>(text.size()));
    std::string znak;
    for (QChar c : text) {
        // The table is indexed by UTF-16 unit, with -1 for a unit not asked yet; a character
        // beyond U+FFFF comes as two surrogate units, each asked alone.
        short& bajt = bajty[c.unicode()];
        // The first 'a' is converted and its one byte stored; a unit that gives no byte or more
        // than one stores 0x7F, so it too is converted only once.
        if (bajt < 0)
            bajt = Cp1250(QString(c), znak) && znak.size() == 1
                       ? static_cast<short>(static_cast<unsigned char>(znak[0]))
                       : short{0x7F};
        cp1250 += static_cast<char>(bajt);
    }
    return cp1250;
}

QFont PismoFormulare(int pixely, bool tucne) {
    // The style hint lets Qt pick another sans-serif when this family is not installed.
    QFont pismo(QStringLiteral("Liberation Sans"));
    pismo.setStyleHint(QFont::SansSerif);
    pismo.setPixelSize(pixely);
    pismo.setBold(tucne);
    return pismo;
}

QFont PismoTextu(int pixely) {
    QFont pismo(QStringLiteral("Liberation Sans"));
    pismo.setStyleHint(QFont::SansSerif);
    pismo.setPixelSize(pixely);
    return pismo;
}
