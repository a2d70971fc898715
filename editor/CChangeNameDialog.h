#pragma once

#include "CStr.h"

#include <QDialog>

#include <filesystem>

class QComboBox;
class QLineEdit;

// "Change Name Dialog": a nation, one of its component names (in the
// sorted order of its "Units.dat") and the name it is to get.
class CChangeNameDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int IDC_OLD_NAME = 1003;
    static constexpr int IDC_NEW_NAME = 1004;
    static constexpr int IDC_NATION = 1005;

    // The nations are those with a folder under the base folder.
    CChangeNameDialog(QWidget* parent, const std::filesystem::path& base);

    // -1 until a nation is chosen.
    int GetNationality() const { return m_nationality; }
    // 1-based place of the old name in the sorted list; 0 for none.
    int GetOldNamePosition() const { return m_oldNamePosition; }
    // Without blanks or tabs at either end.
    const CStr& GetNewName() const { return m_newName; }

    void done(int result) override;

private:
    void OnNationChosen();

    std::filesystem::path m_base;
    QComboBox* m_nation;
    QComboBox* m_oldName;
    QLineEdit* m_newNameEdit;
    int m_nationality = -1;
    int m_oldNamePosition = 0;
    CStr m_newName;
};
