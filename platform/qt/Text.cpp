#include "platform/qt/Text.h"

#include "platform/Kodovani.h"

QString Text(const char* cp1250) {
    return Text(std::string(cp1250 ? cp1250 : ""));
}

QString Text(const std::string& cp1250) {
    const std::string utf8 = Cp1250NaUtf8SNahradou(cp1250);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

bool Cp1250(const QString& text, std::string& cp1250) {
    QByteArray utf8 = text.toUtf8();
    return Utf8NaCp1250(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())),
                        cp1250);
}

std::string Cp1250ZnakZaZnak(const QString& text) {
    std::string cp1250;
    if (Cp1250(text, cp1250))
        return cp1250;
    cp1250.clear();
    std::string znak;
    for (QChar c : text)
        cp1250 += Cp1250(QString(c), znak) ? znak : std::string("\x7F");
    return cp1250;
}

QFont PismoFormulare(int pixely, bool tucne) {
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
