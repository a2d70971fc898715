#include "CMainStatusBar.h"

#include <QLabel>

CMainStatusBar::CMainStatusBar(QWidget* parent) : QStatusBar(parent)
{
    for (QLabel*& pane : m_panes)
        pane = new QLabel(this);
    m_panes[1]->setFixedWidth(80);
    m_panes[1]->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_panes[2]->setFixedWidth(50);
    addWidget(m_panes[0], 1);
    addPermanentWidget(m_panes[1]);
    addPermanentWidget(m_panes[2]);
}

void CMainStatusBar::SetMessageText(const QString& text)
{
    m_panes[0]->setText(text);
}

void CMainStatusBar::SetHexText(int x, int y)
{
    m_panes[2]->setText(QStringLiteral("(%1, %2)").arg(x).arg(y));
}
