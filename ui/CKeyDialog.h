#pragma once

#include "CStr.h"

#include <QDialog>

class QLabel;
class QLineEdit;

// "Key Dialog": an encryption key or a password, typed unseen.
class CKeyDialog : public QDialog {
    Q_OBJECT

public:
    enum : int { ID_KEY = 101, ID_LABEL = 102 };
    static constexpr int MAX_KEY_LENGTH = 29;

    // Side -1 asks for no particular side's key.
    CKeyDialog(QWidget* parent, int side);

    // Read back as the dialog closes, however it closes: at most 29
    // characters, each outside Latin-1 as "?".
    const CStr& GetKey() const { return m_key; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* m_edit;
    QLabel* m_label;
    CStr m_key;
};
