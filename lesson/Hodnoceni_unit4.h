// The evaluation shown after every exercise: the speed and the error percentage,
// or which limit was missed; the next lesson only when both limits were met.
#pragma once

#include <QDialog>

#include <cstddef>
#include <cstdint>
#include <string>

class QGroupBox;
class QLabel;
class QPushButton;

// The verdicts on one exercise; the texts are Windows-1250.
struct VysledekHodnoceni {
    std::string Rychlost; // "%.2f znaků za minutu", or the missed time limit
    std::string Chyby;    // "%.2f%%", or the missed error limit
    bool DalsiLekce;      // both limits met: the next lesson may be chosen
};

// delka: the typed text's length, line ends counted as CR LF; cas, citac,
// chybovost: the lesson's; aktualniChybovost: the profile's percentage.
VysledekHodnoceni Zhodnot(std::size_t delka, std::int32_t cas, std::int32_t citac,
                          std::int32_t chybovost, float aktualniChybovost);

class THodnoceniForm : public QDialog {
    Q_OBJECT
public:
    explicit THodnoceniForm(QWidget* vlastnik = nullptr);

    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* LabelChyby;
    QLabel* LabelRychlost;
    QPushButton* Button1;
    QPushButton* Button2;

    // Event handlers.
    void FormShow();
    void Button1Click();
    void Button2Click();

protected:
    void showEvent(QShowEvent* udalost) override;
};

extern THodnoceniForm* HodnoceniForm;
