#pragma once

#include "CStr.h"

#include <QDialog>

class CParameterData;
class QPlainTextEdit;

// Every value of the scenario's parameter data as one read-only text, the
// numbers behind movement and combat. It changes nothing.
class CParameterDataDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int ID_TEXT = 101;

    // The parameter data is not owned and outlives the dialog.
    CParameterDataDialog(QWidget* parent, const CParameterData* parameters);

    // The whole text, lines ended by "\r\n".
    static CStr BuildText(const CParameterData& parameters);

    const QPlainTextEdit* GetTextBox() const { return m_text; }

private:
    // Sets the text, under the wait cursor.
    void FillText();

    const CParameterData* m_parameters;
    QPlainTextEdit* m_text;
};
