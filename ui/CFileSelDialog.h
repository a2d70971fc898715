#pragma once

#include "CStr.h"

#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// What a scenario or battle file shows of itself in the file selection.
struct CFileHeader {
    CStr title;
    CStr turns;
    CStr designer;
    CStr description;
};

// Reads the header of the file as the file selection shows it: a scenario
// (isNew) or a battle file of the play mode. Battle files of play by e-mail
// and hot-seat carry a cipher line first; an enciphered one shows no turns
// and "*** Encrypted ***" as its title; a host's files show nothing. Only a
// scenario has a designer and a description: the lines after the first "0"
// line past its first fifteen, the description joined by single blanks.
// A file that does not open gives an empty header.
CFileHeader ReadFileHeader(const char* path, bool isNew, int mode);
// The file pattern the selection lists: "*.scn" for a new battle, else the
// battle files of the mode.
const char* GetFileSelectionPattern(bool isNew, int mode);

// "FileSelDialog": chooses what to start, a new scenario or a saved battle,
// and the play mode. The caller reads the choice after a modal run.
class CFileSelDialog : public QDialog {
    Q_OBJECT

public:
    enum : int {
        ID_NEW = 101,
        ID_OLD_BY_NAME = 102,
        ID_OLD_BY_DATE = 103,
        ID_NORMAL = 104, // the mode buttons 104-108
        ID_HOST = 105,
        ID_CALLER = 106,
        ID_PBEM = 107,
        ID_HOT_SEAT = 108,
        ID_FILES = 109,
        ID_TITLE = 110,
        ID_DESIGNER = 111,
        ID_DESCRIPTION = 112,
        ID_DELETE = 1026,
        ID_TURNS = 1027,
        ID_HELP = 9,
    };

    explicit CFileSelDialog(QWidget* parent);

    // True when closed with OK.
    bool DoModal();

    bool IsNew() const { return m_new; }
    int GetMode() const { return m_mode; }
    // The selected entry, "" when none is.
    const CStr& GetFileName() const { return m_fileName; }

    void FillFileList();
    void OnStatusClicked();
    void OnModeClicked();
    void OnSelectFile();
    void OnDelete();

private:
    void AddFile(const QString& name, qint64 writeTime);
    void InsertByName(const QString& name);
    void InsertByDate(const QString& name, qint64 writeTime);

    bool m_new = true;
    int m_mode = 0;
    CStr m_fileName;
    QButtonGroup* m_status;
    QButtonGroup* m_modes;
    QListWidget* m_files;
    QLineEdit* m_title;
    QLineEdit* m_turns;
    QLineEdit* m_designer;
    QPlainTextEdit* m_description;
    QPushButton* m_delete;
};
