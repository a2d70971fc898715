/*
 * Shows the advantage on a horizontal trackbar and converts between its positions, which grow to
 * the right, and the advantage, which falls from 100 to -100. The labels around it name the two
 * sides.
 */
#include "CAdvantageSlider.h"

#include "DialogControls.h"
#include "Vocabulary.h"

#include <QGridLayout>
#include <QLabel>
#include <QSlider>

namespace {

constexpr int kRange = 200;

QLabel* MakeText(const QString& text, Qt::Alignment alignment, int id = 0)
{
    auto* label = new QLabel(text);
    label->setAlignment(alignment);
    // An id of 0 marks a plain caption that gets no control id.
    if (id)
        SetControlId(label, id);
    return label;
}

} // namespace

CAdvantageSlider::CAdvantageSlider(int sliderId, int leftTextId, int rightTextId, QWidget* parent) : QWidget(parent)
{
    m_slider = new QSlider(Qt::Horizontal);
    SetControlId(m_slider, sliderId);
    m_slider->setRange(0, kRange);
    m_slider->setTickInterval(10);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setPageStep(10);
    // The middle position, 100, stands for an advantage of 0.
    m_slider->setValue(kRange / 2);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MakeText(QStringLiteral("Advantage"), Qt::AlignHCenter), 0, 0, 1, 3);
    layout->addWidget(MakeText(QStringLiteral("100"), Qt::AlignLeft), 1, 0);
    layout->addWidget(MakeText(QStringLiteral("0"), Qt::AlignHCenter), 1, 1);
    layout->addWidget(MakeText(QStringLiteral("100"), Qt::AlignRight), 1, 2);
    layout->addWidget(m_slider, 2, 0, 1, 3);
    layout->addWidget(MakeText(QString::fromLatin1(GetSideName(0)), Qt::AlignLeft, leftTextId), 3, 0);
    layout->addWidget(MakeText(QString::fromLatin1(GetSideName(1)), Qt::AlignRight, rightTextId), 3, 2);
}

int CAdvantageSlider::GetAdvantage() const
{
    // Position 30 gives 100 - 30 = 70, and position 200 gives -100.
    return kRange / 2 - m_slider->value();
}

void CAdvantageSlider::SetAdvantage(int advantage)
{
    // The same mirroring in reverse. QSlider keeps its value within the range, so an advantage of
    // 150 would land on position 0 and read back as 100.
    m_slider->setValue(kRange / 2 - advantage);
}
