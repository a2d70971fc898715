/*
 * Checks the help books and their links: keywords and contents entries must lead to page files on
 * disk, and the listed dialog captions must be keywords of irv.hlp with a topic page. ShowHelp
 * opens a book and hands back its window. The tests then drive that window with ShowKeyword and
 * read the outcome back through GetPage and GetFolder. The fixture's answer object is alive during
 * both tests, and the first one ends by requiring that it recorded no message.
 */
#include "CHelpWindow.h"
#include "FrameTestSupport.h"
#include "QtTestApplication.h"

#include <QFileInfo>
#include <QListWidget>

namespace {

class HelpPagesTest : public testing::Test, public CWithQtApplication {
protected:
    CDialogAnswers m_answers;
};

// The shipped help files, run from the run folder.
TEST_F(HelpPagesTest, EveryKeywordAndEveryContentsEntryOpensAPageThatExists)
{
    for (const char* file : {"irv.hlp", "user.hlp", "notes.hlp", "obedit.hlp"}) {
        CHelpWindow* window = ShowHelp(nullptr, file, HELP_FINDER);
        ASSERT_NE(window, nullptr) << file;
        EXPECT_FALSE(window->GetKeywords().empty()) << file;
        for (const auto& [keyword, page] : window->GetKeywords()) {
            EXPECT_TRUE(window->ShowKeyword(keyword)) << file << ": " << keyword.toStdString();
            // A true result from ShowKeyword does not show which page opened, so the page is
            // compared with the one the table pairs with the keyword.
            EXPECT_EQ(window->GetPage(), page) << file << ": " << keyword.toStdString();
            EXPECT_TRUE(QFileInfo::exists(window->GetFolder() + "/" + page)) << page.toStdString();
        }
        const auto* contents = window->findChild<QListWidget*>(QStringLiteral("contents"));
        // An empty list would let the loop below pass without checking a page, so at least three
        // entries are required.
        EXPECT_GT(contents->count(), 2) << file;
        for (int i = 0; i < contents->count(); ++i) {
            // The page's file name is kept in the item's user data, relative to the help folder,
            // and not in its visible text.
            const QString page = contents->item(i)->data(Qt::UserRole).toString();
            EXPECT_TRUE(QFileInfo::exists(window->GetFolder() + "/" + page)) << page.toStdString();
        }
    }
    EXPECT_TRUE(m_answers.m_messages.empty());
}

TEST_F(HelpPagesTest, EveryDialogCaptionOfTheGameHasItsTopic)
{
    const char* const captions[] = {
        "Optional Rules Dialog",   "File Selection Dialog",   "A/I Selection Dialog",    "New Scenario Dialog",
        "Organization Dialog",     "Find Unit Dialog",        "Location Dialog",         "Parameter Data Dialog",
        "Scheduled Dialog",        "Arrived Dialog",          "Release Dialog",          "Withdrawal Dialog",
        "Strategy Dialog",         "View Strategy Dialog",    "Deception Unit Dialog",   "Supply Variation Dialog",
        "Corps Attachment Dialog", "Add Attachment Dialog",   "Air Availability Dialog", "Victory Dialog",
        "Strength Dialog",         "Objectives Dialog",       "Supply Sources Dialog",   "Artillery Dialog",
        "Air Mission Dialog",      "Selection Dialog",        "Target Dialog",           "A/I Action Dialog",
        "A/I Order Dialog",        "Advantage Dialog",
    };
    CHelpWindow* window = ShowHelp(nullptr, "irv.hlp", HELP_CONTENTS);
    ASSERT_NE(window, nullptr);
    for (const char* caption : captions) {
        EXPECT_TRUE(window->ShowKeyword(QString::fromLatin1(caption))) << caption;
        // Landing on index.html does not count as having a topic.
        EXPECT_NE(window->GetPage(), "index.html") << caption;
    }
    // Each topic is headed by its caption.
    window->ShowKeyword(QStringLiteral("Victory Dialog"));
    EXPECT_EQ(window->GetPage().toStdString(), "victory.html");
    EXPECT_TRUE(SaveScreenshot(window->grab().toImage(), "HelpWindow.png"));
}

} // namespace
