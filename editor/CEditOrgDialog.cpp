/*
 * Edits an organisation's nation, echelon and name on copies, leaving the organisation itself as
 * it was. The constructor fills the lists and selects the present values. Both accept and reject
 * end in done, which reads the controls back into m_values and may keep the dialog open.
 */
#include "CEditOrgDialog.h"

#include "CObOrganization.h"
#include "DialogControls.h"
#include "EchelonChoices.h"
#include "EditorHelp.h"
#include "MessageBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

const char* const CAPTION = "Edit Organization Dialog";

} // namespace

CEditOrgDialog::CEditOrgDialog(QWidget* parent, const std::filesystem::path& base,
                               const CObOrganization& organization)
    : QDialog(parent), m_nation(new QComboBox(this)), m_category(new QComboBox(this)),
      m_name(new QLineEdit(FromText(organization.m_name), this)),
      m_values{organization.m_nationality, organization.m_echelon, organization.m_name}
{
    setWindowTitle(QString::fromLatin1(CAPTION));
    SetControlId(*m_nation, IDC_NATION);
    SetControlId(*m_category, IDC_CATEGORY);
    SetControlId(*m_name, IDC_NAME);
    m_name->setMinimumWidth(240);
    FillNationList(*m_nation, base, GetNationalitySide(organization.m_nationality));
    SelectChoice(*m_nation, organization.m_nationality);
    FillCategoryList(*m_category, GetOrganizationEchelons(organization));
    SelectChoice(*m_category, organization.m_echelon);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QPushButton* help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    SetControlId(*help, IDC_HELP);
    connect(help, &QPushButton::clicked, this, [this] { ShowDialogHelp(*this); });
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Nation"), m_nation);
    form->addRow(QStringLiteral("Category"), m_category);
    form->addRow(QStringLiteral("Name"), m_name);
    form->addRow(buttons);
}

void CEditOrgDialog::done(int result)
{
    // A negative choice means nothing is selected, so the value copied in the constructor stays.
    if (GetChoice(*m_nation) >= 0)
        m_values.nationality = GetChoice(*m_nation);
    if (GetChoice(*m_category) >= 0)
        m_values.echelon = GetChoice(*m_category);
    m_values.name = ReadName(m_name->text());
    // Only OK checks the name; Cancel has to get through with any text in the field.
    if (result == Accepted) {
        const std::string refusal = CheckOrganizationName(m_values.name);
        if (!refusal.empty()) {
            ShowMessageBox(this, refusal, CAPTION, MESSAGE_OK, ICON_WARNING);
            // Leaving without QDialog::done keeps the dialog open for another try. m_values
            // already holds the refused name, and the next call overwrites it.
            return;
        }
    }
    QDialog::done(result);
}
