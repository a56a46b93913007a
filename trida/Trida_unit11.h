// SPDX-License-Identifier: GPL-3.0-or-later
// The class overview: every profile of the course folder in one sortable table
// with the class's medians pinned under it. It only reads: a double click shows
// the pupil's progress, the buttons export the table as CSV and print a
// pupil's report as PDF, to files the teacher chooses.
#pragma once

#include "trida/Trida.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QSortFilterProxyModel>

#include <ctime>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTableView;

enum SloupecTridy : int {
    SJmeno,
    SLekce,
    SSplnene,
    SMinuty,
    SMinuty7,
    SNaposledy,
    STrend,
    SOpis,
    SKlavesy,
    SStagnuje,
    SUpozorneni,
    PocetSloupcuTridy
};

// The pupils' rows and, as the last row, the medians.
class CModelTridy : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CModelTridy(QObject* rodic = nullptr) : QAbstractTableModel(rodic) {}
    void Nastav(std::vector<CZakTridy> zaci);
    const std::vector<CZakTridy>& Zaci() const { return ZaciTridy; }
    const CMedianTridy& MedianRadek() const { return Median; }
    bool JeMedian(int radek) const { return radek == static_cast<int>(ZaciTridy.size()); }

    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int sekce, Qt::Orientation smer, int role) const override;

private:
    QVariant Text(const CZakTridy& z, int sloupec) const;
    QVariant TextMedianu(int sloupec) const;
    QVariant Klic(const CZakTridy& z, int sloupec) const;

    std::vector<CZakTridy> ZaciTridy;
    CMedianTridy Median;
};

// The pupils' rows, sorted by any column; the medians' row is left to the footer.
class CRazeniTridy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int radek, const QModelIndex& rodic) const override;
    bool lessThan(const QModelIndex& vlevo, const QModelIndex& vpravo) const override;
};

// The medians' row alone, for the footer under the table.
class CPaticeTridy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int radek, const QModelIndex& rodic) const override;
};

class TTridaForm : public QDialog {
    Q_OBJECT
public:
    // Reads the profiles (names of "../*.usr", Windows-1250) with their
    // histories, the weakest keys on the course's keyboard; a progress dialog
    // shows while that takes long. The profiles whose names Windows-1250 cannot
    // hold (as the system has them) are rows with a warning.
    TTridaForm(const std::vector<std::string>& profily, std::time_t ted,
               const CKlavesnice& klavesnice, QWidget* vlastnik = nullptr,
               const std::vector<std::string>& mimoKodovani = {});

    QLabel* Souhrn = nullptr;
    QTableView* Tabulka = nullptr;
    QTableView* Median = nullptr; // the class's medians, always in sight under the table
    QPushButton* ExportCsv = nullptr;
    QPushButton* TiskPdf = nullptr;
    QPushButton* Zavrit = nullptr;
    CModelTridy* Model = nullptr;
    CRazeniTridy* Razeni = nullptr;
    CPaticeTridy* Patice = nullptr;

    // The pupil of the table's row.
    const CZakTridy* ZakRadku(int radek) const;

    // Event handlers.
    void TabulkaDoubleClick(const QModelIndex& index);
    void ExportCsvClick();
    void TiskPdfClick();

private:
    void VytvorPatici();
    void Nacti(const std::vector<std::string>& profily, std::time_t ted,
               const CRozlozeniKlaves& klavesy, const std::vector<std::string>& mimoKodovani);
};
