#pragma once

#include "CMemberCallback.h"
#include "CStr.h"

#include <QDialog>
#include <QImage>

#include <memory>

class CGame;
class QLabel;
class QListWidget;

// The command report dialog: the report at the start of a phase or turn as
// a list of lines (102) beside a picture (101) of the side and phase with
// the turn and the last turn. Selecting a line that names a hex keeps that
// hex and calls the line callback. The object lasts the whole run; it
// opens where the user last left it.
class CPhaseDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int ID_PICTURE = 101;
    static constexpr int ID_LIST = 102;
    // A longer line is cut to this length.
    static constexpr int LINE_LIMIT = 1024;

    CPhaseDialog(QWidget* parent, const CGame& game);
    ~CPhaseDialog() override;

    void SetLineCallback(std::unique_ptr<CMemberCallback> callback) { m_lineCallback = std::move(callback); }
    void SetCaption(const char* caption) { m_caption = caption; }
    void SetReport(const char* report) { m_report = report; }
    const CStr& GetReport() const { return m_report; }
    int GetSelectedX() const { return m_selectedX; }
    int GetSelectedY() const { return m_selectedY; }
    QListWidget* GetList() const { return m_list; }
    // The picture control as drawn: the side and phase cell with the two numbers.
    QImage RenderPicture() const;

    // A line of list 102 was selected.
    void OnSelectLine();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    class CPicture;

    void FillList();
    void PlaceWindow();

    const CGame& m_game;
    QImage m_sheet; // "phasebox.bmp"
    CStr m_caption;
    CStr m_report;
    int m_selectedX = -1;
    int m_selectedY = -1;
    QListWidget* m_list;
    CPicture* m_picture;
    std::unique_ptr<CMemberCallback> m_lineCallback;
    QPoint m_position{-1, -1}; // the top-left corner where it was last
};
