// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the assignment, the typed box, the keyboard picture with its
// key markers, the menu, and the one-second timer of the exercise.
#pragma once

#include "profile/Uzivatel.h"

#include <QHash>
#include <QMainWindow>
#include <QRect>
#include <QTextCharFormat>

#include <cstdint>
#include <memory>
#include <string>

class QAction;
class QActionGroup;
class QFileDialog;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTextEdit;
class CTextBezCR;
class QTimer;
class TRichEdit;
class TShape;
class TZnacky;
class TZvyrazneniZnaku;

class TKlavkoForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TKlavkoForm(QWidget* vlastnik = nullptr);
    ~TKlavkoForm() override;

    // Refreshes the whole window from the profile and its lesson.
    void ZobrazLekci();
    // Places the three markers on the keys of the next character.
    void ZvyrazniKlavesy();
    // Checks the font-size item that matches the profile's VyskaPisma.
    void ZaskrtniVelikostPisma();
    // Colours the character at the position of the box as the check found it.
    void ObarviZnak(QTextEdit* box, int pozice, DruhZnaku druh);
    // The first start: the window, with no lesson yet, is on the screen and drawn
    // before the notice and the name dialog come over it.
    void UkazPredPrvnimUzivatelem();
    // The sounds have no device to play on: the typed box says so (see UkazNemeZvuky).
    void ZvukyNelzePrehrat();

    // Event handlers.
    void StartClick();
    void NapsanoEditChange();
    bool NapsanoEditKeyDown(int klavesa); // true: the key is swallowed
    bool ZadaniEditKeyDown(int klavesa);
    void Timer1Timer();
    void Konec1Click();
    void NormalniClick();
    void VetsiClick();
    void Zvuky1Click();
    void Instrukce1Click();
    void Uivatelskprofil1Click();
    void Lekci1Click();
    void Statistiky2Click();
    void Pokrok1Click();
    void SlabaMista1Click();
    void Procvicit1Click();
    void Trida1Click();
    void Hra1Click();
    void Jakpst1Click();
    void OProgramu1Click();
    void BarvyPrstu1Click();

    // The status line from the profile, its lesson and the typed text.
    void UkazStav();

    // Opens the lesson file (a path as the lesson dialog returns it) as if it had
    // been chosen there.
    void OtevriLekci(const QString& cesta);

    // The texts of the two boxes as the program reads them: Windows-1250, CR LF.
    std::string TextBoxu(const QTextEdit* box) const;

    // Made once the first window is up (see the constructor).
    QMenuBar* MainMenu1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QMenu* Soubor1 = nullptr;
    QMenu* Otevt1 = nullptr;
    QAction* Konec1 = nullptr;
    QPushButton* Start = nullptr;
    TRichEdit* NapsanoEdit = nullptr;
    TRichEdit* ZadaniEdit = nullptr;
    QFileDialog* LekceOpenDialog1 = nullptr; // made on first use
    QAction* Uivatelskprofil1 = nullptr;
    QAction* Lekci1 = nullptr;
    QMenu* Zobrazit1 = nullptr;
    QAction* Instrukce1 = nullptr;
    QAction* Statistiky2 = nullptr;
    QAction* Pokrok1 = nullptr;
    QAction* SlabaMista1 = nullptr;
    QAction* Procvicit1 = nullptr;
    QAction* Trida1 = nullptr;
    TZnacky* Image1 = nullptr; // paints the three markers over the picture
    TShape* Shape1 = nullptr;
    QAction* Zvuky1 = nullptr;
    QMenu* Pomoc1 = nullptr;
    QAction* OProgramu1 = nullptr;
    QLabel* ZbyvajiciCas = nullptr;
    QLabel* ChybovostLabel = nullptr;
    QTimer* Timer1 = nullptr;
    TShape* Shape2 = nullptr;
    TShape* Shape3 = nullptr;
    QAction* Hra1 = nullptr;
    QAction* Jakpst1 = nullptr;
    QMenu* Pismo = nullptr;
    QAction* Normalni = nullptr;
    QAction* Vetsi = nullptr;
    QAction* BarvyPrstu1 = nullptr; // "Zobrazit → Barvy prstů"
    QLabel* StavovyRadek = nullptr; // under the keyboard

    std::unique_ptr<CUzivatel> Uzivatel;

protected:
    void showEvent(QShowEvent* udalost) override;
    void closeEvent(QCloseEvent* udalost) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void VytvorKomponenty();
    void DokonciOkno();
    void UkazNemeZvuky();
    void PripravZvuky();
    bool PoPrvnimOknu = false, SProfilem = false, ZvukyPripraveny = false;
    bool BezZvukovehoZarizeni = false;
    bool NemeZvukyReceno = false;
    bool ObrazekNacten = false; // the keyboard picture, once the window is made
    // The components at the places the window's present size gives them.
    void RozmistiKomponenty();
    QHash<QWidget*, QRect> NavrhMist; // each component's design place
    // The design size in the middle of the screen, or what of it the screen holds.
    void UmistiPoPrvnimSpusteni();
    void ZapamatujMisto();
    void NactiObrazekKlavesnice();
    void UkazBarvyPrstu();
    // The next character of the assignment (none: -1) with a background of its own.
    void ZvyrazniDalsiZnak(int pozice);
    void NastavFormatDalsihoZnaku();
    TZvyrazneniZnaku* DalsiZnak = nullptr;
    QTextCharFormat FormatDalsihoZnaku;
    void VytvorMenu();
    void ZalamujStejne();
    void HlidejFokus();
    void FormShow();
    void FormClose();
    // Colour, label and sound for the check's result, or the end of the exercise.
    void ReagujNaZnak(int kod);
    // The end of an exercise: save, evaluation, counters to zero, refresh.
    void UkonciCviceni();
    void UkazChybovost(const std::string& popis);
    void UkazZadani(const QString& zadani);
    std::string PopisChybovostiLabelu; // the error label's text as last set
    void PolozZnacku(TShape* znacka, int kod);
    // Follows the dead keys and pre-edit text that reach the typed box.
    void SledujMrtveKlavesy(QEvent* udalost);
    CKrokZnaku KrokZnaku;
    std::uint64_t VerzeKroku = 0; // of the typed text, when KrokZnaku saw it last
    QFileDialog& DialogLekce();
    void PredbarviZnak(const QString& text);
    void PrebarviZnaky();
    int MistoVZadani() const;

    // The two boxes' texts as the check reads them, kept up to date change by change.
    CTextBezCR* NapsanyText = nullptr;
    CTextBezCR* TextZadani = nullptr;
    std::uint64_t VidenaVerze = 0; // of the typed text, when the check saw it last
    // The lesson's assignment without carriage returns, made again when a refresh
    // puts a new text into the assignment box.
    const std::string& ZadaniBezCR();
    std::string ZadaniKontroly;
    const char* ZadaniKontrolyZ = nullptr;
    std::uint64_t ZadaniKontrolyVerze = 0;
};

extern TKlavkoForm* KlavkoForm;
