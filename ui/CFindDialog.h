#pragma once

#include <QDialog>

class CGame;
class CObNode;
class QLineEdit;
class QListWidget;

// "Find Unit Dialog": the order of battle's nodes whose names contain a
// text. The found node is the first one whose name contains the edit box's
// text as the dialog closes.
class CFindDialog : public QDialog {
    Q_OBJECT

public:
    enum : int { ID_RESULTS = 1201, ID_TEXT = 1202, ID_SEARCH = 1203 };
    static constexpr int MAX_TEXT = 80;

    CFindDialog(QWidget* parent, const CGame& game);

    // Null when nothing matched or the text was empty.
    const CObNode* GetFoundNode() const { return m_found; }
    void OnSearch();

    void done(int result) override;

private:
    // The edit box's first line, at most MAX_TEXT characters.
    QByteArray GetText() const;

    const CGame& m_game;
    QListWidget* m_results;
    QLineEdit* m_text;
    const CObNode* m_found = nullptr;
};
