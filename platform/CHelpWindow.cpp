/*
 * Shows help folders in browser windows, one window per folder. ShowHelp turns the file name into
 * an absolute folder, looks it up in the shared window map and builds a window when there is none;
 * the constructor lays out the widgets, then fills the lists from the contents page and the
 * keyword file. Activated entries and found keywords lead to ShowPage, which gives the browser a
 * local URL. A keyword is looked up in two steps: lower case to written form, then written form to
 * page.
 */
#include "CHelpWindow.h"

#include "MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextStream>
#include <QVBoxLayout>

#include <memory>
#include <string>

namespace {

constexpr const char* CONTENTS_PAGE = "index.html";
constexpr const char* KEYWORD_FILE = "keywords.txt";
// The values are tab positions, so they must follow the order of the addTab calls in the
// constructor.
enum { CONTENTS_TAB, INDEX_TAB };

// A page named by a help file: a plain file name inside its folder.
bool IsPageName(const QString& page)
{
    // The separators and the leading dot turn away names such as "../x.html" and "..". Callers cut
    // off "#place" first, so a link of only "#place" arrives here empty and is refused.
    return !page.isEmpty() && !page.startsWith('.') && !page.contains('/') && !page.contains('\\');
}

// "dir/name.hlp" is the folder "dir/help/name".
QString HelpFolderOf(const char* helpFile)
{
    const QFileInfo file(QString::fromLocal8Bit(helpFile));
    // The absolute, cleaned path gives different spellings one map key: "game.hlp" and
    // "./game.hlp" both become "help/game" under the working folder.
    return QDir::cleanPath(QFileInfo(file.path() + "/help/" + file.completeBaseName()).absoluteFilePath());
}

// The open help windows by folder; they go before the application does.
std::map<QString, QPointer<CHelpWindow>>& Windows()
{
    // A QPointer turns null when its window is deleted elsewhere, so such an entry reads as no
    // window and ShowHelp overwrites it.
    static std::map<QString, QPointer<CHelpWindow>> windows;
    return windows;
}

// Runs as a Qt post routine while the application object is being destroyed, since widgets must
// not outlive it.
void DeleteHelpWindows()
{
    for (auto& [folder, window] : Windows())
        delete window.data();
    Windows().clear();
}

} // namespace

CHelpWindow::CHelpWindow(const QString& folder) : QWidget(nullptr, Qt::Window), m_folder(folder)
{
    m_contents = new QListWidget;
    m_contents->setObjectName(QStringLiteral("contents"));
    m_keywordBox = new QLineEdit;
    m_keywordList = new QListWidget;
    m_keywordList->setObjectName(QStringLiteral("keywords"));
    auto* display = new QPushButton(QStringLiteral("Display"));
    auto* index = new QWidget;
    auto* indexLayout = new QVBoxLayout(index);
    indexLayout->addWidget(new QLabel(QStringLiteral("Type the first letters of the word you are looking for:")));
    indexLayout->addWidget(m_keywordBox);
    indexLayout->addWidget(m_keywordList);
    indexLayout->addWidget(display);
    m_tabs = new QTabWidget;
    m_tabs->addTab(m_contents, QStringLiteral("Contents"));
    m_tabs->addTab(index, QStringLiteral("Index"));
    m_browser = new QTextBrowser;
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);
    m_browser->setSearchPaths({m_folder});

    auto* splitter = new QSplitter;
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 580});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);
    resize(820, 580);

    connect(m_contents, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ShowPage(item->data(Qt::UserRole).toString()); });
    // textEdited fires for typing but not for setText, so ShowIndex has to call SelectFirstKeyword
    // itself.
    connect(m_keywordBox, &QLineEdit::textEdited, this, [this](const QString& text) { SelectFirstKeyword(text); });
    connect(m_keywordBox, &QLineEdit::returnPressed, this, [this] { OpenSelectedKeyword(); });
    connect(m_keywordList, &QListWidget::itemActivated, this, [this] { OpenSelectedKeyword(); });
    connect(display, &QPushButton::clicked, this, [this] { OpenSelectedKeyword(); });

    LoadContents();
    LoadKeywords();
}

CHelpWindow::~CHelpWindow() = default;

void CHelpWindow::LoadContents()
{
    QFile file(m_folder + "/" + CONTENTS_PAGE);
    if (!file.open(QIODevice::ReadOnly))
        return;
    m_loaded = true;
    QTextDocument page;
    page.setHtml(QString::fromUtf8(file.readAll()));
    const QString title = page.metaInformation(QTextDocument::DocumentTitle);
    setWindowTitle(title.isEmpty() ? QStringLiteral("Help") : title);
    // Every link of the contents page, in its order; a link split by a
    // change of format is one entry.
    QString lastHref;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            const QString href = format.isAnchor() ? format.anchorHref() : QString();
            if (href.isEmpty() || !IsPageName(href.section('#', 0, 0))) {
                lastHref.clear();
                continue;
            }
            // A link reading "The rules" with "rules" in bold arrives as two fragments, "The " and
            // "rules", with the same address; the second is appended to the last item. Plain text
            // or a new block clears lastHref, so a later link to the same page gets its own entry.
            if (href == lastHref && m_contents->count() > 0) {
                QListWidgetItem* item = m_contents->item(m_contents->count() - 1);
                item->setText(item->text() + fragment.fragment().text());
                continue;
            }
            auto* item = new QListWidgetItem(fragment.fragment().text(), m_contents);
            item->setData(Qt::UserRole, href);
            lastHref = href;
        }
        lastHref.clear();
    }
    // Spaces are tidied only after the joining, because trimming "The " earlier would give
    // "Therules".
    for (int i = 0; i < m_contents->count(); ++i)
        m_contents->item(i)->setText(m_contents->item(i)->text().simplified());
}

void CHelpWindow::LoadKeywords()
{
    QFile file(m_folder + "/" + KEYWORD_FILE);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split('\t');
        if (fields.size() != 2)
            continue;
        const QString keyword = fields[0].trimmed();
        const QString page = fields[1].trimmed();
        if (keyword.isEmpty() || !IsPageName(page.section('#', 0, 0)))
            continue;
        // A repeated keyword takes its last page. "Score" and "score" both stay in m_pages, but
        // m_lowerCase keeps the later spelling, which the list and ShowKeyword then use. Each
        // value in m_lowerCase is also a key of m_pages; the at() calls rely on this.
        m_pages[keyword] = page;
        m_lowerCase[keyword.toLower()] = keyword;
    }
    // The index is sorted without regard to case.
    for (const auto& [lower, keyword] : m_lowerCase)
        m_keywordList->addItem(keyword);
}

void CHelpWindow::ShowPage(const QString& page)
{
    // A page may name a place in it after a "#".
    QUrl url = QUrl::fromLocalFile(m_folder + "/" + page.section('#', 0, 0));
    // The fragment is set separately, since fromLocalFile takes "#" as part of the file name:
    // "rules.html#scoring" becomes the file "rules.html" and the fragment "scoring".
    if (page.contains('#'))
        url.setFragment(page.section('#', 1));
    m_browser->setSource(url);
}

void CHelpWindow::ShowContents()
{
    ShowPage(QString::fromLatin1(CONTENTS_PAGE));
}

void CHelpWindow::ShowFinder()
{
    m_tabs->setCurrentIndex(CONTENTS_TAB);
    ShowContents();
}

bool CHelpWindow::ShowKeyword(const QString& keyword)
{
    const auto found = m_lowerCase.find(keyword.trimmed().toLower());
    if (found == m_lowerCase.end()) {
        ShowIndex(keyword);
        return false;
    }
    ShowPage(m_pages.at(found->second));
    return true;
}

void CHelpWindow::ShowIndex(const QString& text)
{
    m_tabs->setCurrentIndex(INDEX_TAB);
    m_keywordBox->setText(text);
    SelectFirstKeyword(text);
    m_keywordBox->setFocus();
}

void CHelpWindow::SelectFirstKeyword(const QString& text)
{
    for (int i = 0; i < m_keywordList->count(); ++i) {
        QListWidgetItem* item = m_keywordList->item(i);
        // The list is sorted, so the first match is also the first in order; empty text matches
        // any item and selects the top one.
        if (item->text().startsWith(text, Qt::CaseInsensitive)) {
            m_keywordList->setCurrentItem(item);
            m_keywordList->scrollToItem(item);
            return;
        }
    }
    m_keywordList->setCurrentItem(nullptr);
}

void CHelpWindow::OpenSelectedKeyword()
{
    if (const QListWidgetItem* item = m_keywordList->currentItem())
        ShowPage(m_pages.at(item->text()));
}

QString CHelpWindow::GetPage() const
{
    return m_browser->source().fileName();
}

bool CHelpWindow::IsIndexShown() const
{
    return m_tabs->currentIndex() == INDEX_TAB;
}

QString CHelpWindow::GetIndexText() const
{
    return m_keywordBox->text();
}

CHelpWindow* FindHelpWindow(const char* helpFile)
{
    const auto found = Windows().find(HelpFolderOf(helpFile));
    return found == Windows().end() ? nullptr : found->second.data();
}

CHelpWindow* ShowHelp(QWidget* owner, const char* helpFile, EHelpCommand command, const char* keyword)
{
    CHelpWindow* window = FindHelpWindow(helpFile);
    if (!window) {
        auto made = std::make_unique<CHelpWindow>(HelpFolderOf(helpFile));
        if (!made->IsLoaded()) {
            ShowMessageBox(owner, std::string("Cannot open the help file \"") + helpFile + "\"", "Help", MESSAGE_OK,
                           ICON_WARNING);
            // Returning deletes the new window, which was never entered in the map, so a later
            // call reads the folder again.
            return nullptr;
        }
        // Entries stay in the map until the clean-up, so it is empty only before the first window
        // and the routine is registered once.
        if (Windows().empty())
            qAddPostRoutine(DeleteHelpWindows);
        window = made.release();
        Windows()[window->GetFolder()] = window;
    }
    switch (command) {
    case HELP_CONTENTS:
        window->ShowContents();
        break;
    case HELP_FINDER:
        window->ShowFinder();
        break;
    case HELP_KEY:
        // A null keyword is looked up as empty text, which LoadKeywords never stores, so the index
        // opens with its first keyword selected.
        window->ShowKeyword(QString::fromLocal8Bit(keyword ? keyword : ""));
        break;
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
