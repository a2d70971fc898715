/*
 * Wraps the advantage slider in a dialog with OK and Cancel: the value goes to the slider in
 * SetValue and is read back as the dialog closes.
 */
#include "CAdvantageDialog.h"

#include "CAdvantageSlider.h"
#include "DialogButtons.h"
#include "DialogPlacement.h"

#include <QSlider>
#include <QVBoxLayout>

CAdvantageDialog::CAdvantageDialog(QWidget* frame)
    : QDialog(frame), m_slider(new CAdvantageSlider(ID_TRACKBAR, ID_SIDE0_TEXT, ID_SIDE1_TEXT))
{
    setWindowTitle(QStringLiteral("Advantage Dialog"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_slider);
    layout->addWidget(MakeDialogButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
}

void CAdvantageDialog::SetValue(int advantage)
{
    // Stored as well as shown, so GetValue is already right before the dialog has closed.
    m_value = advantage;
    m_slider->SetAdvantage(advantage);
}

void CAdvantageDialog::done(int result)
{
    m_value = m_slider->GetAdvantage();
    QDialog::done(result);
}

void CAdvantageDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CenterOnParent(*this);
}
