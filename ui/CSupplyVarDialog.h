#pragma once

#include <QDialog>

class CGame;
class CSupplyVariation;
class QListWidget;

// The scheduled supply variations of the sides not hidden from the player,
// in alphabetical order.
class CSupplyVarDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int ID_LIST = 1018;

    CSupplyVarDialog(QWidget* parent, const CGame* game);

    // "NATO 100% ONE TIME Change = 10% Starting 19 June 1985": the start
    // only while the variation's date is still to come.
    static QString FormatRow(const CGame& game, const CSupplyVariation& variation);

    const QListWidget& GetList() const { return *m_list; }

private:
    QListWidget* m_list;
};
