// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Klavko_unit1.h"

#include "app/Napoveda.h"
#include "app/Ovladace.h"
#include "app/RozvrzeniOkna.h"
#include "app/StavovyRadek.h"
#include "app/TextBezCR.h"
#include "app/ZvyrazneniZnaku.h"
#include "app/aboutbox_unit6.h"
#include "game/HiScore.h"
#include "lesson/Hodnoceni.h"
#include "platform/Soubory.h"
#include "platform/Zprava.h"
#include "platform/qt/Aplikace.h"
#include "platform/qt/Nastaveni.h"
#include "platform/qt/Plocha.h"
#include "platform/qt/Text.h"
#include "platform/qt/Vzhled.h"
#include "platform/qt/Zvuk.h"
#include "pokrok/Cviceni.h"
#include "pokrok/Pokrok_unit9.h"
#include "pokrok/Procviceni.h"
#include "pokrok/SlabaMista_unit10.h"
#include "trida/Trida_unit11.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

TKlavkoForm* KlavkoForm = nullptr;

namespace {

const char* const kZvukPsani = "../Type.wav";
const char* const kZvukChyby = "../Mistake.wav";

QGroupBox* Skupina(QWidget* rodic, const char* titulek, int x, int y, int sirka, int vyska) {
    auto* g = Polozka<TSkupina>(rodic, x, y, sirka, vyska);
    g->setTitle(Text(titulek));
    return g;
}

QLabel* TucnyPopisek(QWidget* rodic, const char* text, int x, int y) {
    QLabel* l = Popisek(rodic, text, x, y);
    l->setFont(PismoFormulare(13, true));
    l->adjustSize();
    return l;
}

QAction* Prikaz(QMenu* menu, const char* titulek) {
    return menu->addAction(Text(titulek));
}

// The window-text colour, which a character has when nothing has coloured it.
QColor BarvaTextu(const QTextEdit* box) {
    return box->palette().color(QPalette::Active, QPalette::Text);
}

// A wrong character's colour, readable on the box's background.
QColor BarvaChybyBoxu(const QTextEdit* box) {
    return BarvaChyby(box->palette().color(QPalette::Active, QPalette::Base));
}

// A character as the check found it: a wrong one red and underlined, a right
// one after a gap (characters left out) underlined in red, a right one plain.
QTextCharFormat FormatZnaku(DruhZnaku druh, const QTextEdit* box) {
    QTextCharFormat format;
    const QColor chyba = BarvaChybyBoxu(box);
    format.setForeground(druh == DruhZnaku::Chybne ? chyba : BarvaTextu(box));
    format.setFontUnderline(druh != DruhZnaku::Spravne);
    format.setUnderlineColor(chyba);
    return format;
}

DruhZnaku DruhFormatu(const QTextCharFormat& format, const QTextEdit* box) {
    if (format.hasProperty(QTextFormat::ForegroundBrush) &&
        format.foreground().color() == BarvaChybyBoxu(box))
        return DruhZnaku::Chybne;
    return format.fontUnderline() ? DruhZnaku::PoVynechani : DruhZnaku::Spravne;
}

// The paragraph keeps its shaped glyphs, which Qt otherwise throws away after each
// layout: placing a caret or painting a line then does not shape the whole
// paragraph again, however long it is.
void UchovejRozvrzeni(const QTextBlock& blok) {
    QTextLayout* rozvrzeni = blok.layout();
    if (rozvrzeni && !rozvrzeni->cacheEnabled())
        rozvrzeni->setCacheEnabled(true);
}

} // namespace

TKlavkoForm::TKlavkoForm(QWidget* vlastnik) : QMainWindow(vlastnik) {
    Q_INIT_RESOURCE(klavko); // the keyboard picture lives in the program itself
    KlavkoForm = this;
    ZmenAdresar("les");
    OdstranStareDocasne("..");
    // What the first window (a profile dialog) does not need waits until it is up:
    // this window's widgets, the keyboard picture, the sounds and the sound server.
    // All of it is ready long before this window shows and its first keystroke.
    // (On the first start, with no profile yet, this window comes first: see
    // UkazPredPrvnimUzivatelem.)
    PoPrvnimOkne(this, [this] {
        DokonciOkno();
        PoPrvnimOknu = true;
        PripravZvuky();
    });
    Uzivatel = std::make_unique<CUzivatel>();
    Uzivatel->NactiProfil();
    VytvorKomponenty(); // if the first window closed before they were made
    if (UkonceniPozadano())
        return; // no user chosen: the program ends without showing the lesson
    ZobrazLekci();
}

TKlavkoForm::~TKlavkoForm() {
    if (KlavkoForm == this)
        KlavkoForm = nullptr;
}

// The widgets and the keyboard picture, made once.
void TKlavkoForm::DokonciOkno() {
    VytvorKomponenty();
    if (!ObrazekNacten) {
        ObrazekNacten = true;
        NactiObrazekKlavesnice();
    }
}

void TKlavkoForm::UkazPredPrvnimUzivatelem() {
    if (isVisible())
        return;
    DokonciOkno();
    UkazNakreslene(this);
}

// The sounds, their module and the sound server wait for the first window and
// for a profile with sounds on: a profile with sounds off never loads them.
void TKlavkoForm::PripravZvuky() {
    if (!PoPrvnimOknu || !SProfilem || !Uzivatel->Zvuky || ZvukyPripraveny)
        return;
    ZvukyPripraveny = true;
    PripravZvuk(kZvukPsani);
    PripravZvuk(kZvukChyby);
    KdyzZvukyNelzePrehrat(this, [this] { ZvukyNelzePrehrat(); });
}

void TKlavkoForm::ZvukyNelzePrehrat() {
    BezZvukovehoZarizeni = true;
    UkazNemeZvuky();
}

// Without a device to play on, the empty typed box says so while the sounds are
// on, until the learner starts the first exercise: said once, never in the way.
// Before the profile exists (the device can be found missing while a start-up
// message is open) it is only remembered; the lesson's refresh says it.
void TKlavkoForm::UkazNemeZvuky() {
    if (!Uzivatel || !NapsanoEdit)
        return;
    const bool probiha = Uzivatel->Lekce->Probiha;
    if (probiha && !NapsanoEdit->placeholderText().isEmpty())
        NemeZvukyReceno = true;
    const bool rict = BezZvukovehoZarizeni && !NemeZvukyReceno && Uzivatel->Zvuky && !probiha;
    NapsanoEdit->setPlaceholderText(
        rict ? Text("Zvuky nelze přehrát: program nenašel žádné zvukové zařízení. Vypnout je "
                    "lze v nabídce Soubor položkou Zvuky.")
             : QString());
}

void TKlavkoForm::VytvorKomponenty() {
    if (NapsanoEdit)
        return; // made once
    setWindowTitle(QStringLiteral("Klavko"));
    setFont(PismoFormulare());
    auto* plocha = new TPlocha(this, [this] { RozmistiKomponenty(); });
    plocha->resize(NavrhPlochy());

    GroupBox3 = Skupina(plocha, "Zadání", 0, 0, 545, 105);
    ZadaniEdit = Polozka<TRichEdit>(GroupBox3, 8, 32, 529, 65);
    ZadaniEdit->setReadOnly(true);
    ZadaniEdit->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette paleta = ZadaniEdit->palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Window));
    ZadaniEdit->setPalette(paleta);
    ZadaniEdit->setFont(PismoTextu(19));
    ZadaniEdit->installEventFilter(this);

    GroupBox2 = Skupina(plocha, "Opis", 0, 104, 545, 121);
    NapsanoEdit = Polozka<TRichEdit>(GroupBox2, 8, 16, 529, 65);
    NapsanoEdit->setEnabled(false);
    NapsanoEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    NapsanoEdit->setFont(PismoTextu(19));
    NapsanoEdit->installEventFilter(this);
    connect(NapsanoEdit, &QTextEdit::textChanged, this, &TKlavkoForm::NapsanoEditChange);
    Start = Polozka<QPushButton>(GroupBox2, 152, 88, 105, 25);
    Start->setText(QStringLiteral("Start"));
    Start->setAutoDefault(true); // Enter starts the exercise, as Space does
    connect(Start, &QPushButton::clicked, this, &TKlavkoForm::StartClick);
    ZbyvajiciCas = TucnyPopisek(GroupBox2, "Zbývající čas", 8, 88);
    ChybovostLabel = TucnyPopisek(GroupBox2, "Chybovost", 264, 88);
    setTabOrder(Start, NapsanoEdit);
    ZalamujStejne();

    GroupBox1 = Skupina(plocha, "Klávesnice", 0, 232, 545, 289);
    Image1 = new TZnacky(GroupBox1, QRect(8, 16, 529, 265));
    Shape1 = Image1->Pridej(QRect(9, 16, 1, 1));
    Shape2 = Image1->Pridej(QRect(24, 16, 1, 1));
    Shape3 = Image1->Pridej(QRect(49, 16, 1, 1));

    StavovyRadek = new QLabel(this);
    StavovyRadek->setTextFormat(Qt::PlainText);
    StavovyRadek->setAccessibleName(Text("Stav"));
    statusBar()->addWidget(StavovyRadek, 1);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TKlavkoForm::Timer1Timer);
    Timer1->start();

    VytvorMenu();

    NapsanyText = new CTextBezCR(NapsanoEdit->document());
    TextZadani = new CTextBezCR(ZadaniEdit->document());
    DalsiZnak = new TZvyrazneniZnaku(ZadaniEdit);
    // The assignment box never shows its caret; with no width, moving it along
    // with the typing repaints the least of that box.
    ZadaniEdit->setCursorWidth(0);

    for (QWidget* w :
         std::initializer_list<QWidget*>{GroupBox3, ZadaniEdit, GroupBox2, NapsanoEdit, Start,
                                         ZbyvajiciCas, ChybovostLabel, GroupBox1, Image1})
        NavrhMist.insert(w, w->geometry());
    setCentralWidget(plocha);
    if (!restoreGeometry(NactiMistoOkna()))
        UmistiPoPrvnimSpusteni();
    connect(qApp, &QCoreApplication::aboutToQuit, this, &TKlavkoForm::ZapamatujMisto);
}

void TKlavkoForm::RozmistiKomponenty() {
    if (NavrhMist.isEmpty())
        return; // still being made
    const RozvrzeniOkna r = Rozvrhni(centralWidget()->size());
    const auto Umisti = [this](QWidget* w, int dolu, int sirka, int vyska) {
        const QRect navrh = NavrhMist.value(w);
        w->setGeometry(navrh.x(), navrh.y() + dolu, navrh.width() + sirka, navrh.height() + vyska);
    };
    const QRect obrazek = NavrhMist.value(Image1);
    Umisti(GroupBox3, 0, r.Sirka, r.Zadani);
    Umisti(ZadaniEdit, 0, r.Sirka, r.Zadani);
    Umisti(GroupBox2, r.Zadani, r.Sirka, r.Napsano);
    Umisti(NapsanoEdit, 0, r.Sirka, r.Napsano);
    for (QWidget* w : std::initializer_list<QWidget*>{Start, ZbyvajiciCas, ChybovostLabel})
        w->move(NavrhMist.value(w).topLeft() + QPoint(0, r.Napsano));
    Umisti(GroupBox1, r.Zadani + r.Napsano, r.Sirka, r.Obrazek.height() - obrazek.height());
    Image1->setGeometry(
        QRect(QPoint((GroupBox1->width() - r.Obrazek.width()) / 2, obrazek.y()), r.Obrazek));
    ZalamujStejne();
}

void TKlavkoForm::UmistiPoPrvnimSpusteni() {
    const QScreen* obrazovka = screen();
    if (!obrazovka) {
        resize(sizeHint());
        return;
    }
    const QRect plocha = obrazovka->availableGeometry();
    // Room for a window manager's title bar and frame, which are not known before
    // the window is first shown.
    const int ramecek = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize okraje(2 * ramecek, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * ramecek);
    resize(sizeHint().boundedTo(plocha.size() - okraje).expandedTo(minimumSizeHint()));
    QRect misto(QPoint(), size() + okraje);
    misto.moveCenter(plocha.center());
    move(std::max(misto.left(), plocha.left()), std::max(misto.top(), plocha.top()));
}

void TKlavkoForm::ZapamatujMisto() {
    if (isVisible())
        UlozMistoOkna(saveGeometry());
}

// Both boxes break their lines at the width the typed box has beside its
// scroll bar, so the typed text wraps at the words of the assignment.
void TKlavkoForm::ZalamujStejne() {
    const int sirka = NapsanoEdit->width() - 2 * NapsanoEdit->frameWidth() -
                      style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, NapsanoEdit);
    for (TRichEdit* box : {ZadaniEdit, NapsanoEdit}) {
        if (box->lineWrapMode() == QTextEdit::FixedPixelWidth &&
            box->lineWrapColumnOrWidth() == sirka)
            continue; // laying out a long text again costs
        box->setLineWrapMode(QTextEdit::FixedPixelWidth);
        box->setLineWrapColumnOrWidth(sirka);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

// Every menu has its Alt letters, none twice in one menu.
void TKlavkoForm::VytvorMenu() {
    MainMenu1 = menuBar();
    Soubor1 = MainMenu1->addMenu(Text("&Soubor"));
    Otevt1 = Soubor1->addMenu(Text("&Otevřít"));
    Uivatelskprofil1 = Prikaz(Otevt1, "&Uživatelský profil");
    connect(Uivatelskprofil1, &QAction::triggered, this, &TKlavkoForm::Uivatelskprofil1Click);
    Lekci1 = Prikaz(Otevt1, "&Lekci");
    connect(Lekci1, &QAction::triggered, this, &TKlavkoForm::Lekci1Click);
    Pismo = Soubor1->addMenu(Text("&Velikost písma"));
    Normalni = Prikaz(Pismo, "&Normální");
    Vetsi = Prikaz(Pismo, "&Větší");
    auto* velikosti = new QActionGroup(this);
    // A damaged profile's height matches neither item.
    velikosti->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction* a : {Normalni, Vetsi}) {
        a->setCheckable(true);
        velikosti->addAction(a);
    }
    Normalni->setChecked(true);
    connect(Normalni, &QAction::triggered, this, &TKlavkoForm::NormalniClick);
    connect(Vetsi, &QAction::triggered, this, &TKlavkoForm::VetsiClick);
    Procvicit1 = Prikaz(Soubor1, "&Procvičit slabá místa");
    connect(Procvicit1, &QAction::triggered, this, &TKlavkoForm::Procvicit1Click);
    Zvuky1 = Prikaz(Soubor1, "&Zvuky");
    Zvuky1->setCheckable(true);
    Zvuky1->setChecked(true);
    connect(Zvuky1, &QAction::triggered, this, &TKlavkoForm::Zvuky1Click);
    Konec1 = Prikaz(Soubor1, "&Konec");
    Konec1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(Konec1, &QAction::triggered, this, &TKlavkoForm::Konec1Click);

    Zobrazit1 = MainMenu1->addMenu(Text("&Zobrazit"));
    Instrukce1 = Prikaz(Zobrazit1, "&Instrukce");
    connect(Instrukce1, &QAction::triggered, this, &TKlavkoForm::Instrukce1Click);
    Statistiky2 = Prikaz(Zobrazit1, "&Statistiky");
    connect(Statistiky2, &QAction::triggered, this, &TKlavkoForm::Statistiky2Click);
    Pokrok1 = Prikaz(Zobrazit1, "&Pokrok");
    connect(Pokrok1, &QAction::triggered, this, &TKlavkoForm::Pokrok1Click);
    SlabaMista1 = Prikaz(Zobrazit1, "Slabá &místa");
    connect(SlabaMista1, &QAction::triggered, this, &TKlavkoForm::SlabaMista1Click);
    Trida1 = Prikaz(Zobrazit1, "Přehled &třídy");
    connect(Trida1, &QAction::triggered, this, &TKlavkoForm::Trida1Click);
    BarvyPrstu1 = Prikaz(Zobrazit1, "&Barvy prstů");
    BarvyPrstu1->setCheckable(true);
    BarvyPrstu1->setChecked(NactiBarvyPrstu());
    connect(BarvyPrstu1, &QAction::triggered, this, &TKlavkoForm::BarvyPrstu1Click);
    Hra1 = MainMenu1->addAction(Text("&Hra"));
    connect(Hra1, &QAction::triggered, this, &TKlavkoForm::Hra1Click);
    Pomoc1 = MainMenu1->addMenu(Text("&Pomoc"));
    Jakpst1 = Prikaz(Pomoc1, "&Jak psát");
    Jakpst1->setShortcut(QKeySequence(Qt::Key_F1));
    connect(Jakpst1, &QAction::triggered, this, &TKlavkoForm::Jakpst1Click);
    OProgramu1 = Prikaz(Pomoc1, "&O Programu");
    connect(OProgramu1, &QAction::triggered, this, &TKlavkoForm::OProgramu1Click);
}

namespace {

// The box's text with its paragraphs joined by CR LF. Unlike toPlainText() this
// keeps a non-breaking space, which a lesson may ask for.
QString TextSRadky(const QTextEdit* box) {
    QString text = box->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

} // namespace

std::string TKlavkoForm::TextBoxu(const QTextEdit* box) const {
    return Cp1250ZnakZaZnak(TextSRadky(box));
}

const std::string& TKlavkoForm::ZadaniBezCR() {
    const char* zadani = Uzivatel->Lekce->Zadani.get();
    const std::uint64_t verze = TextZadani->Verze();
    if (zadani != ZadaniKontrolyZ || verze != ZadaniKontrolyVerze) {
        ZadaniKontroly = BezCR(zadani ? zadani : "");
        ZadaniKontrolyZ = zadani;
        ZadaniKontrolyVerze = verze;
    }
    return ZadaniKontroly;
}

void TKlavkoForm::ZobrazLekci() {
    SProfilem = true;
    PripravZvuky();
    CLekce& lekce = *Uzivatel->Lekce;
    UkazZadani(Text(lekce.Zadani ? lekce.Zadani.get() : ""));
    Zprava(lekce.Instrukce ? lekce.Instrukce.get() : "", "Instrukce", Ikona::Informace);
    NastavFormatDalsihoZnaku();
    NapsanoEdit->clear();
    ZvyrazniKlavesy(); // the first key is marked before anything is typed

    char popis[200];
    if (lekce.Opis)
        std::snprintf(popis, sizeof popis, "Chyby: 0");
    else if (lekce.Chybovost >= 100)
        std::snprintf(popis, sizeof popis, "0%% chyb");
    else
        std::snprintf(popis, sizeof popis, "0%% chyb z max. %d%% procent chyb", lekce.Chybovost);
    UkazChybovost(popis);
    ZbyvajiciCas->setText(
        lekce.Cas == -10 ? QString() : QString::number(lekce.Cas) + QStringLiteral(" sekund"));
    ZbyvajiciCas->adjustSize();

    Zvuky1->setChecked(Uzivatel->Zvuky != 0);
    UkazNemeZvuky();
    const int vyska = VyskaPismaOkna(Uzivatel->VyskaPisma);
    ZadaniEdit->setFont(PismoTextu(-vyska));
    NapsanoEdit->setFont(PismoTextu(-vyska));
    ZaskrtniVelikostPisma();
    setWindowTitle(QStringLiteral("Klavko - ") + Text(lekce.Soubor) +
                   (lekce.Procviceni ? Text(" - procvičení slabých míst") : QString()));
    Start->setText(lekce.Probiha ? QStringLiteral("Konec") : QStringLiteral("Start"));
    // With nothing to type (no lesson at all) there is no exercise to start.
    Start->setEnabled(lekce.Probiha || !ZadaniBezCR().empty());
    NapsanoEdit->setEnabled(lekce.Probiha);
    HlidejFokus();
    // Qt lays a long assignment out bit by bit, here while the instructions are
    // read; what is left is done now, before a key could wait for it.
    ZadaniEdit->document()->documentLayout()->documentSize();
    UkazStav();
}

// The assignment box takes the new text with the line breaks both boxes will
// use for it; its paragraphs keep their shaped glyphs from their first layout on.
void TKlavkoForm::UkazZadani(const QString& zadani) {
    const QTextOption::WrapMode zalamovani = ZalamovaniTextu(zadani);
    if (ZadaniEdit->wordWrapMode() != zalamovani) {
        ZadaniEdit->clear(); // the old text is not laid out again
        for (TRichEdit* box : {ZadaniEdit, NapsanoEdit})
            box->setWordWrapMode(zalamovani);
    }
    ZadaniEdit->setPlainText(zadani);
    for (QTextBlock b = ZadaniEdit->document()->begin(); b.isValid(); b = b.next())
        UchovejRozvrzeni(b);
}

void TKlavkoForm::UkazStav() {
    const std::string& napsano = NapsanyText->Obsah();
    // Line ends count as CR LF, as in the evaluation.
    const size_t delka = napsano.size() + std::count(napsano.begin(), napsano.end(), '\n');
    StavovyRadek->setText(Text(TextStavovehoRadku(*Uzivatel, delka)));
}

void TKlavkoForm::ZaskrtniVelikostPisma() {
    const int vyska = VyskaPismaOkna(Uzivatel->VyskaPisma);
    Normalni->setChecked(vyska == -15);
    Vetsi->setChecked(vyska == -17);
}

// While an exercise runs, a click into the assignment box leaves the focus in
// the typed box, where the keys go.
void TKlavkoForm::HlidejFokus() {
    ZadaniEdit->setFocusPolicy(Uzivatel->Lekce->Probiha ? Qt::NoFocus : Qt::StrongFocus);
}

// A hidden marker keeps its place with no size.
void TKlavkoForm::PolozZnacku(TShape* znacka, int kod) {
    if (kod < 0) {
        znacka->resize(0, 0);
        return;
    }
    const Klavesa& k = Uzivatel->Klavesnice->Klavesy[kod];
    znacka->setGeometry(k.left, k.top, k.width, k.height);
}

void TKlavkoForm::ZvyrazniKlavesy() {
    // A new character starts at its first step; an emptied box starts afresh.
    if (NapsanyText->Verze() != VerzeKroku) {
        VerzeKroku = NapsanyText->Verze();
        if (NapsanyText->Obsah().empty())
            KrokZnaku.Zacni();
        else
            KrokZnaku.Napsano();
    }
    const auto n = static_cast<size_t>(MistoVZadani());
    const std::string& zadani = TextZadani->Obsah();
    const ZnackyZnaku z = Uzivatel->Klavesnice->Znacky(
        n < zadani.size() ? static_cast<unsigned char>(zadani[n]) : 0, KrokZnaku.Krok());
    PolozZnacku(Shape1, z.Znak);
    PolozZnacku(Shape2, z.Akcent);
    PolozZnacku(Shape3, z.Shift);
    ZvyrazniDalsiZnak(n < zadani.size() ? static_cast<int>(n) : -1);
}

void TKlavkoForm::ZvyrazniDalsiZnak(int pozice) {
    DalsiZnak->Zvyrazni(pozice, FormatDalsihoZnaku);
}

// The highlight's colours, for the assignment box's background as it is now.
void TKlavkoForm::NastavFormatDalsihoZnaku() {
    const BarvyZvyrazneni barvy =
        BarvyDalsihoZnaku(ZadaniEdit->palette().color(QPalette::Active, QPalette::Base));
    FormatDalsihoZnaku = QTextCharFormat();
    FormatDalsihoZnaku.setForeground(barvy.Text);
    FormatDalsihoZnaku.setBackground(barvy.Pozadi);
}

void TKlavkoForm::ObarviZnak(QTextEdit* box, int pozice, DruhZnaku druh) {
    // Mostly the character just typed, before the box's caret: a cursor placed
    // anywhere else would have its line laid out first.
    QTextCursor kurzor = box->textCursor();
    if (kurzor.hasSelection() || kurzor.position() != pozice + 1) {
        kurzor = QTextCursor(box->document());
        kurzor.setPosition(pozice + 1);
    }
    if (kurzor.atBlockStart()) // a line break: nothing to colour
        return;
    if (DruhFormatu(kurzor.charFormat(), box) == druh)
        return;
    kurzor.setPosition(pozice, QTextCursor::KeepAnchor);
    kurzor.mergeCharFormat(FormatZnaku(druh, box));
}

// The colours the check has given or changed since the box last changed.
void TKlavkoForm::PrebarviZnaky() {
    const int konec = NapsanoEdit->document()->characterCount() - 1;
    for (const CBarvaZnaku& b : Uzivatel->Srovnani.Barvy())
        if (b.Pozice < static_cast<std::size_t>(konec))
            ObarviZnak(NapsanoEdit, static_cast<int>(b.Pozice), b.Druh);
}

// The learner's place in the assignment, as far as the assignment box goes.
int TKlavkoForm::MistoVZadani() const {
    return static_cast<int>(std::min<std::size_t>(
        Uzivatel->Srovnani.Misto(),
        static_cast<std::size_t>(ZadaniEdit->document()->characterCount() - 1)));
}

void TKlavkoForm::NapsanoEditChange() {
    const std::uint64_t verze = NapsanyText->Verze();
    if (verze == VidenaVerze)
        return; // only a character's colour changed
    VidenaVerze = verze;

    // The typed box grows by a paragraph at each line break.
    UchovejRozvrzeni(NapsanoEdit->textCursor().block());

    CLekce& lekce = *Uzivatel->Lekce;
    const int kod = Uzivatel->KontrolaPoslednihoZnaku(ZadaniBezCR(), NapsanyText->Obsah());
    PrebarviZnaky();
    // The assignment's hidden caret, the markers and the highlight follow the
    // learner's place, which a slip can take away from the typed length.
    ZadaniEdit->PolozSkrytyKurzor(MistoVZadani());
    ZvyrazniKlavesy();
    if (kod != ZnakZadny) // with nothing to check: no label, no sound
        ReagujNaZnak(kod);
    if (!lekce.Probiha)
        NapsanoEdit->setEnabled(false);
}

void TKlavkoForm::ReagujNaZnak(int kod) {
    const CLekce& lekce = *Uzivatel->Lekce;
    const bool spatne = kod == ZnakSpatne || kod == ZnakSpatneKonec || kod == ZnakLimitChyb;
    if (kod == ZnakSpatne || kod == ZnakLimitChyb) {
        // At the error limit the label shows the exceeded percentage with its maximum.
        const bool sLimitem = kod == ZnakLimitChyb || lekce.Chybovost < 100;
        if (lekce.Opis) // a timed test counts its errors; their share comes at its end
            UkazChybovost("Chyby: " + std::to_string(Uzivatel->PocetChyb));
        else
            UkazChybovost(PopisChybovosti(Uzivatel->AktualniChybovost, lekce.Chybovost, sLimitem));
    }
    if (kod == ZnakSpatne || kod == ZnakSpravne) {
        if (Uzivatel->Zvuky)
            PrehrajZvuk(spatne ? kZvukChyby : kZvukPsani);
        return;
    }
    // The exercise has ended: no keystroke sound.
    UkonciCviceni();
    Start->setText(QStringLiteral("Start"));
    Start->setFocus();
}

// The label takes a new text, and its size, only when the text differs.
void TKlavkoForm::UkazChybovost(const std::string& popis) {
    if (popis == PopisChybovostiLabelu)
        return;
    PopisChybovostiLabelu = popis;
    ChybovostLabel->setText(Text(popis));
    ChybovostLabel->adjustSize();
}

void TKlavkoForm::UkonciCviceni() {
    Uzivatel->UzavriKontrolu(); // a slip still being read takes its reading
    PrebarviZnaky();
    if (!Uzivatel->Lekce->Procviceni) // a drill leaves the learner's place where it is
        Uzivatel->PrevezmiLekci();    // the lesson practised is the learner's place now
    const bool ulozeno = Uzivatel->UlozProfil();
    ZapisDoHistorie(*Uzivatel, TextBoxu(NapsanoEdit), ulozeno);
    Uzivatel->ZobrazHodnoceni();
    Uzivatel->PocetChyb = 0;
    Uzivatel->AktualniChybovost = 0;
    ZobrazLekci();
}

void TKlavkoForm::StartClick() {
    CLekce& lekce = *Uzivatel->Lekce;
    if (!lekce.Probiha && ZadaniBezCR().empty())
        return; // no lesson: nothing to type
    if (!lekce.Probiha) {
        lekce.Probiha = true;
        lekce.Citac = lekce.Cas == -10 ? 0 : lekce.Cas;
        if (lekce.Opis)
            Timer1->start(); // a timed test's seconds count from its start
        NapsanoEdit->setEnabled(true);
        NapsanoEdit->setFocus();
        UkazNemeZvuky();
        Start->setText(QStringLiteral("Konec"));
        HlidejFokus();
        return;
    }
    lekce.Probiha = false;
    UkonciCviceni();
    Start->setFocus();
}

void TKlavkoForm::Timer1Timer() {
    // The timer runs from creation on, also inside the start-up message boxes.
    if (!Uzivatel || !Uzivatel->Lekce->Probiha)
        return;
    CLekce& lekce = *Uzivatel->Lekce;
    if (lekce.Cas == -10) {
        ++lekce.Citac;
    } else if (lekce.Citac > 0) { // a negative limit has run out at once
        --lekce.Citac;
        ZbyvajiciCas->setText(QString::number(lekce.Citac) + QStringLiteral(" sekund"));
        ZbyvajiciCas->adjustSize();
        if (lekce.Citac == 0 && lekce.Opis) { // a timed test ends on its last second
            UkazStav();                       // its whole time, under the evaluation
            lekce.Probiha = false;
            UkonciCviceni();
        }
    } else {
        lekce.Probiha = false;
        UkonciCviceni();
    }
    UkazStav();
}

bool TKlavkoForm::NapsanoEditKeyDown(int klavesa) {
    QTextCursor kurzor = NapsanoEdit->textCursor();
    if (kurzor.hasSelection() || !kurzor.atEnd()) {
        kurzor.movePosition(QTextCursor::End);
        NapsanoEdit->setTextCursor(kurzor);
    }
    if (klavesa == Qt::Key_Control)
        VyprazdniSchranku();
    // Tab would take the focus to the button, whose Space ends the exercise.
    return klavesa == Qt::Key_Left || klavesa == Qt::Key_Backspace || klavesa == Qt::Key_Tab ||
           klavesa == Qt::Key_Backtab;
}

// The key's character gets the colour the check will give it before the box
// inserts it, so that the box lays out its paragraph once, not again for the
// colour; ObarviZnak then finds it coloured, or puts right a wrong guess.
void TKlavkoForm::PredbarviZnak(const QString& text) {
    const std::string& zadani = ZadaniBezCR();
    const CSrovnani& srovnani = Uzivatel->Srovnani;
    if (text.size() != 1 || !text[0].isPrint() || srovnani.Dokonceno(zadani) ||
        srovnani.Napsano() != NapsanyText->Obsah().size())
        return;
    const std::string znak = Cp1250ZnakZaZnak(text);
    if (znak.size() != 1)
        return;
    const DruhZnaku druh = srovnani.Odhad(znak[0], zadani);
    if (DruhFormatu(NapsanoEdit->textCursor().charFormat(), NapsanoEdit) == druh)
        return;
    NapsanoEdit->mergeCurrentCharFormat(FormatZnaku(druh, NapsanoEdit));
}

// Tab still moves the focus on.
bool TKlavkoForm::ZadaniEditKeyDown(int klavesa) {
    return klavesa != Qt::Key_Tab && klavesa != Qt::Key_Backtab;
}

namespace {

bool JeMrtva(int klavesa) {
    return (klavesa >= Qt::Key_Dead_Grave && klavesa <= Qt::Key_Dead_Longsolidusoverlay) ||
           klavesa == Qt::Key_Multi_key;
}

bool JeModifikator(int klavesa) {
    switch (klavesa) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
        return true;
    }
    return false;
}

} // namespace

// The markers move to a character's second step once its dead key is down, and
// back to the first when a key or an input method ends the wait for the letter.
void TKlavkoForm::SledujMrtveKlavesy(QEvent* udalost) {
    if (!NapsanyText || !Uzivatel)
        return; // the window or the profile is still being made
    const int krok = KrokZnaku.Krok();
    switch (udalost->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* k = static_cast<QKeyEvent*>(udalost);
        if (udalost->type() == QEvent::KeyPress)
            KrokZnaku.Stisk(k->nativeScanCode(), JeModifikator(k->key()));
        else if (!k->isAutoRepeat())
            KrokZnaku.Uvolneni(k->nativeScanCode(), JeMrtva(k->key()), JeModifikator(k->key()));
        break;
    }
    case QEvent::InputMethod: {
        const auto* im = static_cast<QInputMethodEvent*>(udalost);
        const std::string vlozeno = Cp1250ZnakZaZnak(im->commitString());
        KrokZnaku.VstupniMetoda(
            !im->preeditString().isEmpty(),
            vlozeno.empty()
                ? -1
                : Uzivatel->Klavesnice->Uhozy(static_cast<unsigned char>(vlozeno.back())).Pocet);
        break;
    }
    case QEvent::EnabledChange: // an exercise starts or ends
    case QEvent::FocusIn:
        KrokZnaku.Zacni();
        break;
    default:
        return;
    }
    if (KrokZnaku.Krok() != krok)
        ZvyrazniKlavesy();
}

bool TKlavkoForm::eventFilter(QObject* objekt, QEvent* udalost) {
    if (objekt == NapsanoEdit)
        SledujMrtveKlavesy(udalost);
    if (udalost->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent*>(udalost)->key();
        if (objekt == NapsanoEdit) {
            if (NapsanoEditKeyDown(klavesa))
                return true;
            PredbarviZnak(static_cast<QKeyEvent*>(udalost)->text());
            return false;
        }
        if (objekt == ZadaniEdit)
            return ZadaniEditKeyDown(klavesa);
    }
    // An input method (IBus, fcitx) delivers composed letters without a key
    // press; they go to the end of the text all the same.
    if (udalost->type() == QEvent::InputMethod && objekt == NapsanoEdit)
        return NapsanoEditKeyDown(Qt::Key_unknown);
    if (udalost->type() == QEvent::InputMethod && objekt == ZadaniEdit)
        return true;
    return QMainWindow::eventFilter(objekt, udalost);
}

void TKlavkoForm::Konec1Click() {
    Uzivatel->UlozProfil();
    QCoreApplication::exit(0); // the close handler would save a second time
}

void TKlavkoForm::NormalniClick() {
    Normalni->setChecked(true);
    Uzivatel->VyskaPisma = -15;
    ZobrazLekci();
}

void TKlavkoForm::VetsiClick() {
    Vetsi->setChecked(true);
    Uzivatel->VyskaPisma = -17;
    ZobrazLekci();
}

// The menu has already turned the check mark over.
void TKlavkoForm::Zvuky1Click() {
    Uzivatel->Zvuky = Zvuky1->isChecked() ? 1 : 0;
    PripravZvuky();
    UkazNemeZvuky();
}

void TKlavkoForm::Instrukce1Click() {
    const CLekce& lekce = *Uzivatel->Lekce;
    Zprava(lekce.Instrukce ? lekce.Instrukce.get() : "", "Instrukce", Ikona::Informace);
}

void TKlavkoForm::Uivatelskprofil1Click() {
    Uzivatel->NactiProfil();
    if (UkonceniPozadano())
        return; // no user chosen: the program ends
    ZobrazLekci();
}

void TKlavkoForm::Lekci1Click() {
    QString cesta;
    if (!SpustDialogSouboru(DialogLekce(), cesta))
        return;
    OtevriLekci(cesta);
}

void TKlavkoForm::OtevriLekci(const QString& cesta) {
    // The dialog leaves the chosen folder current: the next lesson is looked for
    // there. The folder is entered by its system name, whatever its characters.
    std::string soubor;
    if (!VstupDoSlozkySouboru(QFile::encodeName(cesta).toStdString(),
                              sizeof Uzivatel->Lekce->Soubor, soubor)) {
        // A file name the lesson's name cannot hold: as a file that does not open.
        Zprava(ChybaOtevreniLekce, "Chyba", Ikona::Chyba);
        return;
    }
    Uzivatel->UzavriKontrolu(); // an exercise left for another lesson keeps its errors
    if (Uzivatel->Lekce->NactiLekci(soubor.c_str())) {
        Uzivatel->PrevezmiLekci();
        Uzivatel->PocetChyb = 0;
        Uzivatel->AktualniChybovost = 0;
    }
    ZobrazLekci();
}

// Made on first use; it opens in the current directory of that moment.
QFileDialog& TKlavkoForm::DialogLekce() {
    if (!LekceOpenDialog1) {
        LekceOpenDialog1 = new QFileDialog(this);
        LekceOpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
        LekceOpenDialog1->setNameFilter(Text("Soubory s lekcí (*.les)"));
        LekceOpenDialog1->setFileMode(QFileDialog::ExistingFile);
        LekceOpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    }
    LekceOpenDialog1->setDirectory(QDir::currentPath());
    return *LekceOpenDialog1;
}

void TKlavkoForm::Statistiky2Click() {
    Uzivatel->ZobrazStatistiky();
}

void TKlavkoForm::Pokrok1Click() {
    TPokrokForm okno(CestaHistorie(Uzivatel->Jmeno), JmenoHrace(Uzivatel->Jmeno), ".", true);
    Vycentruj(&okno);
    okno.exec();
    if (!okno.VybranaLekce.isEmpty())
        OtevriLekci(okno.VybranaLekce);
}

// The course folder's profiles, as the teacher sees them; nothing is written.
void TKlavkoForm::Trida1Click() {
    std::vector<std::string> mimoKodovani;
    const std::vector<std::string> profily = SeznamProfilu(&mimoKodovani);
    TTridaForm okno(profily, std::time(nullptr), *Uzivatel->Klavesnice, nullptr, mimoKodovani);
    Vycentruj(&okno);
    okno.exec();
}

void TKlavkoForm::SlabaMista1Click() {
    TSlabaMistaForm okno(CestaHistorie(Uzivatel->Jmeno), JmenoHrace(Uzivatel->Jmeno),
                         *Uzivatel->Klavesnice, MistniDen(std::time(nullptr)));
    Vycentruj(&okno);
    okno.exec();
}

// A drill of the learner's weak keys in place of the lesson, or, when none can
// be made, the lesson again.
void TKlavkoForm::Procvicit1Click() {
    PripravProcviceni(*Uzivatel, NoveSeme());
    ZobrazLekci();
}

void TKlavkoForm::Hra1Click() {
    Uzivatel->SpustHru();
}

void TKlavkoForm::Jakpst1Click() {
    UkazNapovedu();
}

void TKlavkoForm::OProgramu1Click() {
    if (!AboutBox)
        AboutBox = new TAboutBox(this); // the program's main() makes it at start-up
    AboutBox->exec();
}

void TKlavkoForm::BarvyPrstu1Click() {
    UlozBarvyPrstu(BarvyPrstu1->isChecked());
    UkazBarvyPrstu();
}

// A course may bring a keyboard of its own: its picture beside its layout file,
// an SVG or a bitmap. Otherwise the program's own, whose keys the finger colours know.
void TKlavkoForm::NactiObrazekKlavesnice() {
    if (NactiObrazekKurzu(Image1))
        BarvyPrstu1->setEnabled(false);
    else
        UkazBarvyPrstu();
}

// The program's picture, drawn from its SVG; the bitmap should that fail.
void TKlavkoForm::UkazBarvyPrstu() {
    NactiObrazekProgramu(Image1, BarvyPrstu1->isChecked());
}

void TKlavkoForm::FormShow() {
    Start->setFocus();
}

void TKlavkoForm::FormClose() {
    if (Uzivatel) // none while the start-up messages are open
        Uzivatel->UlozProfil();
}

void TKlavkoForm::showEvent(QShowEvent* udalost) {
    QMainWindow::showEvent(udalost);
    if (!udalost->spontaneous())
        FormShow();
}

void TKlavkoForm::closeEvent(QCloseEvent* udalost) {
    ZapamatujMisto();
    FormClose();
    udalost->accept();
}
