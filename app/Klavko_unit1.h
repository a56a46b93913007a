// The main window: the assignment, the typed box, the keyboard picture with its
// key markers, the menu, and the one-second timer of the exercise.
#pragma once

#include "profile/Uzivatel.h"

#include <QMainWindow>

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
    // Colours the character just before the caret of the box.
    void ObarviZnak(QTextEdit* box, const QColor& barva);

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
    void Hra1Click();
    void Jakpst1Click();
    void OProgramu1Click();

    // The texts of the two boxes as the program reads them: Windows-1250, CR LF.
    std::string TextBoxu(const QTextEdit* box) const;

    QMenuBar* MainMenu1;
    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QGroupBox* GroupBox3;
    QMenu* Soubor1;
    QMenu* Otevt1;
    QAction* Konec1;
    QPushButton* Start;
    TRichEdit* NapsanoEdit;
    TRichEdit* ZadaniEdit;
    QFileDialog* LekceOpenDialog1 = nullptr; // made on first use
    QAction* Uivatelskprofil1;
    QAction* Lekci1;
    QMenu* Zobrazit1;
    QAction* Instrukce1;
    QAction* Statistiky2;
    QLabel* Image1; // paints the three markers over the picture
    TShape* Shape1;
    QAction* Zvuky1;
    QMenu* Pomoc1;
    QAction* OProgramu1;
    QLabel* ZbyvajiciCas;
    QLabel* ChybovostLabel;
    QTimer* Timer1;
    TShape* Shape2;
    TShape* Shape3;
    QAction* Hra1;
    QAction* Jakpst1;
    QMenu* Pismo;
    QAction* Normalni;
    QAction* Vetsi;

    std::unique_ptr<CUzivatel> Uzivatel;

protected:
    void showEvent(QShowEvent* udalost) override;
    void closeEvent(QCloseEvent* udalost) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void VytvorKomponenty();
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
    std::string PopisChybovostiLabelu; // the error label's text as last set
    void PolozZnacku(TShape* znacka, int kod);
    QFileDialog& DialogLekce();
    void PredbarviZnak(const QString& text);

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
