#pragma once

#include "CStr.h"

#include <QDialog>

#include <filesystem>

class CObOrganization;
class QComboBox;
class QLineEdit;

// What the Edit Organization dialog hands back.
struct COrgValues {
    int nationality;
    int echelon;
    CStr name;
};

// "Edit Organization Dialog": an organisation's nation (of its side),
// echelon (between its bound and its children's) and name. The values are
// read when the dialog ends, whatever ended it; a list with nothing
// selected keeps the organisation's value. OK is refused, with a message,
// for a name too long for the file.
class CEditOrgDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int IDC_NATION = 101;
    static constexpr int IDC_CATEGORY = 102;
    static constexpr int IDC_NAME = 103;
    static constexpr int IDC_HELP = 9;

    CEditOrgDialog(QWidget* parent, const std::filesystem::path& base, const CObOrganization& organization);

    const COrgValues& GetValues() const { return m_values; }

    void done(int result) override;

private:
    QComboBox* m_nation;
    QComboBox* m_category;
    QLineEdit* m_name;
    COrgValues m_values;
};
