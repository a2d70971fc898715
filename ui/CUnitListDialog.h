#pragma once

#include "CPlacedUnit.h"

#include <QDialog>

class QListWidget;

// The air units of one availability change, each with the chain of
// organisations above it.
class CUnitListDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int ID_LIST = 101;

    // The list is copied.
    CUnitListDialog(QWidget* parent, const CObUnitRefList& units);

    const QListWidget& GetList() const { return *m_list; }

private:
    CObUnitRefList m_units;
    QListWidget* m_list;
};
