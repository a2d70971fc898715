#pragma once

#include "CStr.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

// "Player Dialog": the player's name, and whether a caller plays the host's
// side.
class CPlayerDialog : public QDialog {
    Q_OBJECT

public:
    enum : int { ID_NAME = 101, ID_SAME_SIDE = 102 };
    static constexpr int MAX_NAME_LENGTH = 79;

    // With the side fixed (the host's form) the box is checked and cannot
    // be changed.
    CPlayerDialog(QWidget* parent, const char* name, bool sideFixed);

    // Read back as the dialog closes, however it closes: the name at most
    // 79 characters, each outside Latin-1 as "?".
    const CStr& GetPlayerName() const { return m_name; }
    bool IsSameSide() const { return m_sameSide; }

    void done(int result) override;

private:
    QLineEdit* m_nameEdit;
    QCheckBox* m_sameSideBox;
    CStr m_name;
    bool m_sameSide;
};
