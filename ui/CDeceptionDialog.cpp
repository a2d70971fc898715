/*
 * Scans the whole map once and fills two lists for the side to move: deception units standing in
 * stacks and those already deployed. Each row keeps its stack node and hex; OnSelect copies them
 * to the chosen fields and asks the game whether that unit may go to the target hex. The nodes
 * belong to the game, so the stacks must not change while the dialog or its result is in use.
 */
#include "CDeceptionDialog.h"

#include "CGame.h"
#include "CObOrganization.h"
#include "DialogButtons.h"
#include "ListRows.h"

#include <QLabel>
#include <QListWidget>
#include <QPoint>
#include <QPushButton>
#include <QVBoxLayout>

CDeceptionDialog::CDeceptionDialog(QWidget* parent, CGame* game, int targetX, int targetY)
    : QDialog(parent), m_game(game), m_targetX(targetX), m_targetY(targetY), m_available(new QListWidget(this)),
      m_deployed(new QListWidget(this)), m_deploy(new QPushButton(QStringLiteral("Deploy"), this))
{
    setWindowTitle(QStringLiteral("Deception Unit Dialog"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Available Deception Units:"), this));
    layout->addWidget(m_available);
    layout->addWidget(new QLabel(QStringLiteral("Deployed Deception Units:"), this));
    layout->addWidget(m_deployed);
    auto* buttons = MakeDialogButtons(*this, QDialogButtonBox::Cancel);
    // The accept role makes a click on Deploy raise the button box's accepted signal.
    buttons->addButton(m_deploy, QDialogButtonBox::AcceptRole);
    m_deploy->setDefault(true);
    layout->addWidget(buttons);
    resize(420, 360);

    for (int x = 0; x < game->m_map.GetWidth(); ++x)
        for (int y = 0; y < game->m_map.GetHeight(); ++y) {
            AddAvailableUnits(x, y);
            AddDeployedUnits(x, y);
        }
    if (!game->AreCorpsAttachmentsPossible())
        m_deployed->setEnabled(false);
    // Connected after the lists are filled, so filling them cannot choose a unit.
    connect(m_available, &QListWidget::itemSelectionChanged, this, [this] { OnSelect(*m_available, false); });
    connect(m_deployed, &QListWidget::itemSelectionChanged, this, [this] { OnSelect(*m_deployed, true); });
    connect(m_available, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_deployed, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void CDeceptionDialog::AddAvailableUnits(int x, int y)
{
    const int side = m_game->m_turnRecord.m_side;
    const CGame& game = *m_game; // reading a stack marks nothing
    for (CStackNode* node = game.GetStackAt(x, y).GetHead(); node; node = node->next) {
        const CPlacedUnit& unit = node->value;
        // The null test comes first because HasAbility is asked of the unit itself. Broken units
        // are not offered.
        if (unit.m_unit && unit.m_unit->HasAbility(ABILITY_DECEPTION_UNIT) && !unit.HasStatus(BROKEN) &&
            GetNationalitySide(unit.GetNationality()) == side)
            AddRow(*m_available, node, x, y);
    }
}

void CDeceptionDialog::AddDeployedUnits(int x, int y)
{
    const int side = m_game->m_turnRecord.m_side;
    // Being in m_deceptionUnits is enough to be listed here; only the side is tested.
    for (CStackNode* node = m_game->m_deceptionUnits.At(x, y).GetHead(); node; node = node->next)
        if (GetNationalitySide(node->value.GetNationality()) == side)
            AddRow(*m_deployed, node, x, y);
}

// Joins the optional "X " mark, the unit's name, its parent's name and the hex into one text. The
// hex is also stored as a QPoint, so OnSelect need not parse the text.
void CDeceptionDialog::AddRow(QListWidget& list, CStackNode* node, int x, int y)
{
    const CPlacedUnit& unit = node->value;
    QString text = QString::fromLatin1(m_game->GetPlacedUnitName(unit).GetText());
    if (unit.m_movementUsed > 0)
        text = QStringLiteral("X ") + text; // it cannot deploy this turn
    if (unit.m_unit && unit.m_unit->m_parent)
        text += QStringLiteral(", ") + QString::fromLatin1(unit.m_unit->m_parent->GetName().GetText());
    text += QString::fromLatin1(CHexMap::FormatHexLocation(x, y).GetText());
    InsertSortedRow(list, text, node)->setData(Qt::UserRole + 1, QPoint(x, y));
}

void CDeceptionDialog::OnSelect(QListWidget& list, bool redeployment)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    CStackNode* node = selected.isEmpty() ? nullptr : GetRowData<CStackNode>(selected.first());
    // The signal also comes when a selection is cleared. The last choice then stays, and so does
    // the state of the button.
    if (!node)
        return;
    const QPoint hex = selected.first()->data(Qt::UserRole + 1).toPoint();
    // Both lists write the same fields, so the latest selection in either one wins.
    m_chosenUnit = node;
    m_chosenX = hex.x();
    m_chosenY = hex.y();
    m_redeployment = redeployment;
    m_deploy->setEnabled(
        m_game->CanDeployDeceptionUnit(node, m_chosenX, m_chosenY, m_targetX, m_targetY, redeployment));
}
