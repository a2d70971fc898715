/*
 * Turns a mask of rule bits into a grid of check boxes and back again. ShowRules copies the mask
 * to the boxes and done copies the boxes to the mask; in between, the boxes alone hold the user's
 * clicks, so GetRules lags behind them until the dialog ends. When the dialog is view only the
 * boxes are locked, and a click on one of them or on Default brings up a message instead of a
 * change.
 */
#include "CRuleDialog.h"

#include "DialogHelp.h"
#include "MessageBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The boxes the dialog has, in the order they are shown: bits 5, 8 to 11
// and 20 have none.
struct CRuleBoxText {
    int id;
    const char* text;
};
// The constructor indexes m_boxes with id - 101 and no range check, so an id must lie between 101
// and 122; 113, for example, lands at index 12.
constexpr CRuleBoxText RULE_BOXES[] = {
    {101, "Manual Defensive Fire"},
    {102, "Automatic Defensive Fire"},
    {103, "Indirect Fire And Air Strikes By The Map"},
    {104, "Optional Fire Results"},
    {105, "Optional Assault Results"},
    {107, "Counterbattery Fire"},
    {108, "Higher Fatigue Recovery"},
    {113, "Artillery Set Up"},
    {114, "Night Fatigue"},
    {115, "Recon Spotting"},
    {116, "No Low Fuel Effects"},
    {117, "Virtual Supply Trucks"},
    {118, "Explicit Supply"},
    {119, "Optional Surrender"},
    {120, "Programmed Weather"},
    {122, "Nuclear Scenario Termination"},
};
// The ninth entry, "Night Fatigue", has index 8 and so starts the second column: row 8 % 8 = 0,
// column 8 / 8 = 1.
constexpr int BOXES_PER_COLUMN = 8;
}

void CRuleDialog::CRuleBox::nextCheckState()
{
    // Qt calls this for a click but not for setChecked, so ShowRules can still set a locked box.
    // The clicked signal comes even when the state stays, which lets OnRuleClicked show the
    // refusal.
    if (!m_locked)
        QCheckBox::nextCheckState();
}

CRuleDialog::CRuleDialog(QWidget* parent, unsigned int rules, bool viewOnly)
    : QDialog(parent), m_rules(rules), m_viewOnly(viewOnly)
{
    setWindowTitle(QStringLiteral("Optional Rules Dialog"));
    setWindowModality(Qt::WindowModal);

    auto* boxes = new QGridLayout;
    int shown = 0;
    for (const CRuleBoxText& rule : RULE_BOXES) {
        auto* box = new CRuleBox(QString::fromLatin1(rule.text));
        m_boxes[rule.id - IDC_FIRST_RULE] = box;
        boxes->addWidget(box, shown % BOXES_PER_COLUMN, shown / BOXES_PER_COLUMN);
        ++shown;
        connect(box, &QCheckBox::clicked, this, [this, id = rule.id] { OnRuleClicked(id); });
    }
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    auto* standard = new QPushButton(QStringLiteral("Default"));
    auto* help = new QPushButton(QStringLiteral("Help"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(standard, &QPushButton::clicked, this, [this] { OnDefault(); });
    connect(help, &QPushButton::clicked, this, [this] { OnHelp(); });
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(standard);
    buttons->addWidget(help);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(boxes);
    layout->addSpacing(12);
    layout->addLayout(buttons);

    // The boxes must exist by now, since ShowRules passes over null entries.
    ShowRules();
}

CRuleDialog::~CRuleDialog() = default;

QCheckBox* CRuleDialog::GetRuleBox(int id) const
{
    return id >= IDC_FIRST_RULE && id <= IDC_LAST_RULE ? m_boxes[id - IDC_FIRST_RULE] : nullptr;
}

void CRuleDialog::ShowRules()
{
    for (int bit = 0; bit < RULE_BOX_COUNT; ++bit)
        if (CRuleBox* box = m_boxes[bit]) {
            box->setChecked((m_rules >> bit) & 1u);
            box->m_locked = m_viewOnly;
        }
}

void CRuleDialog::RefuseChange()
{
    ShowMessageBox(this, "Optional rules can only be changed at the beginning of a scenario", "Optional Rule Dialog");
}

void CRuleDialog::OnRuleClicked(int)
{
    // An editable box has already toggled itself.
    if (m_viewOnly)
        RefuseChange();
}

void CRuleDialog::OnDefault()
{
    if (m_viewOnly) {
        RefuseChange();
        return;
    }
    m_rules = 0;
    ShowRules();
}

void CRuleDialog::OnHelp()
{
    OnDialogHelp(*this);
}

void CRuleDialog::done(int result)
{
    // Accepting and rejecting both end here, so closing with Escape also takes over the boxes. The
    // mask is rebuilt before the base call, whose signals may lead a listener to GetRules. Boxes
    // 101 and 104 checked give 1 | 8 = 9.
    m_rules = 0;
    for (int bit = 0; bit < RULE_BOX_COUNT; ++bit)
        if (m_boxes[bit] && m_boxes[bit]->isChecked())
            m_rules |= 1u << bit;
    QDialog::done(result);
}
