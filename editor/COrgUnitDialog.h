#pragma once

#include "CComponentDef.h"
#include "CStr.h"

#include <QDialog>

#include <filesystem>
#include <string>

class CObUnit;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// What the Org/Unit dialog hands back: a node's nationality, echelon and
// name, whether it is a unit, and a unit's quality with its other values
// as a component definition (named by the component).
struct COrgUnitValues {
    COrgUnitValues();
    // Every value of the unit, or to it (the id and the parent stay).
    explicit COrgUnitValues(const CObUnit& unit);
    void GiveTo(CObUnit& unit) const;

    int nationality = -1;
    int echelon = -1;
    bool isUnit = false;
    CStr name;
    int quality = 4;
    CComponentDef unit; // type, class, strength, values, bits; m_name the component
};

// "Org/Unit Dialog": an organisation or a unit with all its values, the
// nation's component definitions to take values from, and Save to store
// the values as a definition. Add and Edit Unit fill it each their way.
//
// The values are read from the controls when the dialog ends, whatever
// ended it; a list with nothing selected keeps the value it had. OK is
// refused, with a message, without a nation and a category, or for a node
// the order-of-battle file could not hold.
class COrgUnitDialog : public QDialog {
    Q_OBJECT

public:
    enum : int {
        IDC_SAVE = 101,
        IDC_NATION = 102,
        IDC_CATEGORY = 103,
        IDC_NAME = 104,
        IDC_IS_UNIT = 105,
        IDC_STRENGTH = 106,
        IDC_QUALITY = 107,
        IDC_HARD_ATTACK = 108,
        IDC_HARD_RANGE = 109,
        IDC_SOFT_ATTACK = 110,
        IDC_SOFT_RANGE = 111,
        IDC_AA_ATTACK = 112,
        IDC_AA_RANGE = 113,
        IDC_UNIT_CLASS = 114,
        IDC_DEFENSE = 115,
        IDC_ASSAULT = 116,
        IDC_COMPONENT = 117,
        IDC_SPEED = 118,
        IDC_UNIT_TYPE = 119,
        IDC_FIRST_ABILITY = 120, // to 130, ability bits 0 to 10
        IDC_HELP = 9,
    };
    static constexpr int ABILITY_COUNT = 11;

    const COrgUnitValues& GetValues() const { return m_values; }
    // The nation's definitions in file order.
    const CComponentDefList& GetDefinitions() const { return m_definitions; }

    void done(int result) override;

protected:
    COrgUnitDialog(QWidget* parent, const std::filesystem::path& base, const COrgUnitValues& values);

    // Nation change: the component text stays, the definitions and the
    // Component list are those of the chosen nation's file.
    void OnNationChanged();
    // Values to the controls, and the unit controls enabled by the flag.
    void ShowValues();
    void EnableUnitControls(bool enabled);

    QComboBox* m_nation;
    QComboBox* m_category;
    QCheckBox* m_isUnit;
    COrgUnitValues m_values;

private:
    void CreateControls();
    QLineEdit* AddEdit(int id);
    void ReadValues();
    // Why OK cannot take the values; empty when it can.
    std::string CheckValues() const;
    // The definitions' names, the component text kept.
    void FillComponentList();
    void OnComponentChosen(int index);
    void OnSave();

    std::filesystem::path m_base;
    CComponentDefList m_definitions;
    bool m_definitionsWhole = true;
    QLineEdit* m_name;
    QComboBox* m_component;
    QComboBox* m_quality;
    QComboBox* m_unitClass;
    QComboBox* m_unitType;
    QCheckBox* m_abilities[ABILITY_COUNT];
    QPushButton* m_save;
};
