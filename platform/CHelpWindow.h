#pragma once

#include <QString>
#include <QWidget>

#include <map>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;

// What the help is asked for: the contents page, the contents finder (the
// window with its contents list), or the topic of a keyword.
enum EHelpCommand { HELP_CONTENTS, HELP_FINDER, HELP_KEY };

// A help file "name.hlp" is the folder "help/name/" beside it (relative
// names from the working folder): "index.html" is its contents page, each
// topic a page of its own, and "keywords.txt" its keyword index, one
// keyword, a tab and a page name a line.
//
// The help window of one help file: a modeless top-level window with the
// contents and the keyword index on the left and the page on the right. It
// belongs to no other window, so it stays usable beside a window-modal
// dialog.
class CHelpWindow : public QWidget {
    Q_OBJECT

public:
    // Reads the contents and the index of the folder; IsLoaded tells
    // whether it has a contents page.
    explicit CHelpWindow(const QString& folder);
    ~CHelpWindow() override;

    bool IsLoaded() const { return m_loaded; }

    void ShowContents();
    void ShowFinder();
    // The keyword's topic (case does not matter); an unknown keyword opens
    // the index with it typed in, and answers false.
    bool ShowKeyword(const QString& keyword);
    // The index with the text typed into its keyword box.
    void ShowIndex(const QString& text);

    // The page shown (its file name in the folder), and the index's state.
    QString GetPage() const;
    bool IsIndexShown() const;
    QString GetIndexText() const;
    // The keywords (as written in the index file) with their pages.
    const std::map<QString, QString>& GetKeywords() const { return m_pages; }
    QString GetFolder() const { return m_folder; }

private:
    void LoadContents();
    void LoadKeywords();
    void ShowPage(const QString& page);
    void SelectFirstKeyword(const QString& text);
    void OpenSelectedKeyword();

    QString m_folder;
    bool m_loaded = false;
    std::map<QString, QString> m_pages;      // keyword -> page
    std::map<QString, QString> m_lowerCase;  // keyword in lower case -> keyword
    QTabWidget* m_tabs = nullptr;
    QListWidget* m_contents = nullptr;
    QLineEdit* m_keywordBox = nullptr;
    QListWidget* m_keywordList = nullptr;
    QTextBrowser* m_browser = nullptr;
};

// The platform help: opens (or raises) the help window of the help file and
// shows what the command asks; the keyword is read for HELP_KEY only. A
// help file without a contents page gives a message box and answers null.
// One window per help file lives until the application ends.
CHelpWindow* ShowHelp(QWidget* owner, const char* helpFile, EHelpCommand command, const char* keyword = nullptr);
// The help window of a help file, when it has been opened.
CHelpWindow* FindHelpWindow(const char* helpFile);
