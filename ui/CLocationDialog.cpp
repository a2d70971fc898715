/*
 * Lists the map's labels and remembers the hex of each, so that a chosen row leads back to its
 * place. Fill builds the rows and m_hexes together at each opening; Choose looks the row up,
 * stores the hex and then calls the callback, which can read it through GetChosenHex.
 */
#include "CLocationDialog.h"

#include "CGame.h"
#include "DialogButtons.h"
#include "DialogControls.h"
#include "DialogPlacement.h"

#include <QLabel>
#include <QListWidget>
#include <QShowEvent>
#include <QVBoxLayout>

#include <climits>
#include <cmath>

CLocationDialog::CLocationDialog(QWidget* parent, const CGame& game)
    : QDialog(parent), m_game(game), m_list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Location Dialog"));
    SetControlId(m_list, ID_LIST);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Locations (Label, coordinates)"), this));
    layout->addWidget(m_list);
    layout->addWidget(MakeDialogButtons(*this, QDialogButtonBox::Ok));
    connect(m_list, &QListWidget::currentRowChanged, this, &CLocationDialog::Choose);
    resize(320, 360);
}

CLocationDialog::~CLocationDialog() = default;

int CLocationDialog::ToHexCoordinate(double value)
{
    const double truncated = std::trunc(value);
    // Written as a negated range test so that a NaN, which fails every comparison, also gives -1.
    // 3.9 gives 3 and -0.5 gives 0.
    if (!(truncated >= double(INT_MIN) && truncated <= double(INT_MAX)))
        return -1;
    return int(truncated);
}

void CLocationDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        Fill();
        CenterAtParentThreeQuarters(*this);
    }
    QDialog::showEvent(event);
}

void CLocationDialog::Fill()
{
    // Keeps the current row's changes during the refill from reaching Choose while list and hexes
    // are out of step.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    m_hexes.Clear();
    for (const CMapLabel& label : m_game.m_map.GetLabels()) {
        // Skipped before either append, so row n of the list stays entry n of m_hexes.
        if (label.font == 0)
            continue;
        const int x = ToHexCoordinate(label.x);
        const int y = ToHexCoordinate(label.y);
        m_hexes.Append(CHexPair(x, y));
        m_list->addItem(QStringLiteral("%1 (%2, %3)").arg(QString::fromLatin1(label.text.GetText())).arg(x).arg(y));
    }
}

void CLocationDialog::Choose(int row)
{
    if (row < 0 || row >= m_list->count())
        return;
    int index = 0;
    for (const CHexPair& hex : m_hexes)
        if (index++ == row) {
            m_chosen = hex;
            break;
        }
    if (m_callback)
        m_callback->Invoke();
}

void CLocationDialog::accept()
{
    // A row that is already current was chosen when it became so, and is not reported twice. On an
    // empty list Choose(0) returns at its range test.
    if (m_list->currentRow() < 0)
        Choose(0);
    QDialog::accept();
}
