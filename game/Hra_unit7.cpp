// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Hra_unit7.h"

#include "app/Klavko_unit1.h"
#include "game/HiScore.h"
#include "game/Hiscore_unit8.h"
#include "platform/Zprava.h"
#include "platform/qt/Text.h"
#include "platform/qt/Vzhled.h"

#include <QDebug>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

THraForm* HraForm = nullptr;

namespace {

const char* const kNevi = "../nevi.jpg";
const char* const kDobre = "../dobre.jpg";
const char* const kSpatne = "../spatne.jpg";

const char* const kPravidla =
    "Cílem je bez chyby opisovat znaky, které se objevují. V každé úrovni je určitý počet znaků, "
    "který se s každou další úrovní zvyšuje. Čas který máte na stisk dané klávesy je také v každé "
    "úrovni nižší. Za každý správně opsaný znak dostanete určitý počet bodů závislý na tom v "
    "kolikáté úrovni se nacházíte. Ve hře je celkem 11 úrovní.";

QFrame* Bevel(QWidget* rodic, int x, int y, int sirka, int vyska, QFrame::Shadow stin) {
    auto* b = Polozka<QFrame>(rodic, x, y, sirka, vyska);
    b->setFrameStyle(QFrame::Panel | stin);
    b->setAttribute(Qt::WA_TransparentForMouseEvents);
    return b;
}

QProgressBar* Ukazatel(QWidget* rodic, int x, int y, int sirka, int vyska, int maximum) {
    auto* p = Polozka<QProgressBar>(rodic, x, y, sirka, vyska);
    p->setRange(0, maximum);
    p->setTextVisible(false);
    return p;
}

void UkazCislo(QLabel* l, int cislo) {
    l->setText(QString::number(cislo));
    l->adjustSize();
}

// The letter last typed, as the program holds it; a character that
// Windows-1250 cannot hold becomes DEL, which no level asks for.
char PosledniZnak(const QString& text) {
    const qsizetype delka = text.size() > 1 && text.back().isLowSurrogate() ? 2 : 1;
    std::string znak;
    if (!Cp1250(text.right(delka), znak) || znak.size() != 1)
        return '\x7F';
    return znak[0];
}

} // namespace

THraForm::THraForm(QWidget* vlastnik) : QDialog(vlastnik) {
    VytvorKomponenty();
    Urovne.reserve(PocetUrovni);
    for (int i = 0; i < PocetUrovni; ++i)
        Urovne.emplace_back(10 * (i + 1));
}

void THraForm::VytvorKomponenty() {
    setWindowTitle(QStringLiteral("Hra"));
    setFont(PismoFormulare());
    move(279, 91);
    setFixedSize(537, 375);

    // clang-format off
    GroupBox1 = Polozka<QGroupBox>(this,        0,   0, 521,  73); // see UkazCelaPravidla
    Memo1 = Polozka<QPlainTextEdit>(this,       8,  24, 505,  41);
    GroupBox2 = Polozka<QGroupBox>(this,      160,  96, 193, 193);
    Label1 = Polozka<QLabel>(GroupBox2,        64,  16,  64, 114);
    Button1 = Polozka<QPushButton>(GroupBox2,   8, 160, 177,  25);
    Bevel1 = Bevel(this,                      368,  88, 153, 201, QFrame::Raised);
    Bevel2 = Bevel(this,                      384,  96, 121,  25, QFrame::Sunken);
    Bevel3 = Bevel(this,                      384, 208, 121,  73, QFrame::Sunken);
    Bevel4 = Bevel(this,                      384, 136, 121,  25, QFrame::Sunken);
    Bevel7 = Bevel(this,                      384, 176, 121,  25, QFrame::Sunken);
    Bevel5 = Bevel(this,                        8, 104, 137, 185, QFrame::Raised);
    Image1 = Polozka<QLabel>(this,             16, 112, 121, 169);
    Bevel6 = Bevel(this,                       16, 112, 121, 169, QFrame::Sunken);
    Label3 = Popisek(this, "úroveň:",         392, 104);
    Label4 = Popisek(this, "1",               440, 104);
    Label5 = Popisek(this, "skóre:",          392, 144);
    Label6 = Popisek(this, "0",               440, 144);
    Label2 = Popisek(this, "životy:",         392, 184);
    Label9 = Popisek(this, "10",              440, 184);
    Label7 = Popisek(this, "Zbývající čas:",  408, 216);
    ProgressBar1 = Ukazatel(this,             392, 232, 105,  41,  5);
    ProgressBar2 = Ukazatel(this,               8, 320, 513,  25, 10);
    Label8 = Popisek(this, "Již napsáno znaků:", 184, 296);
    Edit1 = Polozka<QLineEdit>(this,          240, 232,  33,  21);
    // clang-format on

    GroupBox1->setTitle(Text("Cíl Hry"));
    Memo1->setPlainText(Text(kPravidla));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    QPalette paleta = Memo1->palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Window));
    Memo1->setPalette(paleta);
    UkazCelaPravidla();

    GroupBox2->setTitle(Text("Opsat:"));
    Label1->setText(QStringLiteral("?"));
    QFont pismo(QStringLiteral("Liberation Mono")); // metric-compatible with Courier New
    pismo.setStyleHint(QFont::Monospace);
    pismo.setPixelSize(107);
    Label1->setFont(pismo);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Button1->setText(QStringLiteral("Start"));
    Button1->setAutoDefault(true); // Enter on the focused button starts, as Space does
    ProgressBar1->setValue(5);
    Label8->setFont(PismoFormulare(19));
    Label8->adjustSize();
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Edit1->installEventFilter(this);
    setTabOrder(Memo1, Button1);
    setTabOrder(Button1, Edit1);

    connect(Button1, &QPushButton::clicked, this, &THraForm::Button1Click);
    connect(Edit1, &QLineEdit::textChanged, this, &THraForm::Edit1Change);

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &THraForm::Timer1Timer);
    Timer1->start();
}

// The rules box is as high as its text, which it shows whole, with no scroll
// bar; its frame grows with it into the gap above the letter and the displays.
void THraForm::UkazCelaPravidla() {
    constexpr int kOkraj = 2;
    Memo1->document()->setDocumentMargin(kOkraj);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the lines wrap
    // The text's lines as the box breaks them, at its width.
    QTextLayout radky(Memo1->toPlainText(), Memo1->font(), Memo1->viewport());
    radky.setTextOption(Memo1->document()->defaultTextOption());
    qreal vyska = 0;
    radky.beginLayout();
    for (QTextLine radek = radky.createLine(); radek.isValid(); radek = radky.createLine()) {
        radek.setLineWidth(Memo1->width() - 2 * kOkraj);
        vyska += radek.height();
    }
    radky.endLayout();
    // Two pixels more: the box counts a line as shown only when it has room to spare.
    Memo1->setGeometry(8, 18, Memo1->width(), static_cast<int>(std::ceil(vyska)) + 2 * kOkraj + 2);
    GroupBox1->resize(GroupBox1->width(), std::max(73, Memo1->geometry().bottom() + 6));
}

void THraForm::Button1Click() {
    Hraje = true;
    AktualniUroven = 0;
    Skore = 0;
    Zivoty = PocetZivotu;
    for (CUroven& uroven : Urovne)
        uroven.Generuj();
    UkazCislo(Label6, Skore);
    UkazCislo(Label9, Zivoty);
    Button1->setEnabled(false);
    Edit1->setFocus();
    ZacniUroven();
}

void THraForm::ZacniUroven() {
    const CUroven& uroven = Uroven();
    Label1->setText(Text(uroven.AktualniZnak()));
    UkazCislo(Label4, AktualniUroven);
    ProgressBar1->setMaximum(static_cast<int>(uroven.CasZnaku));
    UkazCas();
    ProgressBar2->setMaximum(uroven.Pocet - 1);
    ProgressBar2->setValue(0);
    UkazObrazek(kNevi);
}

// Time below zero shows as an empty bar.
void THraForm::UkazCas() {
    ProgressBar1->setValue(std::max(0, static_cast<int>(Uroven().ZbytekCasu)));
}

void THraForm::Timer1Timer() {
    if (!Hraje)
        return;
    CUroven& uroven = Uroven();
    if (uroven.ZbytekCasu > 0) {
        uroven.ZbytekCasu -= static_cast<float>(Timer1->interval());
        UkazCas();
        return;
    }
    uroven.ZbytekCasu = uroven.CasZnaku; // the same letter, its time afresh
    if (ZtratZivot())
        UkazCas();
}

void THraForm::Edit1Change() {
    const QString text = Edit1->text();
    if (text.isEmpty() || !Hraje)
        return;
    CUroven& uroven = Uroven();
    if (PosledniZnak(text) != uroven.Znaky[uroven.Pozice]) {
        ZtratZivot(); // the letter stays, its time runs on
        return;
    }
    UkazObrazek(kDobre);
    uroven.ZbytekCasu = uroven.CasZnaku;
    UkazCas();
    if (uroven.Pozice < uroven.Pocet - 1) {
        ++uroven.Pozice;
        Label1->setText(Text(uroven.AktualniZnak()));
        Skore += uroven.Body;
        ProgressBar2->setValue(uroven.Pozice);
        UkazCislo(Label6, Skore);
        return;
    }
    // The level's last letter earns nothing; ticks and letters wait while the box is open.
    Hraje = false;
    Zprava("Další úroveň.", ":-)", Ikona::Informace);
    uroven.ZbytekCasu = uroven.CasZnaku;
    uroven.Pozice = 0;
    ++AktualniUroven;
    if (AktualniUroven == PocetUrovni) {
        Zprava("Gratuluji, úspěšně jste dohrál hru do konce !", ":-O", Ikona::Informace);
        KonecHry(); // a won game counts like a lost one
        return;
    }
    ZacniUroven();
    Hraje = true;
}

void THraForm::Edit1KeyUp() {
    Edit1->clear();
}

bool THraForm::ZtratZivot() {
    UkazObrazek(kSpatne);
    --Zivoty;
    UkazCislo(Label9, Zivoty);
    if (Zivoty > 0)
        return true;
    CUroven& uroven = Uroven();
    uroven.ZbytekCasu = uroven.CasZnaku;
    uroven.Pozice = 0;
    KonecHry();
    return false;
}

// Play stops before the table's window opens, since ticks go on inside it.
void THraForm::KonecHry() {
    Hraje = false;
    Button1->setEnabled(true);
    ZapisHiScore();
}

void THraForm::ZapisHiScore() {
    CHiScore tabulka;
    tabulka.ZapisVysledek(Skore, KlavkoForm->Uzivatel->Jmeno); // reports a failed write itself
    auto okno = std::make_unique<THiScoreForm>(nullptr);
    okno->UkazTabulku(tabulka);
    Vycentruj(okno.get(), this);
    okno->exec();
}

// Each picture is read from disk the first time it is needed and kept. One that
// cannot be read leaves the frame empty and is reported once, on the error output.
void THraForm::UkazObrazek(const char* soubor) {
    auto [obrazek, novy] = Obrazky.try_emplace(soubor);
    if (novy && !obrazek->second.load(Text(soubor)))
        qWarning().noquote() << Text("Klavko: obrázek %1 nelze načíst.").arg(Text(soubor));
    if (obrazek->second.isNull())
        Image1->clear();
    else
        Image1->setPixmap(obrazek->second);
}

bool THraForm::eventFilter(QObject* objekt, QEvent* udalost) {
    if (objekt == Edit1 && udalost->type() == QEvent::KeyRelease)
        Edit1KeyUp();
    // Enter in the input box starts nothing, even once the game is over.
    if (objekt == Edit1 && udalost->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent*>(udalost)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(objekt, udalost);
}

// Escape does not close the game; the window's close box does.
void THraForm::keyPressEvent(QKeyEvent* udalost) {
    if (udalost->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(udalost);
}

// The picture of the design, until the first game starts. "Start" has the
// focus, so that Enter or Space starts a game.
void THraForm::showEvent(QShowEvent* udalost) {
    if (!udalost->spontaneous() && Image1->pixmap().isNull()) {
        UkazObrazek(kNevi);
        Button1->setFocus();
    }
    QDialog::showEvent(udalost);
}
