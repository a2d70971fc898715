#pragma once

#include "CStr.h"

#include <QDialog>

class QLineEdit;

// "Find Dialog": the text to look for in the names and components.
class COobFindDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int IDC_TEXT = 1008;

    // Shows the text of the last search.
    COobFindDialog(QWidget* parent, const CStr& text);

    // The edit's whole text, taken when the dialog ends.
    const CStr& GetText() const { return m_text; }

    void done(int result) override;

private:
    QLineEdit* m_edit;
    CStr m_text;
};
