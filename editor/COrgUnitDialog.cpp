/*
 * Shows and edits one organisation or unit through m_values, which is the working copy between the
 * caller and the controls. ShowValues writes its unit part to the controls and ReadValues brings
 * everything back; whoever needs current values, such as Save, the choice of a component or the
 * end of the dialog, calls ReadValues first. The nation chosen decides which component definitions
 * are loaded, and these fill the component list and are what Save writes. Tables of control ids
 * and member pointers drive the layout, showing, reading and enabling of the number fields alike.
 */
#include "COrgUnitDialog.h"

#include "CObUnit.h"
#include "ComponentFileSave.h"
#include "DialogControls.h"
#include "EditorHelp.h"
#include "EditorNames.h"
#include "MessageBox.h"
#include "Vocabulary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstring>
#include <sstream>

namespace {

const char* const CAPTION = "Org/Unit Dialog";
constexpr int QUALITY_CHOICES = 6; // "A" to "F": qualities 6 down to 1
constexpr int NUMBER_WIDTH = 72;     // room for "100/100"

// Ties a control to the member it edits. A further number needs only a row in the table, and the
// loops for layout, showing, reading and enabling pick it up.
struct CNumberField {
    int id;
    const char* label;
    int CComponentDef::*value;
};
// The order matters to CreateControls: entry 0 goes in the left column, entries 1 to 3 are the
// attacks paired with RANGE_FIELDS, and those from 4 on follow below.
const CNumberField NUMBER_FIELDS[] = {
    {COrgUnitDialog::IDC_STRENGTH, "Strength", &CComponentDef::m_strength},
    {COrgUnitDialog::IDC_HARD_ATTACK, "Hard Attack", &CComponentDef::m_hardAttack},
    {COrgUnitDialog::IDC_SOFT_ATTACK, "Soft Attack", &CComponentDef::m_softAttack},
    {COrgUnitDialog::IDC_AA_ATTACK, "AA Attack", &CComponentDef::m_aaAttack},
    {COrgUnitDialog::IDC_DEFENSE, "Defense", &CComponentDef::m_defense},
    {COrgUnitDialog::IDC_ASSAULT, "Assault", &CComponentDef::m_assault},
    {COrgUnitDialog::IDC_SPEED, "Speed", &CComponentDef::m_speed},
};

// One edit box holds both range and minimum range, so a row carries two members for a single
// control id.
struct CRangeField {
    int id;
    const char* label;
    int CComponentDef::*range;
    int CComponentDef::*minRange;
};
// Must keep the order of the attacks in NUMBER_FIELDS, since the two tables are paired by
// position.
const CRangeField RANGE_FIELDS[] = {
    {COrgUnitDialog::IDC_HARD_RANGE, "Hard Range", &CComponentDef::m_hardRange, &CComponentDef::m_hardMinRange},
    {COrgUnitDialog::IDC_SOFT_RANGE, "Soft Range", &CComponentDef::m_softRange, &CComponentDef::m_softMinRange},
    {COrgUnitDialog::IDC_AA_RANGE, "AA Range", &CComponentDef::m_aaRange, &CComponentDef::m_aaMinRange},
};

// The position is the ability's bit: Paradrop at 3 is mask 8 and control id 123. Reordering the
// labels would change the meaning of stored values.
const char* const ABILITY_LABELS[COrgUnitDialog::ABILITY_COUNT] = {
    "Indirect Fire", "Mine Clearing", "Amphibious", "Paradrop", "Bridge Eng", "Single Use",
    "Jet Aircraft", "Chemical", "Night Flying", "Deception Unit", "Thermal Imaging",
};

// The list's selection index; the value kept when nothing is selected.
void ReadIndex(const QComboBox& list, int& value)
{
    // The index can serve as the value because CreateControls fills these lists from 0 upwards
    // without gaps.
    if (list.currentIndex() >= 0)
        value = list.currentIndex();
}

} // namespace

// Nothing is chosen yet for nationality and echelon, both -1, which CheckValues refuses. Type and
// movement class start at 0, the first entry of their lists.
COrgUnitValues::COrgUnitValues()
{
    unit.m_type = 0;
    unit.m_movementClass = 0;
}

COrgUnitValues::COrgUnitValues(const CObUnit& from)
    : nationality(from.m_nationality), echelon(from.m_echelon), isUnit(true), name(from.m_name),
      quality(from.m_quality)
{
    // Strength and name are set on their own after TakeValuesFrom. Two names are in play: the
    // unit's own goes to name, its component to unit.m_name.
    unit.TakeValuesFrom(from);
    unit.m_strength = from.m_strength;
    unit.m_name = from.m_component;
}

void COrgUnitValues::GiveTo(CObUnit& to) const
{
    // The casts expect a chosen nationality and echelon, not -1; CheckValues makes sure of that
    // before it calls this.
    to.m_nationality = static_cast<ENationality>(nationality);
    to.m_echelon = static_cast<EEchelon>(echelon);
    to.m_name = name;
    to.m_quality = quality;
    unit.GiveValuesTo(to);
    to.m_strength = unit.m_strength;
    to.m_component = unit.m_name;
}

// The controls are only created here. The nation and category lists stay empty and no values are
// shown, which is left to the derived dialogs.
COrgUnitDialog::COrgUnitDialog(QWidget* parent, const std::filesystem::path& base, const COrgUnitValues& values)
    : QDialog(parent), m_values(values), m_base(base)
{
    setWindowTitle(QString::fromLatin1(CAPTION));
    CreateControls();
}

QLineEdit* COrgUnitDialog::AddEdit(int id)
{
    // The edit is found again by its id through FindControl, so no pointer to it has to be kept.
    auto* edit = new QLineEdit(this);
    SetControlId(*edit, id);
    edit->setMinimumWidth(NUMBER_WIDTH);
    return edit;
}

void COrgUnitDialog::CreateControls()
{
    auto* grid = new QGridLayout(this);
    const auto addRow = [this, grid](int row, int column, const char* label, QWidget* control) {
        grid->addWidget(new QLabel(QString::fromLatin1(label), this), row, column);
        grid->addWidget(control, row, column + 1);
    };
    const auto addList = [this](int id) {
        auto* list = new QComboBox(this);
        SetControlId(*list, id);
        return list;
    };

    m_nation = addList(IDC_NATION);
    m_category = addList(IDC_CATEGORY);
    m_name = AddEdit(IDC_NAME);
    m_name->setMinimumWidth(220);
    m_isUnit = new QCheckBox(QStringLiteral("Is Unit"), this);
    SetControlId(*m_isUnit, IDC_IS_UNIT);
    m_component = addList(IDC_COMPONENT);
    // Editable, so that a component without a definition can be typed in. NoInsert keeps Enter
    // from adding the typed text as an item that stands for no definition.
    m_component->setEditable(true);
    m_component->setInsertPolicy(QComboBox::NoInsert);
    m_quality = addList(IDC_QUALITY);
    // Index 0 is quality 6 and index 5 quality 1. ShowValues and ReadValues convert with the same
    // 6 minus index.
    for (int index = 0; index < QUALITY_CHOICES; ++index)
        m_quality->addItem(QString::fromLatin1(GetQualityLetter(6 - index)));
    m_unitClass = addList(IDC_UNIT_CLASS);
    for (int movementClass = 0; movementClass < MOVEMENT_CLASS_COUNT; ++movementClass)
        m_unitClass->addItem(QString::fromLatin1(GetMovementClassName(movementClass)));
    m_unitType = addList(IDC_UNIT_TYPE);
    for (int type = 0; type < UNIT_TYPE_COUNT; ++type)
        m_unitType->addItem(QString::fromLatin1(GetUnitTypeFullName(type)));

    addRow(0, 0, "Nation", m_nation);
    addRow(1, 0, "Category", m_category);
    addRow(2, 0, "Name", m_name);
    grid->addWidget(m_isUnit, 3, 1);
    addRow(4, 0, "Component", m_component);
    addRow(5, 0, "Unit Type", m_unitType);
    addRow(6, 0, "Unit Class", m_unitClass);
    addRow(7, 0, "Quality", m_quality);
    addRow(8, 0, NUMBER_FIELDS[0].label, AddEdit(NUMBER_FIELDS[0].id));
    // The attacks each beside their range, then defense, assault and speed.
    int row = 0;
    // Fills rows 0 to 5: Hard Attack in 0, Hard Range in 1, and so on to AA Range in 5. The loop
    // after it goes on with Defense in row 6, Assault in 7 and Speed in 8.
    for (int field = 0; field < 3; ++field) {
        addRow(row++, 2, NUMBER_FIELDS[1 + field].label, AddEdit(NUMBER_FIELDS[1 + field].id));
        addRow(row++, 2, RANGE_FIELDS[field].label, AddEdit(RANGE_FIELDS[field].id));
    }
    for (int field = 4; field < int(std::size(NUMBER_FIELDS)); ++field)
        addRow(row++, 2, NUMBER_FIELDS[field].label, AddEdit(NUMBER_FIELDS[field].id));

    auto* abilities = new QVBoxLayout;
    for (int bit = 0; bit < ABILITY_COUNT; ++bit) {
        m_abilities[bit] = new QCheckBox(QString::fromLatin1(ABILITY_LABELS[bit]), this);
        SetControlId(*m_abilities[bit], IDC_FIRST_ABILITY + bit);
        abilities->addWidget(m_abilities[bit]);
    }
    abilities->addStretch();
    // Spans rows 0 to 9 in column 4; the buttons take row 10 below, across all five columns.
    grid->addLayout(abilities, 0, 4, 10, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // A button with the action role does not emit accepted, so saving a definition leaves the
    // dialog open.
    m_save = buttons->addButton(QStringLiteral("Save"), QDialogButtonBox::ActionRole);
    SetControlId(*m_save, IDC_SAVE);
    QPushButton* help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    SetControlId(*help, IDC_HELP);
    connect(help, &QPushButton::clicked, this, [this] { ShowDialogHelp(*this); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_save, &QPushButton::clicked, this, [this] { OnSave(); });
    grid->addWidget(buttons, 10, 0, 1, 5);

    // activated comes only from the user's choice, so refilling a list in code does not set off
    // these handlers. toggled also follows setChecked, but only when the state really changes; if
    // the box already has the wanted state, EnableUnitControls has to be called directly.
    connect(m_nation, &QComboBox::activated, this, [this] { OnNationChanged(); });
    connect(m_component, &QComboBox::activated, this, [this](int index) { OnComponentChosen(index); });
    connect(m_isUnit, &QCheckBox::toggled, this, [this](bool on) { EnableUnitControls(on); });
}

void COrgUnitDialog::OnNationChanged()
{
    m_definitions.Clear();
    // Without a nation the empty list counts as whole, so no earlier file's outcome lingers.
    m_definitionsWhole = true;
    const int nationality = GetChoice(*m_nation);
    if (nationality >= 0)
        m_definitionsWhole = LoadComponents(m_definitions, m_base, nationality);
    FillComponentList();
}

void COrgUnitDialog::FillComponentList()
{
    // Taken before clear(), which empties the edit text as well.
    const QString component = m_component->currentText();
    m_component->clear();
    int place = 0;
    // Each item carries its definition's place in the list, counted from 1, for OnComponentChosen
    // to look up.
    for (const CComponentDef& definition : m_definitions)
        m_component->addItem(FromText(definition.m_name), ++place);
    // Qt makes the first item added to an empty list the current one. Deselecting comes before the
    // text is restored, because it clears the edit text.
    m_component->setCurrentIndex(-1);
    m_component->setEditText(component);
}

void COrgUnitDialog::OnComponentChosen(int index)
{
    if (index < 0 || index >= m_component->count())
        return;
    const int count = static_cast<int>(m_definitions.GetCount());
    // An item without data reads as 0 and is taken as the last definition. The range check after
    // it also covers an empty list.
    int place = m_component->itemData(index).toInt();
    if (place == 0)
        place = count;
    if (place < 1 || place > count)
        return;
    // ShowValues sets the quality from m_values, so a quality just picked must be read in first or
    // it would jump back. The definition then replaces the unit's numbers, ranges, type, class and
    // abilities.
    ReadValues();
    auto* entry = m_definitions.GetHead();
    for (int at = 1; at < place; ++at)
        entry = entry->next;
    m_values.unit = entry->value;
    ShowValues();
}

void COrgUnitDialog::OnSave()
{
    ReadValues();
    const int nationality = GetChoice(*m_nation);
    // A definition needs a component name and a nation whose file it goes to; without either,
    // nothing happens.
    if (m_values.unit.m_name.IsEmpty() || nationality < 0)
        return;
    // An existing definition of that name is overwritten as a whole; otherwise a new one is
    // appended.
    FindOrAppendComponent(m_definitions, m_values.unit.m_name) = m_values.unit;
    SaveComponentFile(this, CAPTION, m_definitions, m_definitionsWhole, m_base, nationality);
    FillComponentList(); // a new definition joins the list
}

void COrgUnitDialog::ShowValues()
{
    const CComponentDef& unit = m_values.unit;
    m_component->setEditText(FromText(unit.m_name));
    for (const CNumberField& field : NUMBER_FIELDS)
        FindControl<QLineEdit>(*this, field.id)->setText(FormatNumber(unit.*field.value));
    for (const CRangeField& field : RANGE_FIELDS)
        FindControl<QLineEdit>(*this, field.id)->setText(FormatRange(unit.*field.range, unit.*field.minRange));
    // Quality 4 gives index 2, the letter C. A quality outside 1 to 6 selects nothing, and
    // ReadValues then keeps the stored value instead of replacing it.
    const int quality = 6 - m_values.quality;
    m_quality->setCurrentIndex(quality >= 0 && quality < QUALITY_CHOICES ? quality : -1);
    m_unitClass->setCurrentIndex(unit.m_movementClass < MOVEMENT_CLASS_COUNT ? unit.m_movementClass : -1);
    m_unitType->setCurrentIndex(unit.m_type < UNIT_TYPE_COUNT ? unit.m_type : -1);
    // Tests one bit per box: abilities 5 has bits 0 and 2 set and checks Indirect Fire and
    // Amphibious.
    for (int bit = 0; bit < ABILITY_COUNT; ++bit)
        m_abilities[bit]->setChecked((unit.m_abilities >> bit) & 1u);
}

void COrgUnitDialog::EnableUnitControls(bool enabled)
{
    for (const CNumberField& field : NUMBER_FIELDS)
        FindControl<QWidget>(*this, field.id)->setEnabled(enabled);
    for (const CRangeField& field : RANGE_FIELDS)
        FindControl<QWidget>(*this, field.id)->setEnabled(enabled);
    // Nation, category and name are not among these, as an organisation has them too. Disabled
    // controls keep their content, and ReadValues still reads them.
    for (QWidget* control : {static_cast<QWidget*>(m_quality), static_cast<QWidget*>(m_unitClass),
                             static_cast<QWidget*>(m_unitType), static_cast<QWidget*>(m_component),
                             static_cast<QWidget*>(m_save)})
        control->setEnabled(enabled);
    // Qt shows a disabled widget's tip: the tips go with the boxes.
    for (int bit = 0; bit < ABILITY_COUNT; ++bit) {
        m_abilities[bit]->setEnabled(enabled);
        m_abilities[bit]->setToolTip(enabled ? QString::fromLatin1(GetAbilityDescription(bit)) : QString());
    }
}

void COrgUnitDialog::ReadValues()
{
    const int nationality = GetChoice(*m_nation);
    // No selection leaves the stored value alone, here and for the category, quality, class and
    // type.
    if (nationality >= 0)
        m_values.nationality = nationality;
    const int echelon = GetChoice(*m_category);
    if (echelon >= 0)
        m_values.echelon = echelon;
    m_values.isUnit = m_isUnit->isChecked();
    m_values.name = ReadName(m_name->text());
    if (m_quality->currentIndex() >= 0)
        m_values.quality = 6 - m_quality->currentIndex();
    CComponentDef& unit = m_values.unit;
    unit.m_name = ReadName(m_component->currentText());
    for (const CNumberField& field : NUMBER_FIELDS)
        unit.*field.value = ReadNumber(FindControl<QLineEdit>(*this, field.id)->text());
    for (const CRangeField& field : RANGE_FIELDS)
        ReadRange(FindControl<QLineEdit>(*this, field.id)->text(), unit.*field.range, unit.*field.minRange);
    ReadIndex(*m_unitClass, unit.m_movementClass);
    ReadIndex(*m_unitType, unit.m_type);
    // Built up from zero, so clearing a box clears its bit. Bits above 10 have no box and are
    // dropped.
    unit.m_abilities = 0;
    for (int bit = 0; bit < ABILITY_COUNT; ++bit)
        if (m_abilities[bit]->isChecked())
            unit.m_abilities |= 1u << bit;
}

// Judges m_values, not the controls, so ReadValues must have run before. The first refusal found
// is returned.
std::string COrgUnitDialog::CheckValues() const
{
    if (m_values.nationality < 0 || m_values.echelon < 0)
        return "Choose a nation and a category";
    const auto nationality = static_cast<ENationality>(m_values.nationality);
    const auto echelon = static_cast<EEchelon>(m_values.echelon);
    // The unit values are not checked for an organisation, whatever the disabled controls hold.
    if (!m_values.isUnit)
        return CheckOrganizationName(m_values.name);
    if (std::strchr(m_values.name.GetText(), ','))
        return "A unit's name cannot hold a comma";
    // A temporary unit without a parent lets CObUnit's own checks do the judging. Nothing of it
    // reaches the order of battle.
    CObUnit unit(nationality, echelon, nullptr);
    unit.m_id = 0;
    m_values.GiveTo(unit);
    if (!unit.HasValuesInRange()) {
        std::ostringstream text;
        // The limits come from the constants of CObUnit, so the message follows when they change.
        text << "A value is out of range: strength 0 to " << CObUnit::MAX_STRENGTH << ", attacks, defense and "
             << "assault 0 to " << CObUnit::MAX_FACTOR << ", ranges 0 to " << CObUnit::MAX_RANGE << ", speed 0 to "
             << CObUnit::MAX_SPEED;
        return text.str();
    }
    return unit.IsWritable() ? "" : "The name and component are too long for a line of the file";
}

// Accepting, cancelling and closing all end here, so m_values is current in each case.
void COrgUnitDialog::done(int result)
{
    ReadValues();
    // Only OK is checked; Cancel ends the dialog whatever the values. A refusal returns before
    // QDialog::done, which keeps the dialog open with the user's entries.
    if (result == Accepted) {
        const std::string refusal = CheckValues();
        if (!refusal.empty()) {
            ShowMessageBox(this, refusal, CAPTION, MESSAGE_OK, ICON_WARNING);
            return;
        }
    }
    QDialog::done(result);
}
